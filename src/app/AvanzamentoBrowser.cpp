#include "app/AvanzamentoBrowser.h"

StatoAvanzamento aggiornaAvanzamento(StatoAvanzamento barra, qint32 progresso, qint32 massimo)
{
    barra.minimo = 0;
    if (massimo <= barra.minimo)
        return barra;
    barra.massimo = massimo;
    if (barra.valore > barra.massimo)
        barra.valore = barra.massimo;
    if (progresso < barra.minimo || progresso > barra.massimo)
        return barra;
    barra.valore = progresso;
    return barra;
}
