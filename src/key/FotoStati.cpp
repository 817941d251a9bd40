#include "key/FotoStati.h"

#include "app/Twips.h"

#include <cmath>

namespace FotoStati {

QString nomeFile(const QString& cartellaImmagini, const QString& codiceStato, int numero)
{
    return cartellaImmagini + codiceStato + QString::number(numero) + QStringLiteral(".jpg");
}

}  // namespace FotoStati

namespace FotoStati {

int pxOrizzontale(double unita) { return static_cast<int>(std::lround(unita * TwipPerUnitaOrizzontale / Twips::PerPixel)); }

int pxVerticale(double unita) { return static_cast<int>(std::lround(unita * TwipPerUnitaVerticale / Twips::PerPixel)); }

}  // namespace FotoStati
