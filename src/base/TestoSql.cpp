#include "base/TestoSql.h"

namespace TestoSql {

QString valore(const QString& testo)
{
    QString v = testo;
    v.replace(QLatin1Char('\''), QStringLiteral("''"));
    return v;
}

QString parolaLike(const QString& parola)
{
    QString protetta;
    protetta.reserve(parola.size());
    for (const QChar c : parola) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            protetta += QLatin1Char('\\');
        protetta += c;
    }
    return valore(protetta);
}

QString raddoppiaValleDAosta(const QString& sql)
{
    QString s = sql;
    s.replace(QStringLiteral("Valle d'Aosta"), QStringLiteral("Valle d''Aosta"));
    return s;
}

}  // namespace TestoSql
