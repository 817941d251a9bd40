#include "base/Impostazioni.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace Impostazioni {
namespace {

QString& percorsoFile()
{
    static QString percorso;
    return percorso;
}

bool& funzioniDaRigaDiComando()
{
    static bool attive = false;
    return attive;
}

QString percorsoPredefinito()
{
    const QString cartella = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(cartella).filePath(QStringLiteral("%1/%1.ini").arg(QLatin1String(TitoloApplicazione)));
}

}  // namespace

void impostaFile(const QString& percorso) { percorsoFile() = percorso; }

QString file() { return percorsoFile().isEmpty() ? percorsoPredefinito() : percorsoFile(); }

QVariant leggi(const QString& sezione, const QString& chiave, const QVariant& predefinito)
{
    QSettings s(file(), QSettings::IniFormat);
    return s.value(sezione + QLatin1Char('/') + chiave, predefinito);
}

void scrivi(const QString& sezione, const QString& chiave, const QVariant& valore)
{
    QSettings s(file(), QSettings::IniFormat);
    s.setValue(sezione + QLatin1Char('/') + chiave, valore);
}

QString passwordDatabase()
{
    return leggi(QStringLiteral("Database"), QStringLiteral("Password"), QStringLiteral("kalmitorexa")).toString();
}

QString indirizzoSitoWeb()
{
    return leggi(QStringLiteral("Settings"), QStringLiteral("WebSite"), QStringLiteral("https://velin.example.org/"))
        .toString();
}

bool tutteLeFunzioni()
{
    return funzioniDaRigaDiComando() ||
           leggi(QStringLiteral("Settings"), QStringLiteral("AllFeatures"), false).toBool();
}

void attivaTutteLeFunzioni(bool attive) { funzioniDaRigaDiComando() = attive; }

}  // namespace Impostazioni
