#include "genus/ElencoFoto.h"

#include <QDir>

namespace ElencoFoto {

QStringList fileCartella(const QString& cartella)
{
    const QStringList filtro{QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.gif"),
                             QStringLiteral("*.bmp"), QStringLiteral("*.tif"),  QStringLiteral("*.ipe"),
                             QStringLiteral("*.pcx")};
    return QDir(cartella).entryList(filtro, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QList<Foto> fotoDellaSpecie(const QStringList& nomiFile, const QString& nomeSpecie)
{
    // The underscore must follow the name at once, so the files of a longer
    // epithet that begins with the same letters stay out.
    const QString prefisso = nomeSpecie.toLower() + QLatin1Char('_');
    QList<Foto> foto;
    for (const QString& file : nomiFile) {
        if (!file.toLower().startsWith(prefisso))
            continue;
        QString voce = file.mid(prefisso.size());
        const int punto = voce.lastIndexOf(QLatin1Char('.'));
        if (punto >= 0)
            voce.truncate(punto);
        foto.append({voce, file});
    }
    return foto;
}

int avanti(int contatore, int totale)
{
    const int c = contatore + 1;
    return c > totale ? 1 : c;
}

int indietro(int contatore, int totale)
{
    const int c = contatore - 1;
    return (c > totale || c <= 0) ? 1 : c;
}

}  // namespace ElencoFoto
