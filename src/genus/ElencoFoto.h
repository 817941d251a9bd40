#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The photographs of one species in the picture folder, found by file name
// alone ("genus epithet_part.jpg"), and the stepping through them.
namespace ElencoFoto {

// Picture files of the folder, in listing order: alphabetical without regard to case.
QStringList fileCartella(const QString& cartella);

struct Foto {
    QString voce;  // the part after the underscore, without the extension
    QString file;  // the file's own name, in the case it has in the folder
};

// The photographs among `nomiFile` whose name begins with `nomeSpecie`
// (compared without regard to case) followed by an underscore, in the order given.
QList<Foto> fotoDellaSpecie(const QStringList& nomiFile, const QString& nomeSpecie);

// The counter after ">>": one further, back to 1 after the last photograph.
int avanti(int contatore, int totale);
// The counter after "<<": one back, staying on 1 at the first photograph.
int indietro(int contatore, int totale);

}  // namespace ElencoFoto
