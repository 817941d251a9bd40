#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

// A catalog operation that failed: what the failure report shows.
class ErroreCatalogo : public std::runtime_error {
public:
    ErroreCatalogo(const QString& descrizione, int numero, const QString& sorgente);
    QString descrizione() const { return descrizione_; }
    int numero() const { return numero_; }
    QString sorgente() const { return sorgente_; }

private:
    QString descrizione_;
    int numero_;
    QString sorgente_;
};

// Creating wizard database files and tables by name, and listing the tables
// of a file. Connection texts name the file after "data source=".
namespace CreazioneWizard {

// Jet's number for a database or table that already exists.
inline constexpr int GiaEsistente = 3204;

// The part of the connection text after its last backslash or slash.
QString nomeFile(const QString& connessione);

// Each throws ErroreCatalogo and leaves the file as the failure left it.
void CreateDatabaseX(const QString& connessione);
void CreateTableX(const QString& connessione, const QString& tabella);
// Renames the second column of `tabella` to "Colonna1".
void CreateColonna(const QString& connessione, const QString& tabella);

// The user tables of the file, in name order (the engine's own are left out).
QStringList tabellePresenti(const QString& connessione);

QString messaggioDatabaseCreato(const QString& connessione);
QString messaggioTabellaCreata(const QString& connessione, const QString& tabella);
QString rapportoErrore(const ErroreCatalogo& errore);
QString messaggioTabellePresenti(const QStringList& tabelle);

}  // namespace CreazioneWizard
