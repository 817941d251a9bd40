#include "key/ui/ComandiChiave.h"

#include "base/Collegamenti.h"
#include "base/Globali.h"
#include "base/ui/IstanzaUnica.h"
#include "key/Catalogo.h"
#include "key/ui/EseguiChiave.h"
#include "key/ui/frmClassicView.h"
#include "key/ui/frmHost.h"
#include "key/ui/frmMonitor.h"

void CollegaFinestreChiave()
{
    allaCreazione<frmClassicView>() = [](frmClassicView* vista) {
        // While txtWizardDB names a wizard database the ticks run its key instead.
        QObject::connect(vista, &frmClassicView::chiaveDaEseguire, vista, [] {
            if (glb().txtWizardDB.size() > 1)
                Collegamenti::eseguiChiaveWizard();
            else
                EseguiChiave();
        });
        // A view built anew (new language, closed and reopened) has no ticks:
        // an open monitor must not keep the list of the old ticks.
        if (frmMonitor* monitor = istanzaCaricata<frmMonitor>();
            monitor && monitor->isVisible() && glb().txtWizardDB.size() <= 1)
            EseguiChiave();
    };
    allaCreazione<frmHost>() = [](frmHost* ospiti) {
        QObject::connect(ospiti, &frmHost::filtroCambiato, ospiti, [] { EseguiChiave(); });
    };
    allaCreazione<frmMonitor>() = [](frmMonitor* monitor) {
        QObject::connect(monitor, &frmMonitor::chiaveDaEseguire, monitor, [] { EseguiChiave(); });
        QObject::connect(monitor, &frmMonitor::sezioneScelta, monitor, [](int sezione) {
            const Catalogo::SezioneCorpo& s = Catalogo::sezione(static_cast<Catalogo::Sezione>(sezione));
            istanzaUnica<frmClassicView>()->DisponiCaratteri(s.primoStato, s.ultimoStato, s.primoCarattere,
                                                             s.offsetSuperiore);
        });
        QObject::connect(monitor, &frmMonitor::aggiornamentoRichiesto, monitor, [] {
            istanzaUnica<frmClassicView>()->azzeraSpunte();
            EseguiChiave();
        });
        QObject::connect(monitor, &frmMonitor::chiusa, monitor, [] {
            if (frmClassicView* vista = istanzaCaricata<frmClassicView>())
                vista->close();
        });
    };
}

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
