#include "base/Impostazioni.h"
#include "mapping/PuntiRicevuti.h"
#include "mapping/web/ServerMappaWeb.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QEventLoop>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

constexpr int attesaMs = 10000;

struct Risposta {
    int stato = 0;
    QByteArray tipo;
    QByteArray corpo;
};

// A server on a throw-away folder holding a stand-in for Leaflet.
class ServerMappaWebTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(cartella_.path()).mkpath(QStringLiteral("leaflet")));
        QFile script(cartella_.filePath(QStringLiteral("leaflet/leaflet.js")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("window.L = {};");
        script.close();
        QFile segreto(cartella_.filePath(QStringLiteral("segreto.txt")));
        ASSERT_TRUE(segreto.open(QIODevice::WriteOnly));
        segreto.write("not for the web");
        segreto.close();
        server_ = std::make_unique<ServerMappaWeb>(cartella_.path());
        QString errore;
        ASSERT_TRUE(server_->avvia(&errore)) << errore.toStdString();
    }

    QUrl indirizzo(const QString& percorso) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_->porta()).arg(percorso));
    }

    Risposta attendi(QNetworkReply* risposta)
    {
        QSignalSpy finita(risposta, &QNetworkReply::finished);
        if (!risposta->isFinished()) {
            EXPECT_TRUE(finita.wait(attesaMs));
        }
        Risposta r{risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                   risposta->header(QNetworkRequest::ContentTypeHeader).toByteArray(), risposta->readAll()};
        risposta->deleteLater();
        return r;
    }

    Risposta invia(const QByteArray& corpo, const QString& percorso = QStringLiteral("/googlemaps/googlevelinallpoint.asp"))
    {
        QNetworkRequest richiesta(indirizzo(percorso));
        richiesta.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        return attendi(rete_.post(richiesta, corpo));
    }

    Risposta leggi(const QString& percorso) { return attendi(rete_.get(QNetworkRequest(indirizzo(percorso)))); }

    static QByteArray modulo(const QByteArray& carico)
    {
        return "txtArea=" + carico.toPercentEncoding();
    }

    // Sends raw bytes (then `byteExtra` more while no answer has come) and
    // collects the answer until the server closes or falls silent. The server
    // lives in this thread: everything waits in the event loop.
    QByteArray grezza(const QByteArray& richiesta, qint64 byteExtra = 0)
    {
        QTcpSocket socket;
        QByteArray risposta;
        qint64 inviati = 0;
        const QByteArray blocco(64 * 1024, 'x');
        QEventLoop ciclo;
        QTimer silenzio;
        silenzio.setSingleShot(true);
        silenzio.setInterval(1500);
        QObject::connect(&silenzio, &QTimer::timeout, &ciclo, &QEventLoop::quit);
        QTimer::singleShot(attesaMs, &ciclo, &QEventLoop::quit);
        QObject::connect(&socket, &QTcpSocket::connected, [&] {
            socket.write(richiesta);
            silenzio.start();
        });
        QObject::connect(&socket, &QTcpSocket::bytesWritten, [&] {
            if (risposta.isEmpty() && inviati < byteExtra && socket.bytesToWrite() < 4 * blocco.size()) {
                socket.write(blocco);
                inviati += blocco.size();
                silenzio.start();
            }
        });
        QObject::connect(&socket, &QTcpSocket::readyRead, [&] {
            risposta += socket.readAll();
            silenzio.start();
        });
        QObject::connect(&socket, &QTcpSocket::disconnected, &ciclo, &QEventLoop::quit);
        socket.connectToHost(QHostAddress::LocalHost, server_->porta());
        ciclo.exec();
        return risposta + socket.readAll();
    }

    QTemporaryDir cartella_;
    std::unique_ptr<ServerMappaWeb> server_;
    QNetworkAccessManager rete_;
};

int marcatoriNellaPagina(const QByteArray& pagina)
{
    const qsizetype inizio = pagina.indexOf("const punti = [");
    const qsizetype fine = pagina.indexOf("];", inizio);
    if (inizio < 0 || fine < 0)
        return -1;
    const QByteArray numeri = pagina.mid(inizio + 15, fine - inizio - 15);
    return numeri.isEmpty() ? 0 : int(numeri.count(',') + 1) / 2;
}

}  // namespace

TEST_F(ServerMappaWebTest, AscoltaSoloSulLoopback)
{
    EXPECT_NE(server_->porta(), 0);
    EXPECT_EQ(server_->host(), QStringLiteral("127.0.0.1:%1").arg(server_->porta()));
    ASSERT_EQ(server_->servers().size(), 1);
    EXPECT_EQ(server_->servers().first()->serverAddress(), QHostAddress(QHostAddress::LocalHost));
}

TEST_F(ServerMappaWebTest, UnCaricoValidoDaUnaMappaConTuttiIPunti)
{
    const Risposta r = invia(modulo("'43.35','11.46','44.01','10.9','-33.9','151.2'"));
    EXPECT_EQ(r.stato, 200);
    EXPECT_TRUE(r.tipo.startsWith("text/html"));
    EXPECT_EQ(marcatoriNellaPagina(r.corpo), 3);
    EXPECT_TRUE(r.corpo.contains("3 points"));
    EXPECT_TRUE(r.corpo.contains("const punti = [43.35,11.46,44.01,10.9,-33.9,151.2]"));
    EXPECT_TRUE(r.corpo.contains("leaflet/leaflet.js"));

    const Risposta singolo = leggi(QStringLiteral("/googlemaps/googlevelin.htm?txtE=48.8581787669489&txtN=2.29398608207703"));
    EXPECT_EQ(singolo.stato, 200);
    EXPECT_EQ(marcatoriNellaPagina(singolo.corpo), 1);
    EXPECT_TRUE(singolo.corpo.contains("1 point<"));
}

TEST_F(ServerMappaWebTest, RichiesteSbagliateRifiutateEIlServerContinua)
{
    struct Caso {
        const char* nome;
        QByteArray corpo;
    };
    const Caso casi[] = {
        {"malformed", modulo("43.35,11.46")},
        {"out of range", modulo("'43.35','181'")},
        {"odd count", modulo("'43.35','11.46','44'")},
        {"no field", "altro=1"},
        {"script", modulo("'<script>alert(1)</script>','1'")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const Risposta r = invia(c.corpo);
        EXPECT_EQ(r.stato, 400);
        EXPECT_TRUE(r.corpo.contains("Points not understood"));
        EXPECT_FALSE(r.corpo.contains("<script>alert")) << "nothing of the request is echoed";
    }
    EXPECT_EQ(leggi(QStringLiteral("/googlemaps/googlevelin.htm?txtE=91&txtN=2")).stato, 400);
    EXPECT_EQ(leggi(QStringLiteral("/googlemaps/googlevelin.htm?txtE=%3Cb%3E&txtN=2")).stato, 400);
    EXPECT_EQ(invia(modulo("'1','2'")).stato, 200) << "still serving";
}

TEST_F(ServerMappaWebTest, SoloLeDuePagineEIFileDellaMappa)
{
    struct Caso {
        const char* nome;
        QByteArray metodo;
        QString percorso;
        int stato;
    };
    const Caso casi[] = {
        {"unknown page", "GET", QStringLiteral("/altro.htm"), 404},
        {"root", "GET", QStringLiteral("/"), 404},
        {"map page by GET", "GET", QStringLiteral("/googlemaps/googlevelinallpoint.asp"), 404},
        {"single point by POST", "POST", QStringLiteral("/googlemaps/googlevelin.htm?txtE=1&txtN=2"), 404},
        {"PUT", "PUT", QStringLiteral("/googlemaps/googlevelinallpoint.asp"), 404},
        {"DELETE", "DELETE", QStringLiteral("/googlemaps/googlevelin.htm"), 404},
        {"file outside the list", "GET", QStringLiteral("/googlemaps/segreto.txt"), 404},
        {"climbing out", "GET", QStringLiteral("/googlemaps/leaflet/../segreto.txt"), 404},
        {"missing outlines", "GET", QStringLiteral("/googlemaps/paesi.geojson"), 404},
        {"Leaflet", "GET", QStringLiteral("/googlemaps/leaflet/leaflet.js"), 200},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QNetworkRequest richiesta(indirizzo(c.percorso));
        const Risposta r = attendi(rete_.sendCustomRequest(richiesta, c.metodo, QByteArray("x")));
        EXPECT_EQ(r.stato, c.stato);
    }
    EXPECT_EQ(leggi(QStringLiteral("/googlemaps/leaflet/leaflet.js")).corpo, "window.L = {};");
}

TEST_F(ServerMappaWebTest, CorpoTroppoGrandeRifiutatoSenzaLeggerlo)
{
    // Declared over the limit: answered from the head, the body never sent.
    const QByteArray dichiarato = grezza("POST /googlemaps/googlevelinallpoint.asp HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                         "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: "
                                         + QByteArray::number(PuntiRicevuti::limiteCorpo + 1) + "\r\n\r\n");
    EXPECT_TRUE(dichiarato.startsWith("HTTP/1.1 413 ")) << dichiarato.left(200).toStdString();

    // Sent for real: the answer comes while the client is still sending.
    const QByteArray inviato = grezza("POST /googlemaps/googlevelinallpoint.asp HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                      "Content-Length: 1000000000\r\n\r\ntxtArea=",
                                      PuntiRicevuti::limiteCorpo * 2);
    EXPECT_TRUE(inviato.startsWith("HTTP/1.1 413 ")) << inviato.left(200).toStdString();

    const QByteArray aPezzi = grezza("POST /googlemaps/googlevelinallpoint.asp HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                     "Transfer-Encoding: chunked\r\n\r\n5\r\nabcde\r\n0\r\n\r\n");
    EXPECT_TRUE(aPezzi.startsWith("HTTP/1.1 411 ")) << aPezzi.left(200).toStdString();

    const QByteArray testaInfinita = grezza("GET /googlemaps/googlevelin.htm HTTP/1.1\r\nX: " + QByteArray(40000, 'a'));
    EXPECT_TRUE(testaInfinita.startsWith("HTTP/1.1 431 ")) << testaInfinita.left(200).toStdString();

    EXPECT_EQ(invia(modulo("'1','2'")).stato, 200) << "still serving";
}

TEST_F(ServerMappaWebTest, RichiesteInFilaSullaStessaConnessione)
{
    const QByteArray corpo = modulo("'1','2','3','4'");
    const QByteArray post = "POST /googlemaps/googlevelinallpoint.asp HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: "
                            + QByteArray::number(corpo.size()) + "\r\n\r\n" + corpo;
    const QByteArray risposte = grezza(post + post);
    EXPECT_EQ(risposte.count("HTTP/1.1 200 "), 2) << risposte.left(300).toStdString();
}

TEST(ServerMappaWeb, IlHostImpostatoSostituisceIlServerProprio)
{
    Impostazioni::scrivi(QStringLiteral("Settings"), QStringLiteral("WebMapHost"), QStringLiteral("velin.example.org"));
    EXPECT_EQ(ServerMappaWeb::hostPagine(), "velin.example.org");
    Impostazioni::scrivi(QStringLiteral("Settings"), QStringLiteral("WebMapHost"), QString());
    const QString proprio = ServerMappaWeb::hostPagine();
    EXPECT_TRUE(proprio.startsWith("127.0.0.1:")) << proprio.toStdString();
    EXPECT_EQ(ServerMappaWeb::hostPagine(), proprio) << "started once, then reused";
}
