#include "GeneriDiProva.h"
#include "key/ChiaveSql.h"
#include "key/FiltroOspiti.h"
#include "key/RisultatoChiave.h"
#include "key/Sottofamiglie.h"
#include "base/Globali.h"
#include "support/ProgrammaDiProva.h"

#include <gtest/gtest.h>

namespace {

QStringList genera(const std::vector<int>& stati, const QString& ospiti = {}, const QString& sottofamiglia = " ")
{
    return RisultatoChiave::leggiGeneri(glb().StrConnessione, ChiaveSql::sql(stati, ospiti, sottofamiglia));
}

}  // namespace

TEST(InterrogazioneChiave, OrDentroUnCarattereAndTraCaratteri)
{
    ProgrammaDiProva p;
    p.preparaDatiPredefiniti(generiDiProva());

    struct Caso {
        std::vector<int> stati;
        QStringList attesi;
    };
    const std::vector<Caso> casi{
        {{}, {"Alpha", "Beta", "Delta *", "Gamma"}},
        {{1}, {"Alpha", "Gamma"}},                      // "ab" matches a tick on a ...
        {{2}, {"Beta", "Delta *", "Gamma"}},            // ... and a tick on b
        {{1, 2}, {"Alpha", "Beta", "Delta *", "Gamma"}},
        {{1, 3}, {"Alpha", "Gamma"}},
        {{2, 3}, {"Delta *", "Gamma"}},
        {{2, 4}, {"Beta"}},
        {{2, 3, 172}, {"Gamma"}},
        {{1, 4}, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::PrintToString(c.stati));
        EXPECT_EQ(genera(c.stati), c.attesi);
    }
}

TEST(InterrogazioneChiave, FiltriDiSottofamigliaEOspiti)
{
    ProgrammaDiProva p;
    p.preparaDatiPredefiniti(generiDiProva());
    const auto sottofamiglia = [](int i) {
        std::array<bool, 4> grassetti{};
        grassetti[i] = true;
        return Sottofamiglie::filtro(grassetti);
    };

    EXPECT_EQ(genera({}, {}, sottofamiglia(0)), QStringList{"Alpha"});
    EXPECT_EQ(genera({2}, {}, sottofamiglia(1)), QStringList{"Beta"});
    EXPECT_EQ(genera({3}, {}, sottofamiglia(3)), QStringList{"Delta *"});

    // Lepidoptera and Dermaptera with "ONLY KNOWN"; without it the genera with
    // no known host join; with no group only the base is left.
    EXPECT_EQ(genera({}, FiltroOspiti::frammento(gruppi({0, 8}), true)), (QStringList{"Alpha", "Delta *", "Gamma"}));
    EXPECT_EQ(genera({}, FiltroOspiti::frammento(gruppi({0}), false)), (QStringList{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(genera({}, FiltroOspiti::frammento(gruppi({}), false)), QStringList{"Beta"});
    EXPECT_EQ(genera({}, FiltroOspiti::frammento(gruppi({}), true)), QStringList{});
    EXPECT_EQ(genera({3}, FiltroOspiti::frammento(gruppi({8}), true), sottofamiglia(2)), QStringList{"Gamma"});
}
