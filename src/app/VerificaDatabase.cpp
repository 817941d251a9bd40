#include "app/VerificaDatabase.h"

#include "base/AccessoDati.h"
#include "base/Connessioni.h"

namespace VerificaDatabase {

QStringList tabellePrincipali()
{
    return {QStringLiteral("test"),      QStringLiteral("dbFaunistico"), QStringLiteral("tblDinamica"),
            QStringLiteral("dbEuropeo"), QStringLiteral("tblBiblio"),    QStringLiteral("tblOspiti"),
            QStringLiteral("tblAutoriTest")};
}

QString tabelleMancanti(const QString& stringaConnessione)
{
    const QStringList presenti = AccessoDati::tabelle(stringaConnessione);
    QStringList mancanti;
    for (const QString& tabella : tabellePrincipali())
        if (!presenti.contains(tabella, Qt::CaseInsensitive))
            mancanti << tabella;
    if (mancanti.isEmpty())
        return {};
    return QStringLiteral("The database \"%1\" lacks tables the program reads: %2. The key, genus sheets, maps and "
                          "lists that need them will report errors. Put the Velin database of your installation "
                          "in the program folder.")
        .arg(Connessioni::fileDellaConnessione(stringaConnessione), mancanti.join(QStringLiteral(", ")));
}

}  // namespace VerificaDatabase
