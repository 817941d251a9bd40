#include "key/FotoStati.h"

#include "base/Twips.h"

namespace FotoStati {

QString nomeFile(const QString& cartellaImmagini, const QString& codiceStato, int numero)
{
    return cartellaImmagini + codiceStato + QString::number(numero) + QStringLiteral(".jpg");
}

int pxOrizzontale(double unita) { return Twips::pxInScala(unita, TwipPerUnitaOrizzontale); }

int pxVerticale(double unita) { return Twips::pxInScala(unita, TwipPerUnitaVerticale); }

}  // namespace FotoStati
