#include "key/ui/ComandiChiave.h"

#include "base/Globali.h"
#include "base/ui/IstanzaUnica.h"
#include "key/Catalogo.h"
#include "key/ui/frmClassicView.h"
#include "key/ui/frmMonitor.h"

void ComandoChiave()
{
    istanzaUnica<frmClassicView>()->show();
    // The wizard databases have no monitor of their own in this edition.
    istanzaUnica<frmMonitor>()->show();
}

void ComandoDimensioneCarattere()
{
    glb().CarattereGrande = !glb().CarattereGrande;
    frmClassicView* vista = istanzaUnica<frmClassicView>();
    // Every section gets its captions in the new size; legs stays on screen.
    using S = Catalogo::Sezione;
    for (S sezione : {S::Addome, S::Ala, S::Antenna, S::Bocca, S::Capo, S::Torace, S::Zampe}) {
        const Catalogo::SezioneCorpo& s = Catalogo::sezione(sezione);
        vista->DisponiCaratteri(s.primoStato, s.ultimoStato, s.primoCarattere, s.offsetSuperiore);
    }
    vista->show();
    istanzaUnica<frmMonitor>()->show();
}
