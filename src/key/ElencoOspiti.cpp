#include "key/ElencoOspiti.h"

#include "base/AccessoDati.h"
#include "base/TestoSql.h"

namespace ElencoOspiti {

QString sql(const QString& genere, const QString& specie)
{
    return QStringLiteral("select * from tblOspiti where genere='") + TestoSql::valore(genere)
           + QStringLiteral("' and  specie='") + TestoSql::valore(specie) + QStringLiteral("'")
           + QStringLiteral(" order by famiglia");
}

QString voce(const QString& famiglia, const QString& ospite, const QString& riferimento)
{
    return famiglia + QStringLiteral(", ") + ospite + QStringLiteral(", ") + riferimento;
}

QString titolo(const QString& genere, const QString& specie)
{
    return QStringLiteral("Ospiti di ") + genere + QLatin1Char(' ') + specie;
}

QStringList leggi(const QString& stringaConnessione, const QString& genere, const QString& specie)
{
    QStringList voci;
    AccessoDati::leggi(stringaConnessione, sql(genere, specie), [&](const Riga& r) {
        voci << voce(r.testo(QStringLiteral("Famiglia")), r.testo(QStringLiteral("Ospite")),
                     r.testo(QStringLiteral("RifBibl")));
    });
    return voci;
}

}  // namespace ElencoOspiti
