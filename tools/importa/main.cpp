// velin-importa FILE.mdb OUT.sqlite
//
// Writes every table of an Access file (Jet 3, Jet 4 or ACE; .mdb, .mos, .accdb)
// into a new SQLite file, as the program does for its cache. The Access file is
// only read; OUT is replaced only when the whole conversion succeeded.
#include "base/ErroreDati.h"
#include "base/FormatoDatabase.h"
#include "base/jet/ConversioneJet.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication applicazione(argc, argv);
    QTextStream uscita(stdout);
    QTextStream errori(stderr);
    const QStringList argomenti = QCoreApplication::arguments().mid(1);
    if (argomenti.size() != 2 || argomenti.first().startsWith(QLatin1Char('-'))) {
        errori << "Usage: velin-importa FILE.mdb OUT.sqlite\n"
                  "Copies every table of an Access file into a new SQLite file.\n";
        return 2;
    }
    const QString sorgente = argomenti[0];
    const QString destinazione = argomenti[1];
    if (!QFileInfo(sorgente).isFile()) {
        errori << "velin-importa: the file \"" << sorgente << "\" was not found.\n";
        return 1;
    }
    using FormatoDatabase::Formato;
    const Formato formato = FormatoDatabase::delFile(sorgente);
    if (formato != Formato::Jet && formato != Formato::Ace) {
        errori << "velin-importa: \"" << sorgente << "\" is not an Access file.\n";
        return 1;
    }
    if (QFileInfo(destinazione).absoluteFilePath() == QFileInfo(sorgente).absoluteFilePath()) {
        errori << "velin-importa: the output must be another file than the Access file.\n";
        return 1;
    }
    try {
        const ConversioneJet::Esito esito = ConversioneJet::converti(sorgente, destinazione);
        uscita << esito.tabelle << " tables, " << esito.righe << " rows written to " << destinazione << "\n";
    } catch (const ErroreDati& e) {
        errori << "velin-importa: " << e.messaggio() << "\n";
        return 1;
    }
    return 0;
}
