#include "mapping/modLL_UTM.h"

#include "mapping/modUtilitaLL.h"

#include <array>
#include <cmath>

namespace modLL_UTM {
namespace {

constexpr double k0 = 0.9996;
constexpr double FalsoEst = 500000.0;
constexpr double FalsoNordSud = 10000000.0;
constexpr double GradiInRadianti = 0.017453292519943278;
constexpr double RadiantiInGradi = 57.29577951308238;

constexpr std::array<Ellissoide, NumeroEllissoidi> Ellissoidi{{
    {"Airy", 6377563, 0.00667054},
    {"Australian National", 6378160, 0.006694542},
    {"Bessel 1841", 6377397, 0.006674372},
    {"Bessel 1841 (Nambia) ", 6377484, 0.006674372},
    {"Clarke 1866", 6378206, 0.006768658},
    {"Clarke 1880", 6378249, 0.006803511},
    {"Everest", 6377276, 0.006637847},
    {"Fischer 1960 (Mercury) ", 6378166, 0.006693422},
    {"Fischer 1968", 6378150, 0.006693422},
    {"GRS 1967", 6378160, 0.006694605},
    {"GRS 1980", 6378137, 0.00669438},
    {"Helmert 1906", 6378200, 0.006693422},
    {"Hough", 6378270, 0.00672267},
    {"International", 6378388, 0.00672267},
    {"Krassovsky", 6378245, 0.006693422},
    {"Modified Airy", 6377340, 0.00667054},
    {"Modified Everest", 6377304, 0.006637847},
    {"Modified Fischer 1960", 6378155, 0.006693422},
    {"South American 1969", 6378160, 0.006694542},
    {"WGS 60", 6378165, 0.006693422},
    {"WGS 66", 6378145, 0.006694542},
    {"WGS-72", 6378135, 0.006694318},
    {"WGS-84", 6378137, 0.00669438},
}};

bool indiceValido(int indice) { return indice >= 1 && indice <= NumeroEllissoidi; }

QString erroreIndice(int indice)
{
    return QStringLiteral("Reference ellipsoid %1 does not exist: choose one of the %2 in the list.")
        .arg(indice)
        .arg(NumeroEllissoidi);
}

// Zone number from the longitude, with the exceptions of south-western
// Norway and of Svalbard.
int numeroZona(double latitudine, double longitudine)
{
    int zona = static_cast<int>(std::floor((longitudine + 180) / 6)) + 1;
    if (latitudine >= 56 && latitudine < 64 && longitudine >= 3 && longitudine < 12)
        zona = 32;
    if (latitudine >= 72 && latitudine < 84) {
        if (longitudine >= 0 && longitudine < 9)
            zona = 31;
        else if (longitudine >= 9 && longitudine < 21)
            zona = 33;
        else if (longitudine >= 21 && longitudine < 33)
            zona = 35;
        else if (longitudine >= 33 && longitudine < 42)
            zona = 37;
    }
    return zona;
}

double meridianoCentrale(int zona) { return (zona - 1) * 6 - 180 + 3; }

}  // namespace

std::span<const Ellissoide, NumeroEllissoidi> CaricaEllissoidi() { return Ellissoidi; }

QStringList NomiEllissoidi()
{
    QStringList nomi;
    for (const Ellissoide& e : CaricaEllissoidi())
        nomi << QString::fromLatin1(e.nome);
    return nomi;
}

QString LetteraFascia(double latitudine)
{
    if (latitudine >= 72 && latitudine <= 84)
        return QStringLiteral("X");
    if (!(latitudine >= -80 && latitudine < 72))
        return QStringLiteral("Z");
    // Bands of 8 degrees from -80, each closed at its lower bound; no I or O.
    static const char lettere[] = "CDEFGHJKLMNPQRSTUVW";
    return QString(QLatin1Char(lettere[static_cast<int>(std::floor((latitudine + 80) / 8))]));
}

PosizioneUtm CalcolaUTM(int indiceEllissoide, double latitudine, double longitudine)
{
    PosizioneUtm utm;
    if (!indiceValido(indiceEllissoide)) {
        utm.errore = erroreIndice(indiceEllissoide);
        return utm;
    }
    if (!std::isfinite(latitudine) || !std::isfinite(longitudine)) {
        utm.errore = QStringLiteral("The latitude or longitude is not a number: write both in degrees.");
        return utm;
    }
    const Ellissoide& ell = Ellissoidi[indiceEllissoide - 1];
    const double a = ell.a, e2 = ell.e2;

    double lng = (longitudine + 180) - std::floor((longitudine + 180) / 360) * 360 - 180;
    if (!(lng >= -180 && lng < 180))  // far beyond a turn the formula loses every digit
        lng = std::fmod(std::fmod(longitudine + 180, 360.0) + 360.0, 360.0) - 180;
    const int zona = numeroZona(latitudine, lng);
    utm.zona = QString::number(zona) + u' ' + LetteraFascia(latitudine);

    const double fi = latitudine * GradiInRadianti;
    const double lambda = lng * GradiInRadianti;
    const double lambda0 = meridianoCentrale(zona) * GradiInRadianti;

    const double e4 = e2 * e2, e6 = e4 * e2;
    const double ep2 = e2 / (1 - e2);
    const double sinFi = std::sin(fi), cosFi = std::cos(fi), tanFi = std::tan(fi);
    const double N = a / std::sqrt(1 - e2 * sinFi * sinFi);
    const double T = tanFi * tanFi;
    const double C = ep2 * cosFi * cosFi;
    const double A = cosFi * (lambda - lambda0);
    const double M = a * ((1 - e2 / 4 - 3 * e4 / 64 - 5 * e6 / 256) * fi
                          - (3 * e2 / 8 + 3 * e4 / 32 + 45 * e6 / 1024) * std::sin(2 * fi)
                          + (15 * e4 / 256 + 45 * e6 / 1024) * std::sin(4 * fi)
                          - (35 * e6 / 3072) * std::sin(6 * fi));
    const double A2 = A * A, A3 = A2 * A, A4 = A3 * A, A5 = A4 * A, A6 = A5 * A;

    utm.est = k0 * N * (A + (1 - T + C) * A3 / 6 + (5 - 18 * T + T * T + 72 * C - 58 * ep2) * A5 / 120) + FalsoEst;
    utm.nord = k0 * (M + N * tanFi * (A2 / 2 + (5 - T + 9 * C + 4 * C * C) * A4 / 24
                                      + (61 - 58 * T + T * T + 600 * C - 330 * ep2) * A6 / 720));
    if (latitudine < 0)
        utm.nord += FalsoNordSud;
    return utm;
}

PosizioneGeografica CalcolaLatLong(int indiceEllissoide, double nord, double est, const QString& zona)
{
    PosizioneGeografica geo;
    if (!indiceValido(indiceEllissoide)) {
        geo.errore = erroreIndice(indiceEllissoide);
        return geo;
    }
    const std::optional<modUtilitaLL::Zona> parti = modUtilitaLL::LeggiZona(zona);
    if (!parti) {
        geo.errore = QStringLiteral("The UTM zone \"%1\" is not valid: write the zone number (1 to 60), "
                                    "a blank and the band letter (C to X), e.g. \"32 T\".")
                         .arg(zona.left(20));
        return geo;
    }
    if (!std::isfinite(nord) || !std::isfinite(est)) {
        geo.errore = QStringLiteral("The easting or northing is not a number: write both in metres.");
        return geo;
    }
    const Ellissoide& ell = Ellissoidi[indiceEllissoide - 1];
    const double a = ell.a, e2 = ell.e2;

    const double x = est - FalsoEst;
    double y = nord;
    if (parti->fascia < QLatin1String("N"))
        y -= FalsoNordSud;

    const double lambda0 = meridianoCentrale(parti->numero);
    const double e4 = e2 * e2, e6 = e4 * e2;
    const double ep2 = e2 / (1 - e2);
    const double radice = std::sqrt(1 - e2);
    const double e1 = (1 - radice) / (1 + radice);
    const double e1q = e1 * e1, e1c = e1q * e1, e1qq = e1c * e1;

    const double M = y / k0;
    const double mu = M / (a * (1 - e2 / 4 - 3 * e4 / 64 - 5 * e6 / 256));
    const double fi1 = mu + (3 * e1 / 2 - 27 * e1c / 32) * std::sin(2 * mu)
                       + (21 * e1q / 16 - 55 * e1qq / 32) * std::sin(4 * mu) + (151 * e1c / 96) * std::sin(6 * mu);

    const double sinFi1 = std::sin(fi1), cosFi1 = std::cos(fi1), tanFi1 = std::tan(fi1);
    const double w = 1 - e2 * sinFi1 * sinFi1;
    const double N1 = a / std::sqrt(w);
    const double T1 = tanFi1 * tanFi1;
    const double C1 = ep2 * cosFi1 * cosFi1;
    const double R1 = a * (1 - e2) / std::pow(w, 1.5);
    const double D = x / (N1 * k0);
    const double D2 = D * D, D3 = D2 * D, D4 = D3 * D, D5 = D4 * D, D6 = D5 * D;

    geo.latitudine = (fi1 - (N1 * tanFi1 / R1)
                                * (D2 / 2 - (5 + 3 * T1 + 10 * C1 - 4 * C1 * C1 - 9 * ep2) * D4 / 24
                                   + (61 + 90 * T1 + 298 * C1 + 45 * T1 * T1 - 252 * ep2 - 3 * C1 * C1) * D6 / 720))
                     * RadiantiInGradi;
    geo.longitudine = lambda0
                      + ((D - (1 + 2 * T1 + C1) * D3 / 6
                          + (5 - 2 * C1 + 28 * T1 - 3 * C1 * C1 + 8 * ep2 + 24 * T1 * T1) * D5 / 120)
                         / cosFi1)
                            * RadiantiInGradi;
    return geo;
}

}  // namespace modLL_UTM
