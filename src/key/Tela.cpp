#include "key/Tela.h"

#include "app/Twips.h"

#include <cmath>

namespace Tela {

int pxOrizzontale(int unita)
{
    return static_cast<int>(std::lround(unita * TwipPerUnitaOrizzontale / Twips::PerPixel));
}

int pxVerticale(int unita)
{
    return static_cast<int>(std::lround(unita * TwipPerUnitaVerticale / Twips::PerPixel));
}

QRect rettangolo(int sinistra, int alto, int larghezza, int altezza)
{
    const int x = pxOrizzontale(sinistra);
    const int y = pxVerticale(alto);
    return {x, y, pxOrizzontale(sinistra + larghezza) - x, pxVerticale(alto + altezza) - y};
}

}  // namespace Tela
