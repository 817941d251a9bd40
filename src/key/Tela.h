#pragma once

#include <QRect>

// The scrolled canvas of the characters window is laid out in units of its own:
// one twip across and 0.4204491 twip down, so a row of 500 units is about 210
// twips (14 pixels) high.
namespace Tela {

inline constexpr double TwipPerUnitaOrizzontale = 1.0;
inline constexpr double TwipPerUnitaVerticale = 0.4204491;

// Size of the canvas in twips.
inline constexpr int LarghezzaTwips = 10335;
inline constexpr int AltezzaTwips = 99825;

int pxOrizzontale(int unita);
int pxVerticale(int unita);

// Edges are converted one by one, so neighbouring rows meet without gaps.
QRect rettangolo(int sinistra, int alto, int larghezza, int altezza);

}  // namespace Tela
