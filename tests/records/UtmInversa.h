#pragma once

#include <cmath>

// UTM to latitude and longitude on WGS-84, written out independently of the
// generator so that the tests check its forward projection against it.
struct Geografiche {
    double latitudine;
    double longitudine;
};

inline Geografiche geograficheDaUtm(int zona, bool sud, double est, double nord)
{
    const double a = 6378137.0, e2 = 0.00669438, k0 = 0.9996;
    const double ep2 = e2 / (1 - e2);
    const double e1 = (1 - std::sqrt(1 - e2)) / (1 + std::sqrt(1 - e2));
    const double x = est - 500000.0;
    const double y = sud ? nord - 10000000.0 : nord;
    const double meridiano = (zona - 1) * 6 - 180 + 3;
    const double mu = y / k0 / (a * (1 - e2 / 4 - 3 * e2 * e2 / 64 - 5 * e2 * e2 * e2 / 256));
    const double fi1 = mu + (3 * e1 / 2 - 27 * std::pow(e1, 3) / 32) * std::sin(2 * mu)
                       + (21 * e1 * e1 / 16 - 55 * std::pow(e1, 4) / 32) * std::sin(4 * mu)
                       + (151 * std::pow(e1, 3) / 96) * std::sin(6 * mu);
    const double n1 = a / std::sqrt(1 - e2 * std::sin(fi1) * std::sin(fi1));
    const double t1 = std::tan(fi1) * std::tan(fi1);
    const double c1 = ep2 * std::cos(fi1) * std::cos(fi1);
    const double r1 = a * (1 - e2) / std::pow(1 - e2 * std::sin(fi1) * std::sin(fi1), 1.5);
    const double d = x / (n1 * k0);
    const double lat = fi1 - (n1 * std::tan(fi1) / r1)
                                 * (d * d / 2 - (5 + 3 * t1 + 10 * c1 - 4 * c1 * c1 - 9 * ep2) * std::pow(d, 4) / 24
                                    + (61 + 90 * t1 + 298 * c1 + 45 * t1 * t1 - 252 * ep2 - 3 * c1 * c1)
                                          * std::pow(d, 6) / 720);
    const double lon = (d - (1 + 2 * t1 + c1) * std::pow(d, 3) / 6
                        + (5 - 2 * c1 + 28 * t1 - 3 * c1 * c1 + 8 * ep2 + 24 * t1 * t1) * std::pow(d, 5) / 120)
                       / std::cos(fi1);
    const double gradi = 57.29577951308238;
    return {lat * gradi, meridiano + lon * gradi};
}
