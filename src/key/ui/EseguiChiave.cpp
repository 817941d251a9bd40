#include "key/ui/EseguiChiave.h"

#include "base/Globali.h"
#include "base/ui/IstanzaUnica.h"
#include "base/ui/MessaggiErrore.h"
#include "key/ChiaveSql.h"
#include "base/ui/Grassetto.h"
#include "key/RisultatoChiave.h"
#include "key/Sottofamiglie.h"
#include "key/ui/frmClassicView.h"
#include "key/ui/frmMonitor.h"

#include <QPushButton>

void EseguiChiave()
{
    frmMonitor* monitor = istanzaUnica<frmMonitor>();
    monitor->show();
    frmClassicView* vista = istanzaUnica<frmClassicView>();
    const QString sql = ChiaveSql::sql(vista->statiSpuntati(), glb().glb_StrSql3Ospiti, FiltroSottofamiglia());
    vista->show();

    QStringList generi;
    try {
        generi = RisultatoChiave::leggiGeneri(glb().StrConnessione, sql);
    } catch (const std::exception& e) {
        // The list keeps what it held; a failure that lasts is not repeated at every tick.
        mostraErroreUnaVolta(monitor, e);
        return;
    }
    dimenticaErroreRipetuto();
    monitor->mostraRisultato(generi);
}

QString FiltroSottofamiglia()
{
    std::array<bool, 4> grassetti{};
    const auto& pulsanti = istanzaUnica<frmMonitor>()->pulsantiSottofamiglia();
    for (size_t i = 0; i < pulsanti.size(); ++i)
        grassetti[i] = grassetto(pulsanti[i]);
    return Sottofamiglie::filtro(grassetti);
}

void AzzeraSottofamiglie() { istanzaUnica<frmMonitor>()->evidenziaSottofamiglia(-1); }

void SelezionaSottofamiglia(const QString& nome)
{
    const int indice = Sottofamiglie::indiceDi(nome);
    istanzaUnica<frmMonitor>()->evidenziaSottofamiglia(indice);
    if (indice >= 0)
        EseguiChiave();
}
