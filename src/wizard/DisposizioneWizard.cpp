#include "wizard/DisposizioneWizard.h"

#include "base/Globali.h"
#include "wizard/CatalogoWizard.h"

namespace DisposizioneWizard {

DisposizioneCaratteri::Disposizione DisponiChkWizard(const CatalogoWizard& catalogo, bool carattereGrande)
{
    // A state of its own: the key's state codes stay as its sections left them.
    StatoGlobale stato;
    stato.TestoStato = catalogo.TestoStato;
    stato.NomeCarattere = catalogo.NomeCarattere;
    stato.PrimoStato = catalogo.PrimoStato;
    stato.CarattereGrande = carattereGrande;
    return DisposizioneCaratteri::calcola(1, catalogo.NumeroStatiWizard, 1, 1000, stato);
}

}  // namespace DisposizioneWizard
