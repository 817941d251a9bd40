#pragma once

#include "mapping/QuoteAltitudinali.h"

#include <QSize>
#include <QString>

class QPainter;

// The altitude chart in the window's pixels: an axis box, a grid labelled
// every 500 m, a cross-hatched frame and, per class, one thick and one thin
// blue bar whose length grows with the count. Painted on any QPainter, so the
// window, an exported image and the tests share one drawing.
namespace DisegnoQuote {

inline constexpr QSize Dimensione{657, 750};
// Right edge of the frame: longer bars stop there.
inline constexpr int BordoDestro = 600;

// Pixels per record: 450 over the maximum, rounded half to even; 0 without
// records. Past 900 records the rounding would give every bar the same
// length, so the exact ratio is kept instead.
double scala(int massimo);
// Height of a class on the chart: 0.13 px per metre below the top.
double yClasse(int quota);
// Right end of a class's bars, before any clipping at the frame.
double xFine(double scala, int numero);
// " 1500 m / 1 ex."
QString etichettaBarra(int quota, int numero);

void disegna(QPainter& pittore, const QuoteAltitudinali::Conteggi& conteggi);

}  // namespace DisegnoQuote
