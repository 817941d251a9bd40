#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

// What the web map pages accept, read strictly: the posted payload
// '43.35','11.46','44.01','10.9' (apostrophe-quoted decimal numbers, latitude
// and longitude alternating, no blanks) in the form field txtArea, and the
// single-point query txtE=lat&txtN=lon. Anything else is refused with a
// sentence that says why; nothing of the input is repeated in it.
namespace PuntiRicevuti {

// A request body above this size is refused before it is read.
inline constexpr qint64 limiteCorpo = 8 * 1024 * 1024;

struct Punto {
    double latitudine = 0;
    double longitudine = 0;

    friend bool operator==(const Punto&, const Punto&) = default;
};

struct Esito {
    QList<Punto> punti;
    QString errore;  // empty when the input was accepted

    bool valido() const { return errore.isEmpty(); }
};

// The payload itself (the content of txtArea).
Esito leggiCarico(QByteArrayView carico);
// An application/x-www-form-urlencoded body whose only field is txtArea.
Esito leggiModulo(QByteArrayView corpo);
// The query of the single-point page: txtE (latitude) and txtN (longitude).
Esito leggiPuntoSingolo(QByteArrayView query);

}  // namespace PuntiRicevuti
