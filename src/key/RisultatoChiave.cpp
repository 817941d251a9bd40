#include "key/RisultatoChiave.h"

#include "base/AccessoDati.h"

namespace RisultatoChiave {

QString rigaConteggio(int numero)
{
    return QStringLiteral("terminal taxa  ") + QString(122, QLatin1Char(' ')) + QStringLiteral(" selected: ")
           + QString::number(numero);
}

QStringList leggiGeneri(const QString& stringaConnessione, const QString& sql)
{
    QStringList generi;
    AccessoDati::leggi(stringaConnessione, sql, [&](const Riga& r) { generi << r.testo(QStringLiteral("genere")); });
    return generi;
}

}  // namespace RisultatoChiave
