#include "wizard/StatoWizard.h"

StatoWizard& StatoWizard::istanza()
{
    static StatoWizard stato;
    return stato;
}

void StatoWizard::impostaCatalogo(const CatalogoWizard& catalogo)
{
    catalogo_ = catalogo;
    emit catalogoCambiato();
}

void StatoWizard::impostaGenereCorrente(const QString& genere)
{
    if (genere == genereCorrente_)
        return;
    genereCorrente_ = genere;
    emit sceltaComposerCambiata();
}

void StatoWizard::impostaSpecieCorrente(const QString& specie)
{
    if (specie == specieCorrente_)
        return;
    specieCorrente_ = specie;
    emit sceltaComposerCambiata();
}

void StatoWizard::azzera()
{
    catalogo_ = CatalogoWizard{};
    genereCorrente_.clear();
    specieCorrente_.clear();
    emit catalogoCambiato();
    emit sceltaComposerCambiata();
}
