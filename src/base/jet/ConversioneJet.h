#pragma once

#include <QString>

#include <functional>

// Copies every table of an Access file into a new SQLite file: names kept as
// they are, text columns COLLATE NOCASE, the Access file's indexes and those
// the program's readers need. All or nothing: the copy is written under a
// temporary name beside its destination and renamed into place only when
// complete. The Access file is only read.
namespace ConversioneJet {

// Rows copied so far, of all the rows of the file.
using Avanzamento = std::function<void(qint64 fatte, qint64 totale)>;

struct Esito {
    int tabelle = 0;
    qint64 righe = 0;
};

// Throws ErroreDati naming the Access file, or the destination when that cannot be written.
Esito converti(const QString& fileAccess, const QString& fileSqlite, const Avanzamento& avanzamento = {});

}  // namespace ConversioneJet
