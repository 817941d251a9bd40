#include "app/ui/FinestraCorologia.h"

#include "base/ui/IstanzaUnica.h"
#include "key/ui/frmMonitor.h"
#include "records/ui/FrmDBFaunistico.h"

FrmDBFaunistico* finestraCorologia()
{
    const bool nuova = istanzaCaricata<FrmDBFaunistico>() == nullptr;
    FrmDBFaunistico* corologia = istanzaUnica<FrmDBFaunistico>();
    if (nuova) {
        QObject::connect(corologia, &FrmDBFaunistico::listeAggiornate, corologia, [] {
            frmMonitor* monitor = istanzaCaricata<frmMonitor>();
            if (monitor && monitor->isVisible())
                monitor->activateWindow();
        });
    }
    return corologia;
}
