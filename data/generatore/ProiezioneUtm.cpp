#include "ProiezioneUtm.h"

#include <cmath>

namespace DatiCampione {
namespace {

constexpr double SemiasseMaggiore = 6378137.0;
constexpr double Eccentricita2 = 0.00669438;
constexpr double FattoreScala = 0.9996;
constexpr double GradiInRadianti = 0.017453292519943278;

int zonaDi(double latitudine, double longitudine)
{
    int zona = int(std::floor((longitudine + 180) / 6)) + 1;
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

}  // namespace

QString PosizioneUtm::fuso() const
{
    return QStringLiteral("%1%2").arg(zona, 2, 10, QLatin1Char('0')).arg(fascia);
}

QChar letteraFascia(double latitudine)
{
    if (latitudine >= 72 && latitudine <= 84)
        return u'X';
    if (latitudine < -80 || latitudine > 84)
        return u'Z';
    static const char16_t fasce[] = u"CDEFGHJKLMNPQRSTUVW";
    return QChar(fasce[int(std::floor((latitudine + 80) / 8))]);
}

PosizioneUtm utmDaGeografiche(double latitudine, double longitudine)
{
    const double lon = longitudine + 180 - std::floor((longitudine + 180) / 360) * 360 - 180;
    PosizioneUtm p;
    p.zona = zonaDi(latitudine, lon);
    p.fascia = letteraFascia(latitudine);

    const double meridiano = ((p.zona - 1) * 6 - 180 + 3) * GradiInRadianti;
    const double fi = latitudine * GradiInRadianti;
    const double e2 = Eccentricita2, e4 = e2 * e2, e6 = e4 * e2;
    const double ep2 = e2 / (1 - e2);
    const double n = SemiasseMaggiore / std::sqrt(1 - e2 * std::sin(fi) * std::sin(fi));
    const double t = std::tan(fi) * std::tan(fi);
    const double c = ep2 * std::cos(fi) * std::cos(fi);
    const double a = std::cos(fi) * (lon * GradiInRadianti - meridiano);
    const double m = SemiasseMaggiore
                     * ((1 - e2 / 4 - 3 * e4 / 64 - 5 * e6 / 256) * fi
                        - (3 * e2 / 8 + 3 * e4 / 32 + 45 * e6 / 1024) * std::sin(2 * fi)
                        + (15 * e4 / 256 + 45 * e6 / 1024) * std::sin(4 * fi)
                        - (35 * e6 / 3072) * std::sin(6 * fi));

    p.est = FattoreScala * n
                * (a + (1 - t + c) * std::pow(a, 3) / 6
                   + (5 - 18 * t + t * t + 72 * c - 58 * ep2) * std::pow(a, 5) / 120)
            + 500000.0;
    p.nord = FattoreScala
             * (m + n * std::tan(fi)
                        * (a * a / 2 + (5 - t + 9 * c + 4 * c * c) * std::pow(a, 4) / 24
                           + (61 - 58 * t + t * t + 600 * c - 330 * ep2) * std::pow(a, 6) / 720));
    if (latitudine < 0)
        p.nord += 10000000.0;
    return p;
}

}  // namespace DatiCampione
