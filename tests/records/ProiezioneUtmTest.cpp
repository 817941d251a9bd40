#include "ProiezioneUtm.h"
#include "UtmInversa.h"

#include <gtest/gtest.h>

using namespace DatiCampione;

// The conversion window's own example: 43°53'19" N, 8°02'54" E on WGS-84.
TEST(ProiezioneUtm, EsempioNoto)
{
    const PosizioneUtm p = utmDaGeografiche(43.88861083984375, 8.048333168029785);
    EXPECT_EQ(p.fuso(), "32T");
    EXPECT_NEAR(p.est, 423558.215, 0.01);
    EXPECT_NEAR(p.nord, 4859941.341, 0.01);
}

TEST(ProiezioneUtm, ZoneEFasce)
{
    struct Caso {
        double lat, lon;
        const char* fuso;
    };
    const Caso casi[] = {
        {45.07, 7.69, "32T"},   // Turin
        {41.90, 12.50, "33T"},  // Rome
        {40.35, 18.17, "34T"},  // Lecce, east of 18°
        {38.12, 13.36, "33S"},  // Palermo, south of 40°
        {39.22, 9.12, "32S"},   // Cagliari
        {60.0, 5.0, "32V"},     // widened zone off south-west Norway
        {75.0, 10.0, "33X"},    // Svalbard
        {-33.9, 18.4, "34H"},
        {37.2, -3.6, "30S"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(utmDaGeografiche(c.lat, c.lon).fuso(), c.fuso) << c.lat << " " << c.lon;
}

TEST(ProiezioneUtm, AndataERitorno)
{
    const Geografiche noto = geograficheDaUtm(32, false, 500000, 4800000);
    EXPECT_NEAR(noto.latitudine, 43.3528554, 1e-7);
    EXPECT_DOUBLE_EQ(noto.longitudine, 9.0);

    for (const auto& [lat, lon] : {std::pair{46.5, 11.35}, {36.93, 14.73}, {40.35, 18.17}, {-33.9, 18.4}}) {
        const PosizioneUtm p = utmDaGeografiche(lat, lon);
        const Geografiche g = geograficheDaUtm(p.zona, p.fascia < u'N', p.est, p.nord);
        EXPECT_NEAR(g.latitudine, lat, 1e-7);
        EXPECT_NEAR(g.longitudine, lon, 1e-7);
    }
    EXPECT_GT(utmDaGeografiche(-33.9, 18.4).nord, 6000000.0);
}
