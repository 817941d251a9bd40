#pragma once

#include <QString>

// The map window's statements, with every value escaped.
namespace SqlMappa {

// Genera and species of the checklist that carry the zone code "i".
QString alberoTaxa();

// The records of a genus (species "all species") or of one species that have
// a zone, ordered for the record list.
QString distribuzione(const QString& genere, const QString& specie);

}  // namespace SqlMappa
