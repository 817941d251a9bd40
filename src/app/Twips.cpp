#include "app/Twips.h"

namespace Twips {

QRect rettangolo(int sinistra, int alto, int larghezza, int altezza)
{
    return {px(sinistra), px(alto), px(larghezza), px(altezza)};
}

}  // namespace Twips
