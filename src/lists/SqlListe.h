#pragma once

#include <QString>

// SQL texts of the checklist window. Every value standing in a quoted literal
// has its apostrophes doubled, so any place name works, not only "Valle d'Aosta".
namespace SqlListe {

QString nazioni();
QString regioni(const QString& nazione);
QString province(const QString& regione);

// The filter on country (C), region (R) and province (P): C alone, C and R,
// or all three; any other combination (no country, or a province without a
// region) counts the whole table.
QString filtro(const QString& nazione, const QString& regione, const QString& provincia);
// Records per genus and species under that filter.
QString checklist(const QString& nazione, const QString& regione, const QString& provincia);

}  // namespace SqlListe
