#include "key/FotoStati.h"

#include "base/Twips.h"

#include <QDir>

namespace FotoStati {

QString nomeFile(const QString& cartellaImmagini, const QString& codiceStato, int numero)
{
    return cartellaImmagini + codiceStato + QString::number(numero) + QStringLiteral(".jpg");
}

QSet<QString> codiciConFoto(const QString& cartellaImmagini)
{
    QSet<QString> codici;
    const QStringList file = QDir(cartellaImmagini).entryList({QStringLiteral("????1.jpg")}, QDir::Files);
    for (const QString& nome : file) {
        // The filter ignores case; the viewer opens the name exactly as built.
        const QString codice = nome.left(4);
        if (nome == nomeFile(QString(), codice, 1))
            codici.insert(codice);
    }
    return codici;
}

int pxOrizzontale(double unita) { return Twips::pxInScala(unita, TwipPerUnitaOrizzontale); }

int pxVerticale(double unita) { return Twips::pxInScala(unita, TwipPerUnitaVerticale); }

}  // namespace FotoStati
