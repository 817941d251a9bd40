#include "base/Twips.h"

#include <cmath>

namespace Twips {

QRect rettangolo(int sinistra, int alto, int larghezza, int altezza)
{
    return {px(sinistra), px(alto), px(larghezza), px(altezza)};
}

int pxInScala(double unita, double twipPerUnita)
{
    return static_cast<int>(std::lround(unita * twipPerUnita / PerPixel));
}

}  // namespace Twips
