#pragma once

#include "mapping/PuntiRicevuti.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The pages the program's own web map server answers: an interactive map
// (Leaflet over the country outlines, one marker per point, fitted to the
// points, with their count) and a short page for a refused request.
namespace PaginaMappa {

// Files the map page loads beside it, relative to its own address.
inline constexpr const char* scriptLeaflet = "leaflet/leaflet.js";
inline constexpr const char* stileLeaflet = "leaflet/leaflet.css";
inline constexpr const char* contorniPaesi = "paesi.geojson";

QByteArray paginaMappa(const QList<PuntiRicevuti::Punto>& punti);

// A page that names the error and says what to do; both texts are escaped.
QByteArray paginaErrore(const QString& titolo, const QString& spiegazione);

}  // namespace PaginaMappa
