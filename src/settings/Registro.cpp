#include "settings/Registro.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStandardPaths>
#include <QtEndian>

namespace Registro {
namespace {

struct Stato {
    QHash<Handle, QString> radici;
    QHash<Handle, QString> chiaviAperte;
    Handle prossima = 1;
};

Stato& stato()
{
    static Stato s;
    return s;
}

QString nomeRadice(Handle radice)
{
    switch (radice) {
    case HKEY_CLASSES_ROOT: return QStringLiteral("HKEY_CLASSES_ROOT");
    case HKEY_CURRENT_USER: return QStringLiteral("HKEY_CURRENT_USER");
    case HKEY_LOCAL_MACHINE: return QStringLiteral("HKEY_LOCAL_MACHINE");
    case HKEY_USERS: return QStringLiteral("HKEY_USERS");
    default: return {};
    }
}

bool radicePredefinita(Handle h) { return !nomeRadice(h).isEmpty(); }

// Every root holds a "Software" key from the start, as the program expects.
QString cartellaDi(Handle chiave)
{
    if (radicePredefinita(chiave)) {
        const QString cartella = cartellaRadice(chiave);
        QDir().mkpath(cartella + QStringLiteral("/Software"));
        return cartella;
    }
    return stato().chiaviAperte.value(chiave);
}

// Subkey names are split at backslashes; "." and ".." are not key names.
bool percorsoSottochiave(const QString& base, const QString& sottochiave, QString* percorso)
{
    QString p = base;
    for (const QString& parte : sottochiave.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        if (parte == QLatin1String(".") || parte == QLatin1String("..") || parte.contains(QLatin1Char('/')))
            return false;
        p += QLatin1Char('/') + parte;
    }
    *percorso = p;
    return true;
}

QString fileValore(const QString& cartella, const QString& nome)
{
    return cartella + QLatin1Char('/')
           + QString::fromLatin1(nome.toUtf8().toPercentEncoding()) + QStringLiteral(".regval");
}

Handle registra(const QString& cartella)
{
    const Handle h = stato().prossima++;
    stato().chiaviAperte.insert(h, cartella);
    return h;
}

}  // namespace

void impostaCartellaRadice(Handle radice, const QString& cartella) { stato().radici.insert(radice, cartella); }

QString cartellaRadice(Handle radice)
{
    const QString impostata = stato().radici.value(radice);
    if (!impostata.isEmpty())
        return impostata;
    if (radice == HKEY_LOCAL_MACHINE)
        return QStringLiteral("/var/lib/velin/registry/") + nomeRadice(radice);
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/velin/registry/")
           + nomeRadice(radice);
}

long apriChiave(Handle padre, const QString& sottochiave, std::uint32_t, Handle* risultato)
{
    *risultato = 0;
    const QString base = cartellaDi(padre);
    QString percorso;
    if (base.isEmpty())
        return HandleNonValido;
    if (!percorsoSottochiave(base, sottochiave, &percorso) || !QDir(percorso).exists())
        return NonTrovato;
    *risultato = registra(percorso);
    return Riuscito;
}

long creaChiave(Handle padre, const QString& sottochiave, std::uint32_t, Handle* risultato)
{
    *risultato = 0;
    const QString base = cartellaDi(padre);
    QString percorso;
    if (base.isEmpty())
        return HandleNonValido;
    if (!percorsoSottochiave(base, sottochiave, &percorso))
        return NonTrovato;
    if (!QDir().mkpath(percorso))
        return AccessoNegato;
    *risultato = registra(percorso);
    return Riuscito;
}

long chiudiChiave(Handle chiave)
{
    if (radicePredefinita(chiave))
        return Riuscito;
    return stato().chiaviAperte.remove(chiave) ? Riuscito : HandleNonValido;
}

long scriviValore(Handle chiave, const QString& nome, std::uint32_t tipo, const QByteArray& dati)
{
    const QString cartella = cartellaDi(chiave);
    if (cartella.isEmpty())
        return HandleNonValido;
    QFile file(fileValore(cartella, nome));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return AccessoNegato;
    QByteArray contenuto(4, '\0');
    qToLittleEndian<quint32>(tipo, contenuto.data());
    contenuto += dati;
    return file.write(contenuto) == contenuto.size() ? Riuscito : AccessoNegato;
}

long leggiValore(Handle chiave, const QString& nome, std::uint32_t* tipo, QByteArray* dati)
{
    const QString cartella = cartellaDi(chiave);
    if (cartella.isEmpty())
        return HandleNonValido;
    QFile file(fileValore(cartella, nome));
    if (!file.open(QIODevice::ReadOnly))
        return NonTrovato;
    const QByteArray contenuto = file.readAll();
    if (contenuto.size() < 4)
        return NonTrovato;
    *tipo = qFromLittleEndian<quint32>(contenuto.constData());
    *dati = contenuto.mid(4);
    return Riuscito;
}

}  // namespace Registro
