#pragma once

#include <QString>

namespace DatiCampione {

// A position on the UTM grid of the WGS-84 ellipsoid, as the record table stores it.
struct PosizioneUtm {
    int zona = 0;
    QChar fascia;
    double est = 0;
    double nord = 0;

    QString fuso() const;  // two-digit zone and band letter, e.g. "32T"
};

// Forward transverse Mercator (the usual series, scale 0.9996, false easting
// 500000 m, false northing 10000000 m south of the equator), zone chosen from
// the longitude with the Norway and Svalbard exceptions.
PosizioneUtm utmDaGeografiche(double latitudine, double longitudine);

QChar letteraFascia(double latitudine);

}  // namespace DatiCampione
