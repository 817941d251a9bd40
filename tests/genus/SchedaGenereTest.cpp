#include "genus/SchedaGenere.h"

#include <gtest/gtest.h>

using namespace SchedaGenere;

namespace {

QString spazi(int n) { return QString(n, QLatin1Char(' ')); }

struct CasoRiga {
    const char* genere;
    const char* specie;
    const char* parentesi;
    QString attesa;
};

}  // namespace

TEST(SchedaGenere, RigheDellaChecklist)
{
    const QString acuticornis = QStringLiteral("acuticornis") + spazi(19);
    const CasoRiga casi[] = {
        // Shorter than 7 characters: only 15 spaces follow the name.
        {"Acemya", "acuticornis", "Y", "Acemya" + spazi(15) + "  " + acuticornis + " (Rondani  1861)"},
        {"Acemya", "acuticornis", "", "Acemya" + spazi(15) + "  " + acuticornis + " Rondani  1861"},
        // Only an upper-case Y asks for parentheses.
        {"Acemya", "acuticornis", "y", "Acemya" + spazi(15) + "  " + acuticornis + " Rondani  1861"},
        {"Tachina", "fera", "N", "Tachina" + spazi(15) + "  fera" + spazi(26) + " Rondani  1861"},
        // Names longer than their columns are cut.
        {"Pseudoperichaetamyiopsis", "abcdefghijklmnopqrstuvwxyzabcdefgh", "Y",
         "Pseudoperichaetamyiops  abcdefghijklmnopqrstuvwxyzabcd (Rondani  1861)"},
    };
    for (const CasoRiga& c : casi) {
        EXPECT_EQ(rigaSpecie(c.genere, c.specie, "Rondani", " 1861 ", c.parentesi), c.attesa)
            << c.genere << " " << c.parentesi;
    }
    EXPECT_EQ(rigaSpecie("Acemya", "acuticornis", "Rondani", "1861", "").left(21), "Acemya" + spazi(15));
}

TEST(SchedaGenere, PrimaParola)
{
    EXPECT_EQ(primaParola("Acemya *"), "Acemya");
    EXPECT_EQ(primaParola("Tachina"), "Tachina");
    EXPECT_EQ(primaParola("Mesnil, 1975: 1102"), "Mesnil,");
    EXPECT_EQ(primaParola(" Herting 1984"), "");
    EXPECT_EQ(primaParola(""), "");
}

TEST(SchedaGenere, RiferimentiSeparatiDaPuntoEVirgolaESpazio)
{
    EXPECT_EQ(vociRiferimenti("Herting, 1984; Mesnil, 1975; Tschorsnig & Herting, 1994"),
              QStringList({"Herting, 1984", "Mesnil, 1975", "Tschorsnig & Herting, 1994"}));
    EXPECT_EQ(vociRiferimenti("Herting, 1984;Mesnil, 1975"), QStringList({"Herting, 1984;Mesnil, 1975"}));
    EXPECT_EQ(vociRiferimenti("Herting, 1984; "), QStringList({"Herting, 1984", ""}));
    EXPECT_TRUE(vociRiferimenti("").isEmpty());
}

TEST(SchedaGenere, LunghezzaDelCorpo)
{
    EXPECT_EQ(testoDimensioni("6", "12"), "body length: 6-12mm");
    EXPECT_EQ(testoDimensioni("", "12"), "body length: -12mm");
    EXPECT_EQ(testoDimensioni("6", ""), "body length: 6-mm");
}

TEST(SchedaGenere, OrdineDiUnaListaOrdinata)
{
    QStringList righe{"Mesnil, 1975 b", "herting, 1984 z", "Mesnil, 1975 a", "Herting, 1984 c"};
    ordinaComeElenco(righe);
    EXPECT_EQ(righe, QStringList({"Herting, 1984 c", "herting, 1984 z", "Mesnil, 1975 a", "Mesnil, 1975 b"}));
}
