#pragma once

#include <span>

namespace DatiCampione {

// An area where records are placed: an Italian province (plate code, capital,
// region) or a region of another country (no code). Points are drawn within
// `raggio` degrees of the centre, altitudes within the area's range.
struct Area {
    const char* nazione;
    const char* regione;
    const char* codice;     // two-letter plate code, "" outside Italy
    const char* capoluogo;  // main town, used as a place name
    double latitudine;
    double longitudine;
    double raggio;
    int quotaMinima;
    int quotaMassima;
};

// The Italian provinces known to the chorology map, in its order (without its
// repeated entry).
std::span<const Area> provinceItaliane();
// Provinces created later, which the chorology map does not know.
std::span<const Area> provinceRecenti();
std::span<const Area> regioniEstere();

}  // namespace DatiCampione
