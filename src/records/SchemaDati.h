#pragma once

#include <QStringList>

// Tables of the main database. Text columns compare without regard to case,
// as the program's queries expect.
namespace SchemaDati {

QStringList istruzioniCreazione();

}  // namespace SchemaDati
