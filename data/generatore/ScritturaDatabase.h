#pragma once

#include "ContenutoCampione.h"

#include <QString>

namespace DatiCampione {

// Writes the sample main database into `file`, replacing it: the schema of
// the program, then every table in one transaction. Throws std::runtime_error
// naming the file and the failing statement.
void scriviDatabase(const QString& file, const Opzioni& opzioni);

// Velin.mos (production) and Velin.mdb (test), with the same content, in `cartella`.
void scriviCartella(const QString& cartella, const Opzioni& opzioni);

}  // namespace DatiCampione
