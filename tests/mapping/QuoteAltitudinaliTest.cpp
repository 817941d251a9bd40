#include "base/Globali.h"
#include "mapping/DisegnoQuote.h"
#include "mapping/QuoteAltitudinali.h"
#include "support/ProgrammaDiProva.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using QuoteAltitudinali::Conteggi;

QString record(const char* genere, const char* specie, const char* da, const char* a)
{
    return QStringLiteral("INSERT INTO dbFaunistico (genere, specie, [quota m], [aquota m]) VALUES ('%1', '%2', %3, %4)")
        .arg(QString::fromUtf8(genere).replace(u'\'', QStringLiteral("''")), QString::fromUtf8(specie),
             QString::fromLatin1(da), QString::fromLatin1(a));
}

Conteggi classi(std::initializer_list<std::pair<int, int>> valori)
{
    Conteggi c{};
    for (auto [quota, n] : valori)
        c[quota / 100 - 1] = n;
    return c;
}

QImage disegno(const Conteggi& conteggi)
{
    QImage immagine(DisegnoQuote::Dimensione, QImage::Format_RGB32);
    immagine.fill(Qt::white);
    QPainter pittore(&immagine);
    DisegnoQuote::disegna(pittore, conteggi);
    return immagine;
}

bool blu(const QImage& immagine, int x, int y) { return immagine.pixel(x, y) == qRgb(0, 0, 255); }

// Blue text is smoothed: its pixels are bluish rather than pure blue.
bool bluastro(const QImage& immagine, int x, int y)
{
    const QColor c = immagine.pixelColor(x, y);
    return c.blue() > 150 && c.red() < 120 && c.green() < 120;
}

int bluNellaRiga(const QImage& immagine, int y, int da, int a, bool (*colore)(const QImage&, int, int) = blu)
{
    int n = 0;
    for (int x = da; x < a; ++x)
        n += colore(immagine, x, y);
    return n;
}

}  // namespace

TEST(QuoteAltitudinali, ConteggiConUnaIstruzioneComeConUnaPerClasse)
{
    ProgrammaDiProva programma;
    programma.preparaDatiPredefiniti({
        record("Acemya", "acuticornis", "800", "1200"),
        record("Acemya", "acuticornis", "1500", "1500"),
        record("Acemya", "acuticornis", "1500", "1500"),
        record("Acemya", "rufitibia", "50", "150"),
        record("Acemya", "rufitibia", "4950", "6000"),
        record("Acemya", "rufitibia", "1210", "1290"),  // between two classes: none
        record("Acemya", "rufitibia", "NULL", "900"),
        record("Acemya", "rufitibia", "300", "NULL"),
        record("Acemya", "rufitibia", "700", "''"),  // text sorts above every number
        record("D'Aguilaria", "prova", "100", "200"),
    });
    const Conteggi acuticornis = classi({{800, 1}, {900, 1}, {1000, 1}, {1100, 1}, {1200, 1}, {1500, 2}});
    Conteggi rufitibia = classi({{100, 1}, {5000, 1}});
    for (int q = 700; q <= 5000; q += 100)
        ++rufitibia[q / 100 - 1];
    Conteggi genere{};
    for (int i = 0; i < QuoteAltitudinali::NumeroClassi; ++i)
        genere[i] = acuticornis[i] + rufitibia[i];

    const struct {
        const char* genere;
        const char* specie;
        Conteggi attesi;
    } casi[] = {
        {"Acemya", "acuticornis", acuticornis},
        {"Acemya", "rufitibia", rufitibia},
        {"Acemya", "all species", genere},
        {"D'Aguilaria", "all species", classi({{100, 1}, {200, 1}})},
        {"Nessuno", "all species", classi({})},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.genere << " " << c.specie);
        const QString g = QString::fromUtf8(c.genere), s = QString::fromUtf8(c.specie);
        const Conteggi perClasse = QuoteAltitudinali::conteggiPerClasse(glb().StrConnessione, g, s);
        EXPECT_EQ(QuoteAltitudinali::conteggi(glb().StrConnessione, g, s), perClasse);
        EXPECT_EQ(perClasse, c.attesi);
    }
}

TEST(QuoteAltitudinali, IstruzioneDiUnaClasse)
{
    EXPECT_EQ(QuoteAltitudinali::istruzioneClasse(QStringLiteral("Acemya"), QStringLiteral("all species"), 800),
              QStringLiteral("SELECT count(*) AS numero From dbFaunistico WHERE genere='Acemya' and "
                             "(dbfaunistico.[quota m]<=800 and dbfaunistico.[aquota m]>=800);"));
    EXPECT_EQ(QuoteAltitudinali::istruzioneClasse(QStringLiteral("Acemya"), QStringLiteral("acuticornis"), 1500),
              QStringLiteral("SELECT count(*) AS numero From dbFaunistico WHERE genere='Acemya' and "
                             "specie='acuticornis' and (dbfaunistico.[quota m]<=1500 and "
                             "dbfaunistico.[aquota m]>=1500);"));
}

TEST(QuoteAltitudinali, MassimoEScala)
{
    Conteggi c = classi({{4000, 3}, {4100, 9}});
    EXPECT_EQ(QuoteAltitudinali::massimo(c), 3);  // classes above 4000 m do not set it
    const struct {
        int massimo;
        double scala;
    } casi[] = {{0, 0}, {1, 450}, {2, 225}, {3, 150}, {4, 112}, {12, 38}, {7, 64}, {900, 0.5}, {1000, 0.45}};
    for (const auto& s : casi)
        EXPECT_EQ(DisegnoQuote::scala(s.massimo), s.scala) << s.massimo;
}

TEST(DisegnoQuote, UnRecordDa800A1200)
{
    const QImage img = disegno(classi({{800, 1}, {900, 1}, {1000, 1}, {1100, 1}, {1200, 1}}));
    for (int quota : {800, 900, 1000, 1100, 1200}) {
        SCOPED_TRACE(quota);
        const int y = static_cast<int>(DisegnoQuote::yClasse(quota));
        EXPECT_TRUE(blu(img, 35, y));
        EXPECT_TRUE(blu(img, 490, y));      // thick bar up to x = 491
        EXPECT_FALSE(blu(img, 492, y));     // the label starts with a blank
        EXPECT_TRUE(blu(img, 490, y - 6));  // thin bar above it
        EXPECT_GT(bluNellaRiga(img, y, 492, 580, bluastro), 5);  // its label
    }
    EXPECT_EQ(bluNellaRiga(img, static_cast<int>(DisegnoQuote::yClasse(700)), 35, 480), 0);
    EXPECT_EQ(bluNellaRiga(img, static_cast<int>(DisegnoQuote::yClasse(1300)), 35, 480), 0);
}

TEST(DisegnoQuote, UnRecordA1500Metri)
{
    EXPECT_EQ(DisegnoQuote::yClasse(1500), 270);
    EXPECT_EQ(DisegnoQuote::etichettaBarra(1500, 1), QStringLiteral(" 1500 m / 1 ex."));
    const QImage img = disegno(classi({{1500, 1}}));
    EXPECT_EQ(bluNellaRiga(img, 270, 35, 480), 480 - 35);
    EXPECT_EQ(bluNellaRiga(img, 264, 35, 480), 480 - 35);
    for (int y : {200, 255, 285, 340})
        EXPECT_EQ(bluNellaRiga(img, y, 35, 480), 0) << y;
}

TEST(DisegnoQuote, GrigliaECornice)
{
    const QImage img = disegno(classi({}));
    // No record from 100 to 4000 m: no bar anywhere, not even above 4000 m.
    const QImage soloInAlto = disegno(classi({{4500, 5}}));
    EXPECT_EQ(soloInAlto, img);
    int neri = 0;
    for (int x = 40; x < 590; ++x)
        neri += img.pixel(x, 266) == qRgb(0, 0, 0);
    EXPECT_GT(neri, 350);  // the 1500 m line shows through the hatching
    EXPECT_EQ(img.pixel(315, 50), qRgb(0, 0, 0));     // frame
    EXPECT_EQ(img.pixel(600, 400), qRgb(0, 0, 0));
    int asse = 0;
    for (int y = 60; y < 720; ++y)
        asse += bluNellaRiga(img, y, 31, 34);
    EXPECT_GT(asse, 1000);  // axis, partly under the hatching
    EXPECT_TRUE(img.pixel(640, 20) == qRgb(255, 255, 255));
    int grigi = 0;
    for (int x = 40; x < 590; ++x)
        grigi += img.pixel(x, 300) == qRgb(180, 180, 180);
    EXPECT_GT(grigi, 10);                             // cross-hatching
}

TEST(DisegnoQuote, BarraOltreLaCorniceTagliata)
{
    // One record low down sets the maximum to 1; three above 4000 m would
    // reach x = 1391.
    const QImage img = disegno(classi({{100, 1}, {4500, 3}}));
    const int y = static_cast<int>(DisegnoQuote::yClasse(4500));
    EXPECT_TRUE(blu(img, 598, y));
    EXPECT_EQ(img.pixel(602, y), qRgb(0, 0, 0));  // arrowhead at the frame
    EXPECT_EQ(bluNellaRiga(img, y, 610, 657), 0);
    EXPECT_GT(bluNellaRiga(img, y - 14, 450, 598, bluastro), 5);  // label inside, above the bar
}
