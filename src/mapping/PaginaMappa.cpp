#include "mapping/PaginaMappa.h"

#include "mapping/PagineMappaWeb.h"

namespace PaginaMappa {
namespace {

// The map script: markers on a canvas (thousands of points stay quick), the
// outlines on a pane below them.
// window.velinMappa tells a test or a benchmark what was drawn.
constexpr const char* scriptMappa = R"JS(
const mappa = L.map('mappa', {preferCanvas: true, worldCopyJump: true});
mappa.createPane('contorni').style.zIndex = 350;
const marcatori = L.featureGroup().addTo(mappa);
for (let i = 0; i < punti.length; i += 2) {
  L.circleMarker([punti[i], punti[i + 1]],
                 {radius: 5, weight: 1, color: '#600000', fillColor: '#e01010', fillOpacity: 0.9})
    .addTo(marcatori);
}
marcatori.on('click', e => {
  L.popup().setLatLng(e.layer.getLatLng())
    .setContent(e.layer.getLatLng().lat + ', ' + e.layer.getLatLng().lng).openOn(mappa);
});
if (punti.length === 2) {
  mappa.setView([punti[0], punti[1]], 6);
} else {
  mappa.fitBounds(marcatori.getBounds().pad(0.15), {maxZoom: 9});
}
L.control.scale({imperial: false}).addTo(mappa);
window.velinMappa = {marcatori: marcatori.getLayers().length, disegnati: false, contorni: false};
// The outlines once the points are on screen: they do not hold the points back.
requestAnimationFrame(() => {
  window.velinMappa.disegnati = true;
  fetch(fileContorni)
    .then(risposta => risposta.json())
    .then(paesi => {
      L.geoJSON(paesi, {pane: 'contorni', renderer: L.canvas({pane: 'contorni'}), interactive: false,
                        style: {color: '#7a6a4a', weight: 0.7, fillColor: '#efe6cf', fillOpacity: 1}})
        .addTo(mappa);
      window.velinMappa.contorni = true;
    })
    .catch(() => {
      document.getElementById('avviso').textContent = 'Country outlines not found: the points are shown alone.';
    });
});
)JS";

constexpr const char* stilePagina = R"CSS(
html, body, #mappa { height: 100%; margin: 0; }
#mappa { background: #b9d3e6; }
.riquadro { position: absolute; z-index: 1000; left: 50px; top: 10px; padding: 4px 10px;
            background: rgba(255,255,255,0.9); border: 1px solid #777; border-radius: 4px;
            font: 13px Arial, sans-serif; }
#avviso:empty { display: none; }
#avviso { top: 40px; color: #900; }
)CSS";

}  // namespace

QByteArray paginaMappa(const QList<PuntiRicevuti::Punto>& punti)
{
    QString numeri;
    numeri.reserve(punti.size() * 36);
    for (const PuntiRicevuti::Punto& punto : punti) {
        if (!numeri.isEmpty())
            numeri += QLatin1Char(',');
        numeri += PagineMappaWeb::testoDecimale(punto.latitudine) + QLatin1Char(',')
                  + PagineMappaWeb::testoDecimale(punto.longitudine);
    }
    const QString conteggio = punti.size() == 1 ? QStringLiteral("1 point")
                                                : QStringLiteral("%1 points").arg(punti.size());
    QString pagina = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset='utf-8'>"
                                    "<meta name='viewport' content='width=device-width, initial-scale=1'>"
                                    "<title>Velin web map</title>");
    pagina += QStringLiteral("<link rel='stylesheet' href='%1'><script src='%2'></script><style>%3</style>"
                             "</head><body>")
                  .arg(QLatin1String(stileLeaflet), QLatin1String(scriptLeaflet), QLatin1String(stilePagina));
    pagina += QStringLiteral("<div id='mappa'></div><div class='riquadro' id='conteggio'>%1</div>"
                             "<div class='riquadro' id='avviso'></div>")
                  .arg(conteggio);
    pagina += QStringLiteral("<script>const fileContorni = '%1';\nconst punti = [").arg(QLatin1String(contorniPaesi))
              + numeri + QStringLiteral("];")
              + QLatin1String(scriptMappa) + QStringLiteral("</script></body></html>\n");
    return pagina.toUtf8();
}

QByteArray paginaErrore(const QString& titolo, const QString& spiegazione)
{
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset='utf-8'><title>Velin web map: %1</title>"
                          "</head><body style='font: 14px Arial, sans-serif; margin: 2em'><h2>%1</h2><p>%2</p>"
                          "<p>The map pages accept the points the Velin map window sends; send them again from "
                          "there.</p></body></html>\n")
        .arg(titolo.toHtmlEscaped(), spiegazione.toHtmlEscaped())
        .toUtf8();
}

}  // namespace PaginaMappa
