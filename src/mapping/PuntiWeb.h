#pragma once

#include <QString>

// The text list of plotted points sent to the web map: for each point
// 'latitude','longitude', with the newest point first.
namespace PuntiWeb {

// One point as the list writes it, e.g. '43.3528553943','9',
QString punto(double longitudine, double latitudine);
// `elenco` with the point put in front.
QString aggiungi(const QString& elenco, double longitudine, double latitudine);

}  // namespace PuntiWeb
