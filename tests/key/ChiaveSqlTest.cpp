#include "GeneriDiProva.h"
#include "key/Catalogo.h"
#include "key/ChiaveSql.h"
#include "key/FiltroOspiti.h"
#include "key/RisultatoChiave.h"
#include "key/Sottofamiglie.h"

#include <gtest/gtest.h>

namespace {

const QString Base = QStringLiteral("SELECT n,genere,notiz,anzahl,distri FROM test where genere<>'' ");

}  // namespace

TEST(ChiaveSql, FrammentiDegliStatiEDelleSottofamiglie)
{
    const ChiaveSql::Frammenti f = ChiaveSql::costruisciFrammenti();
    EXPECT_EQ(f[1], " Or([eye] like '*a*')");
    EXPECT_EQ(f[2], " Or([eye] like '*b*')");
    EXPECT_EQ(f[13], " Or([fronm] like '*i*')");
    EXPECT_EQ(f[14], " Or([fronf] like '*a*')");
    EXPECT_EQ(f[374], " Or([metall] like '*b*')");
    EXPECT_EQ(f[376], " Or([subfam] like '*o*')");
    EXPECT_EQ(f[377], " Or([subfam] like '*T*')");
    EXPECT_EQ(f[378], " Or([subfam] like '*P*')");
    EXPECT_EQ(f[379], " Or([subfam] like '*D*')");
    for (int vuoto : {0, 375, 380})
        EXPECT_TRUE(f[vuoto].isEmpty()) << vuoto;
    EXPECT_EQ(ChiaveSql::tokenColonna(f[1]), "[eye] ");
    EXPECT_EQ(ChiaveSql::tokenColonna(f[272]), "[r45] ");
    EXPECT_EQ(ChiaveSql::tokenColonna(f[270]), "[r45singl] ");
}

TEST(ChiaveSql, TestiInviatiAlDatabase)
{
    struct Caso {
        std::vector<int> stati;
        QString ospiti;
        QString sottofamiglia;
        QString atteso;
    };
    const std::vector<Caso> casi{
        {{}, {}, " ", Base + "  order by genere"},
        {{5}, {}, " ", Base + " And(([fronm] like '%a%'))  order by genere"},
        {{1, 2, 3}, {}, " ",
         "SELECT n,genere,notiz,anzahl,distri FROM test where genere<>''  And(([eye] like '%a%') Or([eye] like "
         "'%b%'))And(([ocelli] like '%a%'))  order by genere"},
        // Host fragment (wildcards converted with the criteria) and subfamily after it.
        {{1}, FiltroOspiti::frammento(gruppi({0, 8}), true), " And (([subfam] like '%o%'))",
         Base + " And(([eye] like '%a%')) And(([ospiti] like 'z')  Or([ospiti] like '%a%') Or([ospiti] like "
                "'%i%')) And (([subfam] like '%o%')) order by genere"},
        {{}, FiltroOspiti::frammento(gruppi({}), false), " ", Base + " And(([ospiti] = '-') )  order by genere"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.atteso.toStdString());
        EXPECT_EQ(ChiaveSql::sql(c.stati, c.ospiti, c.sottofamiglia), c.atteso);
    }
}

TEST(ChiaveSql, OgniCarattereToccatoHaLaSuaAnd)
{
    // One state of every character, and a second state of the last one: all 98
    // characters are joined by And, the parentheses balance.
    std::vector<int> stati;
    for (const Catalogo::Carattere& c : Catalogo::caratteri())
        stati.push_back(c.primoStato);
    stati.push_back(374);

    const QString crit = ChiaveSql::criteri(stati);
    EXPECT_TRUE(crit.startsWith(" And(([eye] like '*a*')"));
    EXPECT_EQ(crit.count(")And(("), 97);
    EXPECT_EQ(crit.count(" Or("), 1);
    EXPECT_TRUE(crit.endsWith(")And(([metall] like '*a*') Or([metall] like '*b*'))"));
    EXPECT_EQ(crit.count('('), crit.count(')'));
}

TEST(FiltroOspiti, FrammentiDelleScelte)
{
    EXPECT_EQ(FiltroOspiti::frammento(gruppi({0, 8}), true),
              " And(([ospiti] like 'z')  Or([ospiti] like '*a*') Or([ospiti] like '*i*'))");
    EXPECT_EQ(FiltroOspiti::frammento(gruppi({13}), false), " And(([ospiti] = '-')  Or([ospiti] like '*p*'))");
    EXPECT_EQ(FiltroOspiti::frammento(gruppi({}), true), " And(([ospiti] like 'z') )");
    // j and k are not used: the tenth group is l.
    EXPECT_EQ(FiltroOspiti::gruppi()[9].lettera, 'l');
    EXPECT_STREQ(FiltroOspiti::gruppi()[0].didascalia, "Lepidoptera ");
}

TEST(Sottofamiglie, IlPrimoPulsanteInGrassettoNellOrdineDelFiltro)
{
    using A = std::array<bool, 4>;
    EXPECT_EQ(Sottofamiglie::filtro(A{}), " ");
    EXPECT_EQ(Sottofamiglie::filtro(A{false, false, false, true}), " And (([subfam] like '%D%'))");
    EXPECT_EQ(Sottofamiglie::filtro(A{false, true, true, false}), " And (([subfam] like '%T%'))");
    EXPECT_EQ(Sottofamiglie::filtro(A{true, true, true, true}), " And (([subfam] like '%o%'))");
    EXPECT_EQ(Sottofamiglie::indiceDi("btnPhasiinae"), 2);
    EXPECT_EQ(Sottofamiglie::indiceDi("btnOspiti"), -1);
}

TEST(RisultatoChiave, RigaDelConteggio)
{
    EXPECT_EQ(RisultatoChiave::rigaConteggio(0), "terminal taxa  " + QString(122, ' ') + " selected: 0");
    EXPECT_TRUE(RisultatoChiave::rigaConteggio(123).endsWith(" selected: 123"));
}
