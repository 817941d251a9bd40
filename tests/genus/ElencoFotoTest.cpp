#include "genus/ElencoFoto.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ElencoFoto;

namespace {

QStringList voci(const QList<Foto>& foto)
{
    QStringList v;
    for (const Foto& f : foto)
        v << f.voce;
    return v;
}

}  // namespace

TEST(ElencoFoto, LaCartellaElencaLeImmaginiInOrdineAlfabetico)
{
    QTemporaryDir cartella;
    for (const char* nome : {"b.JPG", "a.jpg", "C.gif", "d.txt", "e.jpeg", "f.BMP", "g.png"}) {
        QFile f(cartella.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(cartella.path()).mkdir("h.jpg"));
    EXPECT_EQ(fileCartella(cartella.path()), QStringList({"a.jpg", "b.JPG", "C.gif", "e.jpeg", "f.BMP"}));
    EXPECT_TRUE(fileCartella(cartella.filePath("assente")).isEmpty());
}

TEST(ElencoFoto, FotoDellaSpecieSenzaRiguardoAlleMaiuscole)
{
    const QStringList file{
        "Acemya acuticornis_ala.jpg",
        "acemya pyrrhocera_capo.jpg",
        "ACEMYA PYRRHOCERA_ANTENNA.JPG",
        "Acemya Pyrrhocera_scuto (bande nere).jpg",
        "acemya pyrrhoceraria_capo.jpg",
        "acemya pyrrhocera.jpg",
        "xacemya pyrrhocera_capo.jpg",
    };
    const QList<Foto> foto = fotoDellaSpecie(file, "Acemya pyrrhocera");
    EXPECT_EQ(voci(foto), QStringList({"capo", "ANTENNA", "scuto (bande nere)"}));
    ASSERT_EQ(foto.size(), 3);
    EXPECT_EQ(foto[1].file, "ACEMYA PYRRHOCERA_ANTENNA.JPG");
    EXPECT_EQ(voci(fotoDellaSpecie(file, "acemya acuticornis")), QStringList({"ala"}));
    EXPECT_TRUE(fotoDellaSpecie(file, "Tachina fera").isEmpty());
}

TEST(ElencoFoto, PassiAvantiEIndietro)
{
    const struct {
        int contatore;
        int totale;
        int avanti;
        int indietro;
    } casi[] = {
        {1, 3, 2, 1},  // from the first photograph "<<" stays on it
        {2, 3, 3, 1},
        {3, 3, 1, 2},  // ">>" wraps from the last to the first
        {1, 0, 1, 1},
        {5, 3, 1, 1},  // a counter beyond the photographs starts again at 1
        {0, 3, 1, 1},
        {1, 1, 1, 1},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(avanti(c.contatore, c.totale), c.avanti) << c.contatore << "/" << c.totale;
        EXPECT_EQ(indietro(c.contatore, c.totale), c.indietro) << c.contatore << "/" << c.totale;
    }
}
