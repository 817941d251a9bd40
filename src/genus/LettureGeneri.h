#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What the genus windows read from the database, as values. Each reader throws
// ErroreDati when the database cannot be read.
namespace LettureGeneri {

// Every genus name of the genus table, in the table's order.
QStringList generi(const QString& stringaConnessione);

struct DettaglioGenere {
    QString genere;
    QString distribuzione;
    QString notizie;
    QString riferimenti;  // the `Refer` text
    QString lenmin;
    QString lenmax;
};
// The genus row for the text of the genus box; none when no row matches.
std::optional<DettaglioGenere> dettaglio(const QString& stringaConnessione, const QString& testoCombo);

struct RigaSpecie {
    QString testo;  // the checklist row as shown
    QString genere;
    QString specie;
};
struct SpecieDelGenere {
    QString sottofamiglia;  // of the last row read, as the sheet shows it
    std::vector<RigaSpecie> righe;  // in the order of a sorted list box
};
SpecieDelGenere specie(const QString& stringaConnessione, const QString& genere);

// The bibliography rows whose name holds `parola`: name without trailing
// blanks, one space, description; in the order of a sorted list box.
QStringList bibliografia(const QString& stringaConnessione, const QString& parola);

}  // namespace LettureGeneri
