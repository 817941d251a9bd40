#include "Fotografati.h"

#include <QSet>

namespace Fotografati {

quint32 impronta(const QString& testo)
{
    quint32 h = 2166136261u;
    for (const QChar c : testo.toLower()) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    return h;
}

QList<FileFoto> fotoFisse()
{
    const struct {
        const char* specie;
        const char* parte;
        const char* estensione;
    } voci[] = {
        {"acemya acuticornis", "capo (laterale)", ".jpg"},
        {"acemya acuticornis", "antenna", ".jpg"},
        {"acemya acuticornis", "ala", ".jpg"},
        {"acemya pyrrhocera", "capo", ".jpg"},
        {"billaea adelpha", "antenna", ".jpg"},
        {"billaea adelpha", "scuto (bande nere)", ".jpg"},
        {"billaea adelpha", "tibia posteriore dx (F)", ".jpg"},
        {"billaea biserialis", "addome (latero-ventrale)", ".jpg"},
        {"billaea biserialis", "antenna", ".jpg"},
        {"zeuxia aberrans", "antenna", ".jpg"},
        {"staurochaeta albocingulata", "", ".jpg"},
        {"gonia distinguenda", "capoM2", ".JPG"},
        {"gonia distinguenda", "antenna", ".jpg"},
        {"gymnosoma clavatum", "cerci (F)", ".jpg"},
        {"gymnosoma rotundatum", "cerci (F)", ".jpg"},
        {"gymnosoma rotundatum", "addome (dorsale)", ".jpg"},
        {"gymnosoma desertorum", "sincerco (M)", ".jpg"},
        {"Tachina fera", "capo (frontale)", ".jpg"},
        {"Tachina fera", "addome (dorsale)", ".jpg"},
        {"tachina fera", "ala", ".jpg"},
        {"tachina fera", "habitus (dorsale)", ".jpg"},
        {"tachina magnicornis", "antenna", ".jpg"},
        {"tachina magnicornis", "capo (frontale)", ".jpg"},
        {"exorista larvarum", "scuto", ".jpg"},
        {"exorista larvarum", "addome (dorsale)", ".jpg"},
        {"exorista larvarum", "habitus (dorsale)", ".jpg"},
        {"phasia hemiptera", "ala", ".jpg"},
        {"phasia hemiptera", "habitus (dorsale)", ".jpg"},
        {"phasia hemiptera", "addome (dorsale)", ".jpg"},
    };
    QList<FileFoto> foto;
    for (const auto& v : voci) {
        const QString specie = QLatin1String(v.specie);
        const QString parte = QLatin1String(v.parte);
        const QString nome = parte.isEmpty() ? specie : specie + QLatin1Char('_') + parte;
        foto.append({specie, parte, nome + QLatin1String(v.estensione)});
    }
    return foto;
}

QList<FileFoto> fotoDellaSpecie(const QString& specie)
{
    static const char* const parti[] = {
        "capo (frontale)", "capo (laterale)", "antenna", "scuto", "scuto (bande nere)",
        "addome (dorsale)", "addome (latero-ventrale)", "ala", "habitus (dorsale)",
        "tibia posteriore dx (F)", "cerci (F)",
    };
    constexpr int numeroParti = int(sizeof parti / sizeof parti[0]);
    quint32 h = impronta(specie);
    const int quante = 3 + int(h % 3);
    // Most files are named in lower case, as in the collection; some keep the
    // capital of the genus or an upper-case extension.
    const QString nome = (h >> 8) % 4 == 0 ? specie : specie.toLower();
    const QString estensione = (h >> 12) % 7 == 0 ? QStringLiteral(".JPG") : QStringLiteral(".jpg");
    QSet<int> scelte;
    QList<FileFoto> foto;
    while (foto.size() < quante) {
        h = h * 1103515245u + 12345u;
        const int i = int((h >> 16) % numeroParti);
        if (scelte.contains(i))
            continue;
        scelte.insert(i);
        const QString parte = QLatin1String(parti[i]);
        foto.append({nome, parte, nome + QLatin1Char('_') + parte + estensione});
    }
    return foto;
}

FileFoto fotoDelNome(const QString& file)
{
    const int punto = file.lastIndexOf(QLatin1Char('.'));
    const QString nome = punto >= 0 ? file.left(punto) : file;
    const int trattino = nome.indexOf(QLatin1Char('_'));
    if (trattino < 0)
        return {nome, QString(), file};
    return {nome.left(trattino), nome.mid(trattino + 1), file};
}

}  // namespace Fotografati
