#pragma once

#include <QString>
#include <QStringList>

// What the research window lists, as the lines it shows (columns separated by
// tabs), each list in the order of a sorted list box.
namespace RicercheBibliografiche {

inline constexpr const char* NessunGenere = "Non è stata trovato alcun genere associato a tale autore";

// Distinct values of one column of a text, without trailing blanks; Null and
// empty values left out.
QStringList valori(const QString& stringaConnessione, const QString& sql, const QString& colonna);
// The same as choices: without repeats, numbers in numeric order, texts alphabetical.
QStringList scelte(const QString& stringaConnessione, const QString& sql, const QString& colonna);

// References naming the author ("nome" without trailing blanks, a blank, "descrizione").
QStringList riferimenti(const QString& stringaConnessione, const QString& autore);
// Genera described by the author, or the one line NessunGenere.
QStringList generiAutore(const QString& stringaConnessione, const QString& autore);
// Species described by the author (on the test file); none gives no line.
QStringList specieAutore(const QString& stringaConnessioneTest, const QString& autore);
// Records of a record-panel search.
QStringList record(const QString& stringaConnessione, const QString& sql);

}  // namespace RicercheBibliografiche
