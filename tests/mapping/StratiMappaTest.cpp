#include "MappeDiProva.h"

#include "mapping/gis/DisegnoMappa.h"
#include "mapping/gis/StratiMappa.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Strati : public ::testing::Test {
protected:
    QString file(const char* nome) const { return cartella.filePath(QString::fromUtf8(nome)); }
    QTemporaryDir cartella;
};

}  // namespace

TEST_F(Strati, LeggeGeoTiffEShapeConLaLoroEstensione)
{
    MappeDiProva::scriviGeoTiff(file("italia.tif"), QRectF(6, 36, 13, 11), Qt::red);
    MappeDiProva::scriviShape(file("quadrato.shp"), QRectF(-10, -5, 20, 10));

    const auto raster = CaricaStrato::leggi("GEOTIFF", file("italia.tif"));
    EXPECT_TRUE(raster->raster());
    EXPECT_NEAR(raster->estensione.left(), 6, 1e-9);
    EXPECT_NEAR(raster->estensione.bottom(), 47, 1e-9);
    EXPECT_EQ(raster->immagine.pixelColor(0, 0), QColor(Qt::red));

    const auto vettori = CaricaStrato::leggi("shape", file("quadrato.shp"));
    EXPECT_FALSE(vettori->raster());
    EXPECT_EQ(vettori->estensione, QRectF(-10, -5, 20, 10));
}

TEST_F(Strati, FileMancanteOGuastoNominaIlFile)
{
    QFile guasto(file("guasto.tif"));
    ASSERT_TRUE(guasto.open(QIODevice::WriteOnly));
    guasto.write("II*\0 not really a picture");
    guasto.close();
    const struct {
        const char* formato;
        const char* nome;
    } casi[] = {{"GEOTIFF", "manca.tif"}, {"Shape", "manca.shp"}, {"GEOTIFF", "guasto.tif"}, {"Shape", "guasto.tif"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        try {
            CaricaStrato::leggi(c.formato, file(c.nome));
            ADD_FAILURE() << "no error";
        } catch (const ErroreStrato& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(c.nome)) << e.what();
        }
    }
}

TEST_F(Strati, PiuFileSottoUnNomeAccesiESpentiInsieme)
{
    StratiMappa strati;
    for (const char* nome : {"a.tif", "b.tif"})
        MappeDiProva::scriviGeoTiff(file(nome), QRectF(0, 0, 10, 10), Qt::green);
    strati.aggiungiStrato("GEOTIFF", file("a.tif"), "EUROPA");
    strati.aggiungiStrato("GEOTIFF", file("b.tif"), "EUROPA");
    EXPECT_THROW(strati.aggiungiStrato("GEOTIFF", file("c.tif"), "EUROPA"), ErroreStrato);
    EXPECT_EQ(strati.strati().size(), 1u);
    EXPECT_EQ(strati.fileDelloStrato("EUROPA"), QStringList({file("a.tif"), file("b.tif")}));

    EXPECT_TRUE(strati.attivaStrato("EUROPA", false));
    EXPECT_FALSE(strati.visibile("EUROPA"));
    EXPECT_FALSE(strati.attivaStrato("ALTRO", true));
    // Switched on again, the files are added again under the same name.
    strati.aggiungiStrato("GEOTIFF", file("a.tif"), "EUROPA");
    EXPECT_TRUE(strati.visibile("EUROPA"));
    EXPECT_EQ(strati.fileDelloStrato("EUROPA").size(), 3);
}

TEST_F(Strati, SimboliInseritiECancellatiPerNome)
{
    StratiMappa strati;
    strati.impostaColore(5);
    strati.inserisciSimbolo("pallino", 9, 43.35);
    strati.impostaColore(1);
    strati.inserisciSimbolo("pallino", 10, 44);
    strati.inserisciSimbolo("croce", 11, 45);
    ASSERT_EQ(strati.simboli().size(), 3u);
    EXPECT_EQ(strati.simboli()[0].colore, 5);
    EXPECT_EQ(strati.simboli()[1].colore, 1);
    strati.cancellaSimboli("pallino");
    ASSERT_EQ(strati.simboli().size(), 1u);
    EXPECT_EQ(strati.simboli()[0].nome, "croce");
}

TEST_F(Strati, DisegnoAlPostoGiusto)
{
    // A red raster on the eastern half of the world, a blue point in the west.
    StratiMappa strati;
    MappeDiProva::scriviGeoTiff(file("est.tif"), QRectF(0, -90, 180, 180), Qt::red);
    strati.aggiungiStrato("GEOTIFF", file("est.tif"), "EST");
    strati.impostaColore(5);
    strati.inserisciSimbolo("pallino", -90, 0);

    QImage tela(360, 180, QImage::Format_RGB32);
    tela.fill(Qt::white);
    QPainter p(&tela);
    DisegnoMappa::disegnaStrati(p, strati, QRectF(-180, -90, 360, 180), QRectF(tela.rect()));
    SimboliDisegnati simboli;
    simboli.disegna(p, strati, QRectF(-180, -90, 360, 180), QRectF(tela.rect()), 9);
    p.end();
    EXPECT_EQ(tela.pixelColor(270, 90), QColor(Qt::red));
    EXPECT_EQ(tela.pixelColor(45, 90), QColor(Qt::white));
    EXPECT_EQ(tela.pixelColor(90, 90), QColor(0, 0, 255));
}
