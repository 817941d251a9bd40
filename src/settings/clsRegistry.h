#pragma once

#include "settings/Registro.h"

#include <QVariant>

// Holds one open key at a time (the current key) and the access mask used for
// every open and create. Results of the registry calls are not checked: a key
// that cannot be opened leaves the current key at 0 and later writes do nothing.
class clsRegistry {
public:
    clsRegistry() = default;
    ~clsRegistry();
    clsRegistry(const clsRegistry&) = delete;
    clsRegistry& operator=(const clsRegistry&) = delete;

    std::uint32_t Security() const { return security_; }
    void setSecurity(std::uint32_t newSecurity) { security_ = newSecurity; }
    Registro::Handle Chiave() const { return chiave_; }

    // Writes a value into the current key. Type numbers above 8 are written as
    // strings (type 1) and the caller's variable is set to 1.
    void setValore(const QString& NomeValore, int& TipoDati, const QVariant& newValore);

    Registro::Handle ApriChiave(Registro::Handle ChiavePrincipale, const QString& SottoChiave);
    Registro::Handle CreaChiave(Registro::Handle ChiavePrincipale, const QString& SottoChiave, bool NonCambiare);

private:
    Registro::Handle padre(Registro::Handle chiavePrincipale) const;

    Registro::Handle chiave_ = 0;
    std::uint32_t security_ = 0;
};
