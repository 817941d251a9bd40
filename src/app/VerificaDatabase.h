#pragma once

#include <QString>
#include <QStringList>

// A look at the main database once at start-up, so that a file of the wrong
// kind (an unrelated Access database, say) is named at once rather than by every
// window in turn. An Access file is converted here the first time.
namespace VerificaDatabase {

// The tables of the main database that the windows read.
QStringList tabellePrincipali();

// Empty when the database holds every main table; otherwise a sentence for the
// user naming the file and the tables it lacks. Throws ErroreDati when the file
// is missing or cannot be read.
QString tabelleMancanti(const QString& stringaConnessione);

}  // namespace VerificaDatabase
