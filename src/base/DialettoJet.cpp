#include "base/DialettoJet.h"

#include <QRegularExpression>

namespace DialettoJet {
namespace {

// Applies `fn` to the parts of `sql` outside quoted literals, so that values
// such as 'delete * from' or 'x = null' inside quotes are never touched.
template <typename Fn>
QString fuoriDaiLetterali(const QString& sql, Fn fn)
{
    QString risultato;
    QString parte;
    bool inLetterale = false;
    for (QChar c : sql) {
        if (c == QLatin1Char('\'')) {
            if (!inLetterale) {
                risultato += fn(parte);
                parte.clear();
            }
            inLetterale = !inLetterale;
            risultato += c;
            continue;
        }
        if (inLetterale)
            risultato += c;
        else
            parte += c;
    }
    risultato += fn(parte);
    return risultato;
}

QString traduciParte(QString s)
{
    using RE = QRegularExpression;
    static const RE deleteStar(QStringLiteral(R"(\bdelete\s+\*\s+from\b)"), RE::CaseInsensitiveOption);
    static const RE diversoNull(QStringLiteral(R"(\s*<>\s*null\b)"), RE::CaseInsensitiveOption);
    static const RE ugualeNull(QStringLiteral(R"(\s*=\s*null\b)"), RE::CaseInsensitiveOption);
    static const RE distinctRow(QStringLiteral(R"(\bdistinctrow\b)"), RE::CaseInsensitiveOption);
    // A column named check (wizard files) is a keyword to SQLite unless bracketed.
    static const RE colonnaCheck(QStringLiteral(R"((?<![\[\w])check(?![\w\]]))"), RE::CaseInsensitiveOption);
    s.replace(deleteStar, QStringLiteral("delete from"));
    s.replace(diversoNull, QStringLiteral(" is not null"));
    s.replace(ugualeNull, QStringLiteral(" is null"));
    s.replace(distinctRow, QStringLiteral("distinct"));
    s.replace(colonnaCheck, QStringLiteral("[check]"));
    return s;
}

}  // namespace

QString traduci(const QString& sql) { return fuoriDaiLetterali(sql, traduciParte); }

}  // namespace DialettoJet
