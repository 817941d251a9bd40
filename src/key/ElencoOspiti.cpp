#include "key/ElencoOspiti.h"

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

}  // namespace ElencoOspiti
