#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Which schematic photographs the sample picture folder gets: a fixed set of
// species with the names the printed figure list cites, a few parts for each
// species of the sample checklist, and every file the figure list names.
namespace Fotografati {

struct FileFoto {
    QString specie;  // genus and epithet as written in the file name
    QString parte;   // the part drawn ("capo (frontale)"); empty for a name without part
    QString file;    // file name in the picture folder
};

// A stable number for a name: the same species always gets the same look and parts.
quint32 impronta(const QString& testo);

// The files of the fixed set.
QList<FileFoto> fotoFisse();
// Three to five files for one checklist species ("Genus epithet").
QList<FileFoto> fotoDellaSpecie(const QString& specie);
// The file that a name of the figure list stands for ("genus epithet_part.jpg",
// or "genus epithet.jpg" without a part).
FileFoto fotoDelNome(const QString& file);

}  // namespace Fotografati
