#pragma once

#include <QString>

// What a database file holds, told by its first bytes and never by its name:
// our own files are SQLite, those of earlier installations Access (Jet or ACE).
namespace FormatoDatabase {

enum class Formato {
    Vuoto,       // an empty file, which SQLite opens as an empty database
    SQLite,      // "SQLite format 3"
    Jet,         // "Standard Jet DB" at offset 4 (.mdb, .mos)
    Ace,         // "Standard ACE DB" at offset 4 (.accdb)
    Sconosciuto  // anything else, or a file that cannot be read
};

Formato delFile(const QString& file);

}  // namespace FormatoDatabase
