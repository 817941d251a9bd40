#include "records/FormatoRecord.h"

#include <gtest/gtest.h>

using namespace FormatoRecord;

namespace {

const QVariant nullo;
QVariant t(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TEST(FormatoRecord, DataInizio)
{
    const struct {
        const char* caso;
        QVariant gg, mm, aaaa;
        const char* attesa;
    } casi[] = {
        {"day Null", nullo, t("7"), t("1998"), "00/00/0000"},
        {"day Null, nothing else", nullo, nullo, nullo, "00/00/0000"},
        {"month empty: year alone", t("3"), t(""), t("1998"), "1998"},
        {"month Null reads empty", t("3"), nullo, t("1998"), "1998"},
        {"short year padded", t("3"), t(""), t("98"), "0098"},
        {"year empty", t("3"), t("5"), t(""), "0000"},
        {"day and month padded", t("3"), t("5"), t("1998"), "03/05/1998"},
        {"two digits kept", t("28"), t("12"), t("2003"), "28/12/2003"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(dataInizio(c.gg, c.mm, c.aaaa), QString::fromUtf8(c.attesa));
    }
}

TEST(FormatoRecord, ValoriAssenti)
{
    EXPECT_EQ(provincia(nullo), " dato assente");
    EXPECT_EQ(provincia(t("")), "");
    EXPECT_EQ(provincia(t("FI")), "FI");
    EXPECT_EQ(testoOAssente(nullo), " dato assente ");
    EXPECT_EQ(testoOAssente(t("")), " dato assente ");
    EXPECT_EQ(testoOAssente(t("Vallombrosa")), "Vallombrosa ");
    // The collecting method is missing only when Null.
    EXPECT_EQ(testoOAssenteSeNullo(nullo), " dato assente ");
    EXPECT_EQ(testoOAssenteSeNullo(t("")), " ");
    EXPECT_EQ(testoOAssenteSeNullo(t("Malaise")), "Malaise ");
}

TEST(FormatoRecord, Posizione)
{
    EXPECT_EQ(posizioneUtm(t("32T"), 423558, 4859941), "32T E 423558 N 4859941");
    EXPECT_EQ(posizioneUtm(t("32T"), nullo, 4859941), " dato assente ");
    EXPECT_EQ(posizioneUtm(t("32T"), t(""), 4859941), " dato assente ");
    EXPECT_EQ(posizioneUtm(t("32T"), t("NULL"), t("NULL")), "32T E NULL N NULL");

    const struct {
        const char* fuso;
        const char* attesa;
    } zone[] = {{"32T", "32 T"}, {" 33S ", "33 S"}, {"3T", "3T T"}, {"", ""}, {"NULL", "NU L"}};
    for (const auto& z : zone)
        EXPECT_EQ(zonaConSpazio(QString::fromUtf8(z.fuso).trimmed()), QString::fromUtf8(z.attesa)) << z.fuso;

    EXPECT_TRUE(posizioneAssente(nullo));
    EXPECT_TRUE(posizioneAssente(t(" ")));
    EXPECT_TRUE(posizioneAssente(t("NULL")));
    EXPECT_FALSE(posizioneAssente(0));

    const PartiPosizione p = dividiPosizione("32T E 423558 N 4859941");
    EXPECT_EQ(p.zona, "32T");
    EXPECT_EQ(p.est, "423558");
    EXPECT_EQ(p.nord, "4859941");
    EXPECT_TRUE(dividiPosizione(" dato assente ").est.isEmpty());
}
