#pragma once

#include <QString>
#include <QVariant>

// Per-user settings of the program (an INI file). The application title names
// the file; sections and keys are the program's own.
namespace Impostazioni {

inline constexpr const char* TitoloApplicazione = "Velin";

// Tests redirect the settings file.
void impostaFile(const QString& percorso);
QString file();

QVariant leggi(const QString& sezione, const QString& chiave, const QVariant& predefinito = {});
void scrivi(const QString& sezione, const QString& chiave, const QVariant& valore);

// Password of the production database; never logged or shown.
QString passwordDatabase();
// The product's web site opened by the help menu.
QString indirizzoSitoWeb();

// Entry points that this edition hides (chorology, research, wizard, photo viewer)
// are shown and enabled when Settings/AllFeatures is true or the program was
// started with --all-features.
bool tutteLeFunzioni();
// The command-line switch: on for the rest of the run, the settings file untouched.
void attivaTutteLeFunzioni(bool attive = true);

}  // namespace Impostazioni
