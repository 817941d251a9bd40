#pragma once

#include <QString>

// SQL texts of the genus sheet, the bibliography and the photo repertoire.
// Every value standing in a quoted literal has its apostrophes doubled.
namespace SqlGeneri {

QString elencoGeneri();
QString dettaglioGenere(const QString& testoCombo);
QString specieDelGenere(const QString& genere);
QString bibliografia(const QString& parola);

}  // namespace SqlGeneri
