#pragma once

#include <QStringList>

// The region names the region selectors offer, after their empty first entry.
namespace Regioni {

QStringList nomi();

}  // namespace Regioni
