#include "settings/clsRegistry.h"

#include <QtEndian>

clsRegistry::~clsRegistry()
{
    if (chiave_ != 0)
        Registro::chiudiChiave(chiave_);
}

Registro::Handle clsRegistry::padre(Registro::Handle chiavePrincipale) const
{
    return chiavePrincipale == 0 ? chiave_ : chiavePrincipale;
}

void clsRegistry::setValore(const QString& NomeValore, int& TipoDati, const QVariant& newValore)
{
    if (TipoDati > 8 || TipoDati < 0)
        TipoDati = static_cast<int>(Registro::REG_SZ);
    QByteArray dati;
    switch (static_cast<std::uint32_t>(TipoDati)) {
    case Registro::REG_DWORD:
        dati.resize(4);
        qToLittleEndian<quint32>(newValore.toUInt(), dati.data());
        break;
    case Registro::REG_BINARY:
        dati = newValore.toByteArray();
        break;
    default:
        // Texts go to the registry as single-byte characters with a closing zero.
        dati = newValore.toString().toLatin1();
        dati.append('\0');
        break;
    }
    Registro::scriviValore(chiave_, NomeValore, static_cast<std::uint32_t>(TipoDati), dati);
}

Registro::Handle clsRegistry::ApriChiave(Registro::Handle ChiavePrincipale, const QString& SottoChiave)
{
    Registro::Handle nuova = 0;
    Registro::apriChiave(padre(ChiavePrincipale), SottoChiave, security_, &nuova);
    if (chiave_ != 0)
        Registro::chiudiChiave(chiave_);
    chiave_ = nuova;
    return nuova;
}

Registro::Handle clsRegistry::CreaChiave(Registro::Handle ChiavePrincipale, const QString& SottoChiave,
                                         bool NonCambiare)
{
    Registro::Handle nuova = 0;
    Registro::creaChiave(padre(ChiavePrincipale), SottoChiave, security_, &nuova);
    if (!NonCambiare) {
        if (chiave_ != 0)
            Registro::chiudiChiave(chiave_);
        chiave_ = nuova;
    }
    return nuova;
}
