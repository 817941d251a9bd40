#include "base/FormatoDatabase.h"

#include <QFile>

namespace FormatoDatabase {

Formato delFile(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return Formato::Sconosciuto;
    const QByteArray inizio = f.read(20);
    if (inizio.isEmpty())
        return f.atEnd() ? Formato::Vuoto : Formato::Sconosciuto;
    if (inizio.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return Formato::SQLite;
    const QByteArray firma = inizio.mid(4, 15);
    if (firma == QByteArrayLiteral("Standard Jet DB"))
        return Formato::Jet;
    if (firma == QByteArrayLiteral("Standard ACE DB"))
        return Formato::Ace;
    return Formato::Sconosciuto;
}

}  // namespace FormatoDatabase
