// From sending the plotted points to the markers drawn in the web engine
// (offscreen): page written into the browser window, form posted to the
// program's own server, map page answered, Leaflet loaded, markers drawn.
#include "support/ScriptPagina.h"
#include "app/MotoreWeb.h"
#include "app/ui/CollegamentoMappaWeb.h"
#include "app/ui/frmGoogleMaps.h"
#include "base/Globali.h"
#include "base/ui/IstanzaUnica.h"
#include "mapping/PuntiWeb.h"
#include "mapping/ui/InvioMappaWeb.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <benchmark/benchmark.h>

using ScriptPagina::eseguiScript;

namespace {

QString puntiDiProva(int quanti)
{
    QString punti;
    for (int i = 0; i < quanti; ++i)
        punti = PuntiWeb::aggiungi(punti, -10.123456789012 + (i % 500) * 0.0912345678901,
                                   35.987654321098 + (i / 500) * 1.0123456789012);
    return punti;
}

void BM_InvioEDisegnoNelBrowser(benchmark::State& stato)
{
    const int quanti = int(stato.range(0));
    const QString puntiInviati = puntiDiProva(quanti);
    const QString disegnati = QStringLiteral("window.velinMappa && velinMappa.disegnati && velinMappa.marcatori === %1")
                                  .arg(quanti);
    for (auto _ : stato) {
        frmGoogleMaps* web = istanzaUnica<frmGoogleMaps>();
        web->show();
        web->scriviDocumento(QStringLiteral("<html><body></body></html>"));
        QEventLoop ciclo;
        QTimer::singleShot(500, &ciclo, &QEventLoop::quit);
        ciclo.exec();

        QString punti = puntiInviati;
        QElapsedTimer tempo;
        tempo.start();
        InvioMappaWeb::inviaPunti(nullptr, punti);
        bool pronto = false;
        while (!pronto && tempo.elapsed() < ScriptPagina::AttesaMassimaMs) {
            pronto = eseguiScript(web->WebBrowser1(), disegnati).toBool();
            if (!pronto) {
                QEventLoop attesa;
                QTimer::singleShot(5, &attesa, &QEventLoop::quit);
                attesa.exec();
            }
        }
        stato.SetIterationTime(double(tempo.nsecsElapsed()) / 1e9);
        if (!pronto) {
            stato.SkipWithError("the markers were not drawn within a minute");
            break;
        }
    }
}
BENCHMARK(BM_InvioEDisegnoNelBrowser)->Arg(10000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    preparaMotoreWeb();
    QApplication applicazione(argc, argv);
    glb().cartellaProgramma = QStringLiteral(VELIN_CARTELLA_PROGRAMMA);
    registraMappaWeb();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
