#pragma once

#include <QString>
#include <QStringList>

// The tables of a wizard database. Question identifiers and names compare
// without regard to case, as the key and the composer expect.
namespace SchemaWizard {

// tblDomandona, tblDomandine and tblTest: the three tables the key reads.
const QStringList& tabelleChiave();

// CREATE TABLE for `tabella`: the three key tables get their columns; any
// other table a single key column, as the engine holds no table without one.
QString istruzioneTabella(const QString& tabella);

// Creates the folder if needed and a new file with the three key tables, in
// one step: on failure no half-made file is left. Throws ErroreDati.
void creaFileUsabile(const QString& percorso);

}  // namespace SchemaWizard
