#include "base/TestoSql.h"

namespace TestoSql {

QString valore(const QString& testo)
{
    QString v = testo;
    v.replace(QLatin1Char('\''), QStringLiteral("''"));
    return v;
}

QString raddoppiaValleDAosta(const QString& sql)
{
    QString s = sql;
    s.replace(QStringLiteral("Valle d'Aosta"), QStringLiteral("Valle d''Aosta"));
    return s;
}

}  // namespace TestoSql
