#pragma once

#include <QImage>
#include <QString>

// Schematic drawings standing in for the photographs of the collection: the
// body part named by the file, in colours of the species, captioned and
// marked as schematic.
namespace Disegni {

QImage disegnaFoto(const QString& specie, const QString& parte);

}  // namespace Disegni
