#pragma once

#include <QString>

// Connection strings of the main database, as the program has always written
// them, and the file each one names.
namespace Connessioni {

QString stringaTest(const QString& cartellaProgramma);
QString stringaProduzione(const QString& cartellaProgramma);
// Always names the test file, whatever the data source in use.
QString stringaTestFissa(const QString& cartellaProgramma);

// The value of "Data Source=" in a connection string, with backslashes turned
// into the platform's separators. Empty when the string names no file.
QString fileDellaConnessione(const QString& stringaConnessione);

}  // namespace Connessioni
