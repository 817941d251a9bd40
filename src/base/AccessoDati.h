#pragma once

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <stdexcept>

// A failed open or a rejected statement. The message names the database file
// and never holds the connection string (it may carry a password).
class ErroreDati : public std::runtime_error {
public:
    // Numbers follow the database engine's: 3024 file not found, 3343 file not
    // readable as a database, 3075 statement rejected.
    enum Numero { FileNonTrovato = 3024, FileNonLeggibile = 3343, IstruzioneRifiutata = 3075 };

    ErroreDati(const QString& messaggio, const QString& file, Numero numero);
    QString messaggio() const { return messaggio_; }
    QString file() const { return file_; }
    int numero() const { return numero_; }

private:
    QString messaggio_;
    QString file_;
    Numero numero_;
};

// One row of a result, read by column name (names compare without regard to case).
class Riga {
public:
    explicit Riga(const QSqlRecord& record) : record_(record) {}
    QVariant valore(const QString& colonna) const;
    // The value as text; Null reads as an empty text.
    QString testo(const QString& colonna) const;
    bool nullo(const QString& colonna) const;

private:
    const QSqlRecord& record_;
};

// Every read opens the database named by the connection string, runs one SQL
// text, hands over the rows in order and closes again before returning.
namespace AccessoDati {

enum class Modo { SoloLettura, LetturaScrittura };

void leggi(const QString& stringaConnessione, const QString& sql,
           const std::function<void(const Riga&)>& perRiga, Modo modo = Modo::SoloLettura);

// Runs a statement that returns no rows (the wizard files are written this way);
// returns the number of rows it changed.
int esegui(const QString& stringaConnessione, const QString& sql);

// Runs the statements in order as one transaction: either all of them take
// effect or, when one is rejected, none does and the error reaches the caller.
void eseguiInTransazione(const QString& stringaConnessione, const QStringList& istruzioni);

}  // namespace AccessoDati
