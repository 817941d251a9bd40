#pragma once

#include "ContenutoCampione.h"

#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
#include <vector>

namespace DatiCampione {

// Columns of `dbFaunistico` in the order of a generated record's values.
QStringList colonneRecord();

// Writes the records one at a time (a million do not fit comfortably in
// memory): every Italian species first gets one record, then collecting
// events of one to several records follow until `opzioni.numeroRecord`.
// A null QVariant is a database Null. Returns the records per start month,
// index 1..12.
std::array<int, 13> generaRecord(const Contenuto& contenuto, const Opzioni& opzioni,
                                  const std::function<void(const std::vector<QVariant>&)>& consegna);

}  // namespace DatiCampione
