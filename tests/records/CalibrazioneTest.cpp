#include "Calibrazione.h"

#include <gtest/gtest.h>

using namespace Calibrazione;

TEST(Calibrazione, RitrovaUnaTrasformazioneNota)
{
    Trasformazione nota;
    nota.proiezione = Proiezione::Mercatore;
    nota.a[0] = -150; nota.a[1] = 21; nota.a[2] = 2;
    nota.b[0] = 1300; nota.b[1] = -1; nota.b[2] = -28;
    QList<Punto> punti;
    for (double lon : {7.0, 10.0, 13.5, 16.0})
        for (double lat : {38.0, 41.5, 45.0})
            punti.append({QString(), lon, lat, nota.applica(lon, lat)});
    const Adattamento a = adatta(punti, Proiezione::Mercatore);
    EXPECT_LT(a.scartoQuadraticoMedio, 1e-6);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(a.trasformazione.a[i], nota.a[i], 1e-6);
        EXPECT_NEAR(a.trasformazione.b[i], nota.b[i], 1e-6);
    }
}

TEST(Calibrazione, UnPuntoSbagliatoNonTiraGliAltri)
{
    Trasformazione nota;
    nota.a[1] = 20;
    nota.b[0] = 1000;
    nota.b[2] = -25;
    QList<Punto> punti;
    for (double lon : {7.0, 9.0, 11.0, 13.0, 15.0})
        for (double lat : {38.0, 40.0, 42.0, 44.0})
            punti.append({QStringLiteral("%1/%2").arg(lon).arg(lat), lon, lat, nota.applica(lon, lat)});
    punti[5].pixel += QPointF(30, -20);
    const Adattamento a = adattaMigliore(punti);
    ASSERT_EQ(a.esclusi.size(), 1);
    EXPECT_EQ(a.esclusi[0].codice, punti[5].codice);
    EXPECT_LT(a.scartoQuadraticoMedio, 1e-6);
}

// The map's province positions and the provinces' real places agree to a few pixels.
TEST(Calibrazione, LeProvinceCadonoSulleProvince)
{
    const QList<Punto> punti = puntiProvince();
    EXPECT_GE(punti.size(), 100);
    const Adattamento a = adattaMigliore(punti);
    EXPECT_LT(a.scartoQuadraticoMedio, 4.0);
    EXPECT_LE(a.esclusi.size(), 3);
    EXPECT_LT(a.residui.value(0).distanza, 12.0);
}
