#include "base/Globali.h"

StatoGlobale& glb()
{
    static StatoGlobale stato;
    return stato;
}

void azzeraStatoGlobale()
{
    const QString cartella = glb().cartellaProgramma;
    glb() = StatoGlobale{};
    glb().cartellaProgramma = cartella;
}
