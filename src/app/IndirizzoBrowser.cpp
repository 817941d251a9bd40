#include "app/IndirizzoBrowser.h"

#include <QRegularExpression>

namespace {

QString conBarreDritte(QString testo) { return testo.replace(QLatin1Char('\\'), QLatin1Char('/')); }

}  // namespace

QUrl indirizzoDaNavigare(const QString& indirizzoOFile)
{
    const QString testo = indirizzoOFile.trimmed();
    if (testo.isEmpty())
        return QUrl(QStringLiteral("about:blank"));

    static const QRegularExpression web(QStringLiteral("^(https?|ftp):"), QRegularExpression::CaseInsensitiveOption);
    if (web.match(testo).hasMatch())
        return QUrl(conBarreDritte(testo), QUrl::TolerantMode);

    static const QRegularExpression unitaWindows(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    if (testo.startsWith(QLatin1Char('/')) || testo.startsWith(QLatin1Char('\\'))
        || unitaWindows.match(testo).hasMatch())
        return QUrl::fromLocalFile(conBarreDritte(testo));

    static const QRegularExpression schema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    if (schema.match(testo).hasMatch())
        return QUrl(testo, QUrl::TolerantMode);

    return QUrl::fromUserInput(testo);
}

QString paginaTerminologia(const QString& cartellaProgramma)
{
    return cartellaProgramma + QStringLiteral("/velinmap/definition.htm");
}
