#include "mapping/ui/InvioMappaWeb.h"

#include "base/Collegamenti.h"
#include "mapping/PagineMappaWeb.h"
#include "mapping/web/ServerMappaWeb.h"

#include <QLocale>
#include <QMessageBox>
#include <QTimer>

namespace InvioMappaWeb {
namespace {

// Long enough to be read, short enough never to stand in the way.
constexpr int durataAvvisoMs = 1500;

void mostraAvvisoPreparazione(QWidget* genitore)
{
    auto* avviso = new QMessageBox(QMessageBox::Information, QStringLiteral("Velin-->GoogleMaps"),
                                   QStringLiteral("Preparazione dati in corso..."), QMessageBox::Ok, genitore);
    avviso->setObjectName(QStringLiteral("avvisoPreparazioneDati"));
    avviso->setAttribute(Qt::WA_DeleteOnClose);
    avviso->setWindowModality(Qt::NonModal);
    avviso->show();
    QTimer::singleShot(durataAvvisoMs, avviso, &QWidget::close);
}

// Runs one step; a failure is skipped, as every step of the command ignores errors.
void senzaErrori(const std::function<void()>& passo)
{
    try {
        if (passo)
            passo();
    } catch (const std::exception& e) {
        qWarning("Web map command: a step failed and was skipped: %s", e.what());
    }
}

}  // namespace

QString titoloPuntoSingolo(const QString& provincia) { return QStringLiteral("VelinTo GoogleMaps Point->") + provincia; }

bool inviaPunti(QWidget* genitore, QString& puntiWeb, const QString& titolo)
{
    if (puntiWeb.isEmpty())
        return true;
    QString errore;
    const QString host = ServerMappaWeb::hostPagine(&errore);
    if (host.isEmpty()) {
        QMessageBox::warning(genitore, QStringLiteral("Velin-->GoogleMaps"),
                             QStringLiteral("The web map could not be shown: the program's own map server did not "
                                            "start (%1). Close other programs that hold many network ports and try "
                                            "again, or set the host of a web map site (Settings/WebMapHost).")
                                 .arg(errore));
        return false;
    }
    const QString pagina = PagineMappaWeb::paginaInvio(host, PagineMappaWeb::caricoDaPunti(puntiWeb));
    mostraAvvisoPreparazione(genitore);
    Collegamenti::caricaPaginaMappaWeb(titolo, pagina);
    puntiWeb.clear();
    return true;
}

void apriPunto(QWidget* genitore, double x, double y)
{
    if (!Collegamenti::apriPuntoMappaWeb(x, y))
        QMessageBox::information(genitore, QString(), QStringLiteral("Loading page..."), QMessageBox::Ok);
}

void vaiAParigi() { Collegamenti::vediMappaWeb(PagineMappaWeb::queryStringParigi(QLocale())); }

void comandoMappaWeb(bool modoAttivo, const std::function<void(bool)>& impostaModo,
                     const std::function<void()>& mostraDistribuzione, const std::function<void()>& disegnaFenologia)
{
    if (modoAttivo) {
        impostaModo(false);
        return;
    }
    struct ModoSpento {
        const std::function<void(bool)>& imposta;
        ~ModoSpento() { imposta(false); }
    };
    impostaModo(true);
    const ModoSpento spento{impostaModo};
    senzaErrori(mostraDistribuzione);
    senzaErrori(disegnaFenologia);
}

}  // namespace InvioMappaWeb
