#pragma once

#include <QStringList>

// A few records, authors, references and species for the checklist and the
// research: places with apostrophes, rows with empty country, region or
// province, and a record whose source year differs from its own year.
QStringList istruzioniDatiListe();
