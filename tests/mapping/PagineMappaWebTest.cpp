#include "base/Impostazioni.h"
#include "mapping/PagineMappaWeb.h"
#include "mapping/PuntiWeb.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace PagineMappaWeb;

TEST(PagineMappaWeb, NumeriComeTestoDecimaleConIlPunto)
{
    struct Caso {
        double valore;
        const char* atteso;
    };
    const Caso casi[] = {
        {9.0, "9"},
        {-9.0, "-9"},
        {43.35, "43.35"},
        {43.3528554123456789, "43.3528554123457"},  // 15 significant digits
        {11.46, "11.46"},
        {-0.5, "-0.5"},
        {0.0, "0"},
        {-0.0, "0"},
        {0.00001, "0.00001"},  // no exponent
        {-0.000012345, "-0.000012345"},
        {180.0, "180"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.atteso);
        EXPECT_EQ(testoDecimale(c.valore), QString::fromLatin1(c.atteso));
    }
}

TEST(PagineMappaWeb, ILocaliConLaVirgolaScrivonoComunqueIlPunto)
{
    const QLocale prima;
    for (const char* nome : {"de_DE", "it_IT", "fr_FR"}) {
        SCOPED_TRACE(nome);
        QLocale::setDefault(QLocale(QString::fromLatin1(nome)));
        QString punti;
        punti = PuntiWeb::aggiungi(punti, 11.46, 43.35);
        EXPECT_EQ(punti, "'43.35','11.46',");
        EXPECT_EQ(indirizzoPunto(QStringLiteral("h"), 1234.5, 9), "http:\\\\h\\googlemaps\\googlevelin.htm?txtE=1234.5&txtN=9");
    }
    QLocale::setDefault(prima);
}

TEST(PagineMappaWeb, IlCaricoVaDallUltimoPuntoAlPrimoSenzaLaVirgolaFinale)
{
    QString punti;
    punti = PuntiWeb::aggiungi(punti, 11.46, 43.35);  // A
    punti = PuntiWeb::aggiungi(punti, 10.9, 44.01);   // B
    punti = PuntiWeb::aggiungi(punti, 9, 43.3528554); // C
    EXPECT_EQ(punti, "'43.3528554','9','44.01','10.9','43.35','11.46',");
    EXPECT_EQ(caricoDaPunti(punti), "'43.3528554','9','44.01','10.9','43.35','11.46'");
    EXPECT_EQ(caricoDaPunti(QString()), "");
}

TEST(PagineMappaWeb, PaginaDiInvioComeIlModello)
{
    const QString pagina = paginaInvio(QStringLiteral("127.0.0.1:8080"), QStringLiteral("'43.35','11.46'"));
    const QString atteso =
        QStringLiteral("<HTML><HEAD><TITLE>onthefly page html for velin</TITLE><script language='JavaScript' "
                       "type='text/JavaScript'> function submitform(){ document.frmModulo.submit();}</script>"
                       "</HEAD><BODY bgcolor='#000000' onload='submitform()'><center><br><br><br><div "
                       "style='background-color:black;color:green;font-size: 12px; font-family: Arial;'>Velin "
                       "sta inviando i dati......<br>Attendere prego.</div>")
        + QStringLiteral("<br>").repeated(26)
        + QStringLiteral("<form name='frmModulo' id='frmModulo' action='http:\\\\127.0.0.1:8080\\googlemaps\\"
                         "googlevelinallpoint.asp' METHOD = 'post'><TEXTAREA id=txtArea name=txtArea rows=4 "
                         "wrap=0 cols=50 maxlength='65000'>'43.35','11.46'</TEXTAREA><input type=submit "
                         "value=invia></form></center></BODY></HTML>");
    EXPECT_EQ(pagina, atteso);
}

TEST(PagineMappaWeb, IndirizziDellePagineSingole)
{
    EXPECT_EQ(indirizzoPunto(QStringLiteral("velin.example.org"), 43.3528554, 9),
              "http:\\\\velin.example.org\\googlemaps\\googlevelin.htm?txtE=43.3528554&txtN=9");
    EXPECT_EQ(indirizzoVediMappa(QStringLiteral("h"), QStringLiteral("txtE=48,8581787669489&txtN=2,29398608207703")),
              "http:\\\\h\\googlemaps\\googlevelin.htm?txtE=48.8581787669489&txtN=2.29398608207703");
    EXPECT_EQ(queryStringParigi(QLocale(QLocale::Italian, QLocale::Italy)),
              "txtE=48,8581787669489&txtN=2,29398608207703");
    EXPECT_EQ(queryStringParigi(QLocale::c()), "txtE=48.8581787669489&txtN=2.29398608207703");
}

TEST(PagineMappaWeb, HostImpostatoDaiSettaggi)
{
    struct Caso {
        const char* scritto;
        const char* letto;
    };
    const Caso casi[] = {
        {"", ""},
        {"velin.example.org", "velin.example.org"},
        {" velin.example.org:8080 ", "velin.example.org:8080"},
        {"http://velin.example.org/", "velin.example.org"},
        {"http:\\\\velin.example.org\\", "velin.example.org"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.scritto);
        Impostazioni::scrivi(QStringLiteral("Settings"), QStringLiteral("WebMapHost"), QString::fromLatin1(c.scritto));
        EXPECT_EQ(hostImpostato(), QString::fromLatin1(c.letto));
    }
    Impostazioni::scrivi(QStringLiteral("Settings"), QStringLiteral("WebMapHost"), QString());
}
