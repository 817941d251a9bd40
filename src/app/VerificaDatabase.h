#pragma once

#include <QString>
#include <QStringList>

// A look at the main database once at start-up, so that a file of the wrong
// kind (an unrelated Access database, a damaged file) is named at once rather
// than by every window in turn. An Access file is converted here the first time.
namespace VerificaDatabase {

// The tables of the main database that the windows read.
QStringList tabellePrincipali();

// Empty when the database holds every main table, or when the file is missing
// (each window reports that when it reads); otherwise a sentence for the user.
QString problema(const QString& stringaConnessione);

}  // namespace VerificaDatabase
