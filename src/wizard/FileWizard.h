#pragma once

#include <QString>
#include <QStringList>

// Where the wizard databases lie and how they are named and opened. Names are
// matched without regard to case, as the files were always written by hand
// and by the composer with different spellings.
namespace FileWizard {

// "WizardDBVelin_" + genus + ".mdb".
QString nomeFile(const QString& genere);

// The folder WizardDB of the program folder, whatever the case of its name;
// "<program folder>/WizardDB" when there is none yet.
QString cartella(const QString& cartellaProgramma);

// The file `nome` of the wizard folder, whatever the case of its name; where
// none exists, the path it gets when created.
QString percorso(const QString& cartellaProgramma, const QString& nome);

// The "*.mdb" files of a folder (any case of the extension), sorted by name.
QStringList elenco(const QString& cartella);

// The connection string of a wizard file: no password.
QString stringaConnessione(const QString& percorso);

}  // namespace FileWizard
