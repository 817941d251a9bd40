#pragma once

#include <QRect>

// Window layouts are designed in twips (1/1440 inch); at 96 dots per inch a
// pixel is 15 twips.
namespace Twips {

inline constexpr int PerPixel = 15;

constexpr int px(int twips) { return twips / PerPixel; }
QRect rettangolo(int sinistra, int alto, int larghezza, int altezza);

// Pixels of a length given in a window's own scale of `twipPerUnita` twips a unit.
int pxInScala(double unita, double twipPerUnita);

}  // namespace Twips
