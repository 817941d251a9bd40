#include "mapping/PagineMappaWeb.h"

#include "base/Impostazioni.h"

#include <QRegularExpression>

#include <cmath>

namespace PagineMappaWeb {
namespace {

constexpr int cifreSignificative = 15;

QString senzaZeriFinali(QString testo)
{
    if (!testo.contains(QLatin1Char('.')))
        return testo;
    while (testo.endsWith(QLatin1Char('0')))
        testo.chop(1);
    if (testo.endsWith(QLatin1Char('.')))
        testo.chop(1);
    return testo;
}

}  // namespace

QString testoDecimale(double valore)
{
    if (!std::isfinite(valore) || valore == 0.0)
        return QStringLiteral("0");
    QString testo = QString::number(valore, 'g', cifreSignificative);
    if (testo.contains(QLatin1Char('e'))) {
        // Very small or very large magnitudes: the same digits written out in full.
        const int esponente = static_cast<int>(std::floor(std::log10(std::fabs(valore))));
        const int decimali = std::max(0, cifreSignificative - 1 - esponente);
        testo = senzaZeriFinali(QString::number(valore, 'f', decimali));
    }
    return testo == QStringLiteral("-0") ? QStringLiteral("0") : testo;
}

QString caricoDaPunti(const QString& puntiWeb)
{
    return puntiWeb.endsWith(QLatin1Char(',')) ? puntiWeb.chopped(1) : puntiWeb;
}

QString indirizzoTuttiIPunti(const QString& host)
{
    return QStringLiteral("http:\\\\") + host + QStringLiteral("\\googlemaps\\googlevelinallpoint.asp");
}

QString paginaInvio(const QString& host, const QString& carico)
{
    QString pagina = QStringLiteral(
        "<HTML><HEAD><TITLE>onthefly page html for velin</TITLE><script language='JavaScript' "
        "type='text/JavaScript'> function submitform(){ document.frmModulo.submit();}</script></HEAD><BODY "
        "bgcolor='#000000' onload='submitform()'><center><br><br><br><div "
        "style='background-color:black;color:green;font-size: 12px; font-family: Arial;'>Velin sta inviando i "
        "dati......<br>Attendere prego.</div>");
    pagina += QStringLiteral("<br>").repeated(26);
    pagina += QStringLiteral("<form name='frmModulo' id='frmModulo' action='") + indirizzoTuttiIPunti(host)
              + QStringLiteral("' METHOD = 'post'><TEXTAREA id=txtArea name=txtArea rows=4 wrap=0 cols=50 "
                               "maxlength='65000'>");
    pagina += carico;
    pagina += QStringLiteral("</TEXTAREA><input type=submit value=invia></form></center></BODY></HTML>");
    return pagina;
}

QString indirizzoPunto(const QString& host, double latitudine, double longitudine)
{
    return QStringLiteral("http:\\\\") + host + QStringLiteral("\\googlemaps\\googlevelin.htm?txtE=")
           + testoDecimale(latitudine) + QStringLiteral("&txtN=") + testoDecimale(longitudine);
}

QString indirizzoVediMappa(const QString& host, const QString& queryString)
{
    QString query = queryString;
    query.replace(QLatin1Char(','), QLatin1Char('.'));
    return QStringLiteral("http:\\\\") + host + QStringLiteral("\\googlemaps\\googlevelin.htm?") + query;
}

QString queryStringParigi(const QLocale& locale)
{
    QLocale senzaMigliaia = locale;
    senzaMigliaia.setNumberOptions(QLocale::OmitGroupSeparator);
    return QStringLiteral("txtE=") + senzaMigliaia.toString(48.8581787669489, 'g', cifreSignificative)
           + QStringLiteral("&txtN=") + senzaMigliaia.toString(2.29398608207703, 'g', cifreSignificative);
}

QString hostImpostato()
{
    // A host written as an address ("http://site/") is taken for the host it names.
    static const QRegularExpression schemaEBarre(QStringLiteral("^[a-z]+:[/\\\\]*|[/\\\\]+$"),
                                                 QRegularExpression::CaseInsensitiveOption);
    return Impostazioni::leggi(QStringLiteral("Settings"), QStringLiteral("WebMapHost"), QString())
        .toString()
        .trimmed()
        .remove(schemaEBarre);
}

}  // namespace PagineMappaWeb
