#include "key/Tela.h"

#include "base/Twips.h"

namespace Tela {

int pxOrizzontale(int unita) { return Twips::pxInScala(unita, TwipPerUnitaOrizzontale); }

int pxVerticale(int unita) { return Twips::pxInScala(unita, TwipPerUnitaVerticale); }

QRect rettangolo(int sinistra, int alto, int larghezza, int altezza)
{
    const int x = pxOrizzontale(sinistra);
    const int y = pxVerticale(alto);
    return {x, y, pxOrizzontale(sinistra + larghezza) - x, pxVerticale(alto + altezza) - y};
}

}  // namespace Tela
