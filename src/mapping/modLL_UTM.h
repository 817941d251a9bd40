#pragma once

#include <QString>
#include <QStringList>

#include <span>

// Positions between latitude/longitude and the UTM grid on one of 23
// reference ellipsoids. The conversion window and the map both call these
// functions, so a position typed by hand and a plotted record give the same
// numbers.
namespace modLL_UTM {

struct Ellissoide {
    const char* nome;  // as the selector lists it, trailing blanks included
    double a;          // equatorial radius, metres
    double e2;         // square of the first eccentricity
};

inline constexpr int NumeroEllissoidi = 23;
// Index (from 1) of "WGS-84", the datum of the stored records and the
// selector's default.
inline constexpr int WGS84 = 23;

// The table of ellipsoids in selector order; row i is ellipsoid index i + 1.
std::span<const Ellissoide, NumeroEllissoidi> CaricaEllissoidi();
QStringList NomiEllissoidi();

struct PosizioneUtm {
    double nord = 0;
    double est = 0;
    QString zona;    // zone number, one blank, band letter: "32 T"
    QString errore;  // empty when the conversion was made
    bool valida() const { return errore.isEmpty(); }
};

struct PosizioneGeografica {
    double latitudine = 0;
    double longitudine = 0;
    QString errore;  // empty when the conversion was made
    bool valida() const { return errore.isEmpty(); }
};

// Latitude and longitude in degrees to UTM. A latitude outside -80..84 gets
// band "Z" (no UTM band); the zone follows the Norway and Svalbard exceptions.
// Fails only for an ellipsoid index outside 1..23 or a non-finite value.
PosizioneUtm CalcolaUTM(int indiceEllissoide, double latitudine, double longitudine);

// UTM to latitude and longitude in degrees: what the conversion window's
// "UTM --> LL" button computes. The zone text must pass ValidaZona ("32 T",
// "5 N"); a stored zone such as "32T" without its blank, an index outside
// 1..23 or a non-finite easting or northing gives an error, never a position.
PosizioneGeografica CalcolaLatLong(int indiceEllissoide, double nord, double est, const QString& zona);

// Latitude band letter, "C" to "X"; "Z" above 84 or below -80.
QString LetteraFascia(double latitudine);

}  // namespace modLL_UTM
