#pragma once

#include <QLocale>
#include <QString>

// What the map window sends to the web map pages: the self-posting page that
// carries the plotted points, the collected point list and the addresses of
// the two pages on the host that serves them.
namespace PagineMappaWeb {

// A coordinate as plain decimal text with "." whatever the locale: up to 15
// significant digits, no exponent, no trailing zeros (9 -> "9").
QString testoDecimale(double valore);

// The posted payload: the collected list (PuntiWeb) without its final comma.
QString caricoDaPunti(const QString& puntiWeb);

// "http:\\" host "\googlemaps\googlevelinallpoint.asp", as the form posts it.
QString indirizzoTuttiIPunti(const QString& host);

// The self-posting page with the payload in the form field txtArea.
QString paginaInvio(const QString& host, const QString& carico);

// The single-point page for one latitude and longitude.
QString indirizzoPunto(const QString& host, double latitudine, double longitudine);

// The single-point page for a query string typed with the locale's decimal
// comma: every comma becomes a point.
QString indirizzoVediMappa(const QString& host, const QString& queryString);

// The query of the hidden Paris link, numbers written in the given locale.
QString queryStringParigi(const QLocale& locale);

// The host of the pages set by the user (Settings/WebMapHost); empty when the
// program's own server answers them.
QString hostImpostato();

}  // namespace PagineMappaWeb
