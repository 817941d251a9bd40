#pragma once

#include <QString>

#include <optional>

// SQL texts of the bibliographic and catalogue research. Values in quoted
// literals have their apostrophes doubled ("O'Hara", "D'Aguilar"); in like
// patterns the user's own "%" and "_" stand for themselves.
namespace SqlRicerche {

// A like pattern that matches `testo` literally, for a text closed by " ESCAPE '\'".
QString letteraleLike(const QString& testo);
// The reference search key: two authors joined by " & " find the references
// naming the first and, later, the second.
QString chiaveBibliografia(const QString& autore);

QString autoriGeneri();
QString autoriSpecie();
QString bibliografia(const QString& autore);
QString generiAutore(const QString& autore);
QString specieAutore(const QString& autore);

// Choice lists of the record panel.
QString nazioni();
QString regioni(const QString& nazione);
QString province(const QString& regione);
QString anni();
QString mesi();
QString progetti();

enum class Scelta { Nazione, NazioneRegione, NazioneRegioneProvincia, Anno, Mese, MeseAnno, Progetto };

struct ValoriScelta {
    QString nazione, regione, provincia, anno, mese, progetto;
};

// The condition of a record search; none when a year or month that the
// option needs is not a whole number.
std::optional<QString> condizione(Scelta scelta, const ValoriScelta& valori);
// The select text the condition follows.
QString selezioneRecord(Scelta scelta);

}  // namespace SqlRicerche
