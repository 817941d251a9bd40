#pragma once

#include "wizard/CatalogoWizard.h"

#include <QObject>
#include <QString>

// What the wizard keeps between events for the whole run: the catalogue of
// the wizard file the key runs on, and the composer's last genus and species
// (they outlive its window).
class StatoWizard : public QObject {
    Q_OBJECT
public:
    static StatoWizard& istanza();

    const CatalogoWizard& catalogo() const { return catalogo_; }
    void impostaCatalogo(const CatalogoWizard& catalogo);

    QString GenereCorrente() const { return genereCorrente_; }
    QString SpecieCorrente() const { return specieCorrente_; }
    void impostaGenereCorrente(const QString& genere);
    void impostaSpecieCorrente(const QString& specie);

    // Back to the state at program start.
    void azzera();

signals:
    void catalogoCambiato();
    void sceltaComposerCambiata();

private:
    StatoWizard() = default;
    CatalogoWizard catalogo_;
    QString genereCorrente_;
    QString specieCorrente_;
};
