#include "app/ui/CollegamentoMappaWeb.h"

#include "app/ui/frmGoogleMaps.h"
#include "base/Collegamenti.h"
#include "base/ui/IstanzaUnica.h"

#include <QLineEdit>
#include <QWebEngineView>

namespace {

void mostraDavanti(frmGoogleMaps* web)
{
    web->show();
    web->raise();
    web->activateWindow();
}

}  // namespace

void registraMappaWeb()
{
    Collegamenti::AperturaMappaWeb apertura;
    apertura.caricaPagina = [](const QString& titolo, const QString& html) {
        frmGoogleMaps* web = istanzaUnica<frmGoogleMaps>();
        if (!titolo.isEmpty())
            web->setWindowTitle(titolo);
        mostraDavanti(web);
        web->scriviDocumento(html);
        web->WebBrowser1()->setFocus();
        mostraDavanti(web);
    };
    apertura.apriPunto = [](double x, double y) {
        frmGoogleMaps* web = istanzaUnica<frmGoogleMaps>();
        web->show();
        const bool aperta = web->apriGoogleMaps(x, y);
        web->show();
        return aperta;
    };
    apertura.vediMappa = [](const QString& queryString) {
        frmGoogleMaps* web = istanzaUnica<frmGoogleMaps>();
        web->txtQueryString()->setText(queryString);
        web->show();
        web->vediMappa();
        mostraDavanti(web);
    };
    Collegamenti::impostaMappaWeb(std::move(apertura));
}
