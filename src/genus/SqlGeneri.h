#pragma once

#include <QString>

// SQL texts of the genus sheet, the bibliography and the photo repertoire.
// Every value standing in a quoted literal has its apostrophes doubled.
namespace SqlGeneri {

QString elencoGeneri();
QString dettaglioGenere(const QString& testoCombo);
QString specieDelGenere(const QString& genere);
QString bibliografia(const QString& parola);
// Genus and species are used as given; callers pass them trimmed.
QString ospitiDellaSpecie(const QString& genere, const QString& specie);

}  // namespace SqlGeneri
