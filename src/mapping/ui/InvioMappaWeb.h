#pragma once

#include <QString>

#include <functional>

class QWidget;

// The map window's side of the web map: sending the plotted points (or one
// record) to the web map page through the browser window, opening the
// single-point page at a map click, the hidden Paris link, and the web-map
// command that turns its mode on only for the time of one sending.
namespace InvioMappaWeb {

// Caption of the browser window for a single record.
QString titoloPuntoSingolo(const QString& provincia);

// Sends the collected point list: the self-posting page goes into the browser
// window (with `titolo` as caption when not empty) behind a short notice that
// closes itself, and the list is emptied. An empty list sends nothing. False
// when the pages' host could not be had (the user has been told why).
bool inviaPunti(QWidget* genitore, QString& puntiWeb, const QString& titolo = {});

// Map click in web-map mode: the single-point page at longitude x, latitude y.
void apriPunto(QWidget* genitore, double x, double y);

// The hidden Paris link: the single-point page at the Eiffel Tower.
void vaiAParigi();

// The web-map command. With the mode on it only turns it off; otherwise
// `impostaModo(true)`, the steps (re-plot and send, then the phenology chart;
// a failing step is skipped), and `impostaModo(false)` whatever happened.
void comandoMappaWeb(bool modoAttivo, const std::function<void(bool)>& impostaModo,
                     const std::function<void()>& mostraDistribuzione,
                     const std::function<void()>& disegnaFenologia);

}  // namespace InvioMappaWeb
