#include "mapping/PuntiRicevuti.h"

#include <gtest/gtest.h>

using namespace PuntiRicevuti;

TEST(PuntiRicevuti, CaricoValido)
{
    const Esito esito = leggiCarico("'43.35','11.46','44.01','10.9','-33.9','-180','90','180.000'");
    ASSERT_TRUE(esito.valido()) << esito.errore.toStdString();
    const QList<Punto> attesi = {{43.35, 11.46}, {44.01, 10.9}, {-33.9, -180}, {90, 180}};
    EXPECT_EQ(esito.punti, attesi);
    EXPECT_EQ(leggiCarico("'43.3528554123457','9'").punti.value(0).latitudine, 43.3528554123457);
}

TEST(PuntiRicevuti, CarichiRifiutati)
{
    struct Caso {
        const char* nome;
        QByteArray carico;
    };
    const Caso casi[] = {
        {"empty", ""},
        {"odd count", "'43.35','11.46','44.01'"},
        {"one number", "'43.35'"},
        {"latitude above 90", "'90.0001','11'"},
        {"latitude below -90", "'-91','11'"},
        {"longitude above 180", "'43','180.5'"},
        {"longitude below -180", "'43','-181'"},
        {"decimal comma", "'43,35','11.46'"},
        {"blank after comma", "'43.35', '11.46'"},
        {"blank inside", "' 43.35','11.46'"},
        {"final comma", "'43.35','11.46',"},
        {"no quotes", "43.35,11.46"},
        {"double quotes", "\"43.35\",\"11.46\""},
        {"unclosed", "'43.35','11.46"},
        {"exponent", "'4.3e1','11'"},
        {"plus sign", "'+43','11'"},
        {"leading point", "'.5','11'"},
        {"trailing point", "'5.','11'"},
        {"nan", "'nan','11'"},
        {"infinity", "'inf','11'"},
        {"hex", "'0x10','11'"},
        {"too many integer digits", "'0043','11'"},
        {"script", "'<script>alert(1)</script>','11'"},
        {"nul byte", QByteArray("'43\0','11'", 10)},
        {"two commas", "'43',,'11'"},
        {"newline", "'43',\n'11'"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const Esito esito = leggiCarico(c.carico);
        EXPECT_FALSE(esito.valido());
        EXPECT_TRUE(esito.punti.isEmpty());
        EXPECT_FALSE(esito.errore.contains(QLatin1Char('<'))) << "the reason repeats nothing of the input";
    }
}

TEST(PuntiRicevuti, ModuloConIlSoloCampoTxtArea)
{
    const Esito buono = leggiModulo("txtArea=%2743.35%27%2C%2711.46%27%2c%27-1%27%2C%272%27");
    ASSERT_TRUE(buono.valido()) << buono.errore.toStdString();
    EXPECT_EQ(buono.punti, (QList<Punto>{{43.35, 11.46}, {-1, 2}}));

    const char* rifiutati[] = {
        "",
        "txtArea=",
        "txtarea=%2743%27%2C%2711%27",
        "txtArea=%2743%27%2C%2711%27&altro=1",
        "altro=1&txtArea=%2743%27%2C%2711%27",
        "txtArea=%2743%27%2C%2711%27&txtArea=%271%27%2C%272%27",
        "txtArea=%2743%27%2C%2711%2",   // broken escape at the end
        "txtArea=%2743%27%2C%2711%-1",  // not hexadecimal
        "txtArea=%2743%27%2C+%2711%27", // "+" is a blank
        "txtArea=%2743%27%2C%2711%27%0A",
    };
    for (const char* corpo : rifiutati) {
        SCOPED_TRACE(corpo);
        EXPECT_FALSE(leggiModulo(corpo).valido());
    }
}

TEST(PuntiRicevuti, PuntoSingolo)
{
    const Esito buono = leggiPuntoSingolo("txtE=48.8581787669489&txtN=2.29398608207703");
    ASSERT_TRUE(buono.valido()) << buono.errore.toStdString();
    EXPECT_EQ(buono.punti, (QList<Punto>{{48.8581787669489, 2.29398608207703}}));
    EXPECT_TRUE(leggiPuntoSingolo("txtN=9&txtE=-43").valido()) << "either order";

    const char* rifiutati[] = {
        "",
        "txtE=48.85",
        "txtE=48,85&txtN=2.29",
        "txtE=95&txtN=2",
        "txtE=45&txtN=-200",
        "txtE=45&txtN=2&txtN=3",
        "txtE=45&txtN=2&x=1",
        "txtE=45&txtN",
        "txtE=45&txtN=2&",
        "txtE=%3Cb%3E&txtN=2",
    };
    for (const char* query : rifiutati) {
        SCOPED_TRACE(query);
        EXPECT_FALSE(leggiPuntoSingolo(query).valido());
    }
}
