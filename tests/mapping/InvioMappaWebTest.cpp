#include "base/Collegamenti.h"
#include "base/Impostazioni.h"
#include "mapping/PagineMappaWeb.h"
#include "mapping/PuntiWeb.h"
#include "mapping/ui/InvioMappaWeb.h"

#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Stands in for the browser window: records what the map window asks of it.
struct BrowserFinto {
    QStringList titoli;
    QStringList pagine;
    QList<QPair<double, double>> punti;
    bool puntoApribile = true;

    BrowserFinto()
    {
        Collegamenti::AperturaMappaWeb apertura;
        apertura.caricaPagina = [this](const QString& titolo, const QString& html) {
            titoli << titolo;
            pagine << html;
        };
        apertura.apriPunto = [this](double x, double y) {
            punti.append({x, y});
            return puntoApribile;
        };
        Collegamenti::impostaMappaWeb(std::move(apertura));
        Impostazioni::scrivi(QStringLiteral("Settings"), QStringLiteral("WebMapHost"), QStringLiteral("velin.example.org"));
    }
    ~BrowserFinto()
    {
        Collegamenti::impostaMappaWeb({});
        Impostazioni::scrivi(QStringLiteral("Settings"), QStringLiteral("WebMapHost"), QString());
    }
};

QMessageBox* avvisoAperto()
{
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (finestra->objectName() == QLatin1String("avvisoPreparazioneDati") && finestra->isVisible())
            return qobject_cast<QMessageBox*>(finestra);
    }
    return nullptr;
}

}  // namespace

TEST(InvioMappaWeb, InviaIPuntiDalPiuRecenteEVuotaLaLista)
{
    BrowserFinto browser;
    QString punti;
    punti = PuntiWeb::aggiungi(punti, 11.46, 43.35);      // A
    punti = PuntiWeb::aggiungi(punti, 10.9, 44.01);       // B
    punti = PuntiWeb::aggiungi(punti, 9.0, 43.3528554);   // C
    ASSERT_TRUE(InvioMappaWeb::inviaPunti(nullptr, punti));
    EXPECT_TRUE(punti.isEmpty());
    ASSERT_EQ(browser.pagine.size(), 1);
    EXPECT_EQ(browser.titoli.first(), QString());
    EXPECT_EQ(browser.pagine.first(),
              PagineMappaWeb::paginaInvio(QStringLiteral("velin.example.org"),
                                          QStringLiteral("'43.3528554','9','44.01','10.9','43.35','11.46'")));

    QMessageBox* avviso = avvisoAperto();
    ASSERT_NE(avviso, nullptr) << "the notice is shown";
    EXPECT_EQ(avviso->text(), "Preparazione dati in corso...");
    EXPECT_EQ(avviso->windowTitle(), "Velin-->GoogleMaps");
    EXPECT_FALSE(avviso->isModal()) << "it does not stand in front of every send";
    EXPECT_TRUE(QTest::qWaitFor([] { return avvisoAperto() == nullptr; }, 5000)) << "and closes by itself";
}

TEST(InvioMappaWeb, UnaListaVuotaNonInviaNulla)
{
    BrowserFinto browser;
    QString punti;
    EXPECT_TRUE(InvioMappaWeb::inviaPunti(nullptr, punti));
    EXPECT_TRUE(browser.pagine.isEmpty());
    EXPECT_EQ(avvisoAperto(), nullptr);
}

TEST(InvioMappaWeb, UnSoloRecordPortaLaProvinciaNelTitolo)
{
    BrowserFinto browser;
    QString punti;
    punti = PuntiWeb::aggiungi(punti, 9.19, 45.46);
    InvioMappaWeb::inviaPunti(nullptr, punti, InvioMappaWeb::titoloPuntoSingolo(QStringLiteral("MI")));
    ASSERT_EQ(browser.titoli.size(), 1);
    EXPECT_EQ(browser.titoli.first(), "VelinTo GoogleMaps Point->MI");
    EXPECT_TRUE(browser.pagine.first().contains("maxlength='65000'>'45.46','9.19'</TEXTAREA>"));
}

TEST(InvioMappaWeb, IlComandoLasciaSempreIlModoSpento)
{
    struct Caso {
        const char* nome;
        bool modoAttivo;
        bool distribuzioneFallisce;
        bool fenologiaFallisce;
        QList<bool> modi;
        int passi;
    };
    const Caso casi[] = {
        {"all well", false, false, false, {true, false}, 2},
        {"sending fails", false, true, false, {true, false}, 1},
        {"phenology fails", false, false, true, {true, false}, 1},
        {"both fail", false, true, true, {true, false}, 0},
        {"mode already on: only off", true, false, false, {false}, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QList<bool> modi;
        int passi = 0;
        InvioMappaWeb::comandoMappaWeb(
            c.modoAttivo, [&](bool attivo) { modi << attivo; },
            [&] {
                if (c.distribuzioneFallisce)
                    throw std::runtime_error("conversion failed");
                ++passi;
            },
            [&] {
                if (c.fenologiaFallisce)
                    throw std::runtime_error("chart failed");
                ++passi;
            });
        EXPECT_EQ(modi, c.modi);
        EXPECT_EQ(passi, c.passi);
    }
}

TEST(InvioMappaWeb, UnPuntoCheNonSiApreLoDice)
{
    BrowserFinto browser;
    InvioMappaWeb::apriPunto(nullptr, 2.29, 48.85);
    ASSERT_EQ(browser.punti.size(), 1);
    EXPECT_EQ(browser.punti.first(), qMakePair(2.29, 48.85)) << "x longitude, y latitude";

    browser.puntoApribile = false;
    QString messaggio;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            messaggio = box->text();
            box->accept();
        }
    });
    InvioMappaWeb::apriPunto(nullptr, 2.29, 48.85);
    EXPECT_EQ(messaggio, "Loading page...");
}
