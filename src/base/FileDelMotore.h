#pragma once

#include <QString>

#include <functional>

// The file the SQLite engine opens for a database file of the program: the
// file itself when it is SQLite, a converted copy when it is an Access file.
// The converter lives above this floor (it needs the Access reader); the roof
// registers it at start-up.
namespace FileDelMotore {

// Returns the SQLite file holding the tables of the Access file `fileAccess`,
// or throws ErroreDati naming it.
using Convertitore = std::function<QString(const QString& fileAccess)>;

void impostaConvertitore(Convertitore convertitore);

enum class Uso { Lettura, Scrittura };

// Throws ErroreDati (3343) for a file that is neither SQLite nor Access, and for
// an Access file when no converter is registered or when it is to be written:
// the program reads Access files through their copy and never writes them.
QString perFile(const QString& file, Uso uso = Uso::Lettura);

}  // namespace FileDelMotore
