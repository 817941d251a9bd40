#include "genus/FigureFoto.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace FigureFoto;

TEST(FigureFoto, LeRigheFisseDellElenco)
{
    const struct {
        int figura;
        const char* file;
    } righe[] = {
        {1, "billaea adelpha_antenna.jpg"},
        {2, "billaea adelpha_scuto (bande nere).jpg"},
        {3, "billaea adelpha_tibia posteriore dx (F).jpg"},
        {4, "billaea biserialis_addome (latero-ventrale).jpg"},
        {5, "billaea biserialis_antenna.jpg"},
        {54, "zeuxia aberrans_antenna.jpg"},
        {55, "zeuxia aberrans_antenna.jpg"},
        {194, "staurochaeta albocingulata.jpg"},
        {331, "gonia distinguenda_capoM2.JPG"},
        {671, "gymnosoma clavatum_cerci (F).jpg"},
        {672, "gymnosoma rotundatum_cerci (F).jpg"},
        {673, "gymnosoma desertorum_sincerco (M).jpg"},
    };
    ASSERT_EQ(tabella().size(), NumeroFigure);
    for (const auto& r : righe) {
        SCOPED_TRACE(r.figura);
        EXPECT_EQ(fileDellaFigura(r.figura), QString::fromUtf8(r.file));
    }
    for (int fuori : {0, -1, 674, 100000})
        EXPECT_FALSE(fileDellaFigura(fuori)) << fuori;
}

// Every other figure names a photograph as the repertoire does: genus, blank,
// epithet, underscore, part, extension.
TEST(FigureFoto, GliAltriNomiSeguonoLaRegolaDeiNomi)
{
    const QStringList figure = tabella();
    for (int i = 0; i < figure.size(); ++i) {
        if (i + 1 == 194)
            continue;
        const QString& f = figure[i];
        SCOPED_TRACE(f.toStdString());
        const int trattino = f.indexOf(QLatin1Char('_'));
        ASSERT_GT(trattino, 0);
        EXPECT_EQ(f.left(trattino).count(QLatin1Char(' ')), 1);
        EXPECT_TRUE(f.endsWith(QLatin1String(".jpg")) || f.endsWith(QLatin1String(".JPG")));
        EXPECT_GT(f.size() - trattino - 1, 4) << "a part name";
    }
}

TEST(FigureFoto, UnElencoGuastoNominaLaRiga)
{
    EXPECT_EQ(leggiTabella("# comment\n1\ta_b.jpg\n\n2\tc d_e (F).jpg\n"), QStringList({"a_b.jpg", "c d_e (F).jpg"}));
    for (const char* guasto : {"1\ta.jpg\n3\tb.jpg\n", "1 a.jpg\n", "x\ta.jpg\n"}) {
        SCOPED_TRACE(guasto);
        EXPECT_THROW(leggiTabella(QString::fromUtf8(guasto)), std::runtime_error);
    }
}

TEST(FigureFoto, NumeroScrittoNellaCasella)
{
    const struct {
        const char* testo;
        std::optional<int> numero;
    } casi[] = {
        {"2", 2}, {" 12 ", 12}, {"0", 0}, {"-3", -3}, {"674", 674}, {"", std::nullopt},
        {"abc", std::nullopt}, {"2a", std::nullopt}, {"2.5", std::nullopt}, {"99999999999", std::nullopt},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(numeroFigura(QString::fromUtf8(c.testo)), c.numero);
    }
}
