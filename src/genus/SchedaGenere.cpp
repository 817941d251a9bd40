#include "genus/SchedaGenere.h"

#include <algorithm>

namespace SchedaGenere {

QString rigaSpecie(const QString& genere, const QString& specie, const QString& autore,
                   const QString& anno, const QString& parentesi)
{
    const QString g = (genere + QString(15, QLatin1Char(' '))).left(22);
    const QString s = (specie + QString(40, QLatin1Char(' '))).left(30);
    const QString autoreAnno = autore + QStringLiteral("  ") + anno.trimmed();
    if (parentesi == QLatin1String("Y"))
        return g + QStringLiteral("  ") + s + QStringLiteral(" (") + autoreAnno + QLatin1Char(')');
    return g + QStringLiteral("  ") + s + QLatin1Char(' ') + autoreAnno;
}

QString primaParola(const QString& testo)
{
    return testo.section(QLatin1Char(' '), 0, 0);
}

QStringList vociRiferimenti(const QString& refer)
{
    if (refer.isEmpty())
        return {};
    return refer.split(QStringLiteral("; "));
}

QString testoDimensioni(const QString& lenmin, const QString& lenmax)
{
    return QStringLiteral("body length: ") + lenmin + QLatin1Char('-') + lenmax + QStringLiteral("mm");
}

void ordinaComeElenco(QStringList& righe)
{
    std::stable_sort(righe.begin(), righe.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
}

}  // namespace SchedaGenere
