#pragma once

#include <QString>
#include <QVariant>

// How a faunistic record's values are shown to the user: every reader of the
// record table formats dates, missing values and positions the same way.
namespace FormatoRecord {

// Start date as dd/mm/yyyy; "00/00/0000" when the day is Null; the year alone,
// padded to four characters, when day, month or year is empty.
QString dataInizio(const QVariant& giorno, const QVariant& mese, const QVariant& anno);

// The province, or " dato assente" when Null.
QString provincia(const QVariant& valore);
// The text followed by a blank, or " dato assente " when Null or empty.
QString testoOAssente(const QVariant& valore);
// The text followed by a blank, or " dato assente " only when Null (the
// collecting method: an empty text stays a blank).
QString testoOAssenteSeNullo(const QVariant& valore);
// "32T E 423558 N 4859941", or " dato assente " when the easting is empty.
QString posizioneUtm(const QVariant& fuso, const QVariant& est, const QVariant& nord);

// A stored zone ("32T") as the converter reads it: the first two characters,
// a blank and the last character ("32 T"), trimmed.
QString zonaConSpazio(const QString& fuso);

// True when the value is a missing position: Null, empty or the text "NULL".
bool posizioneAssente(const QVariant& valore);

// The parts of a position text as the record list shows it: zone, easting and
// northing; empty parts when the text is not a position.
struct PartiPosizione {
    QString zona;
    QString est;
    QString nord;
};
PartiPosizione dividiPosizione(const QString& testo);

}  // namespace FormatoRecord
