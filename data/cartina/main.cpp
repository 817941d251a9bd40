// Draws the 250 x 317 map of Italy of the chorology window from the Natural
// Earth country outlines (TopoJSON, read by GDAL), in the projection fitted to
// the map's province positions, and reports the residuals of the fit.
#include "Calibrazione.h"
#include "records/CartinaProvince.h"

#include <ogrsf_frmts.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <cstdio>
#include <memory>

namespace {

QString argomento(const QStringList& argomenti, const char* nome)
{
    const int i = argomenti.indexOf(QLatin1String(nome));
    return i >= 0 && i + 1 < argomenti.size() ? argomenti[i + 1] : QString();
}

void aggiungiAnello(QPainterPath& percorso, const OGRLinearRing* anello, const Calibrazione::Trasformazione& t)
{
    for (int i = 0; i < anello->getNumPoints(); ++i) {
        const QPointF p = t.applica(anello->getX(i), anello->getY(i));
        if (i == 0)
            percorso.moveTo(p);
        else
            percorso.lineTo(p);
    }
    percorso.closeSubpath();
}

void aggiungiPoligono(QPainterPath& percorso, const OGRPolygon* poligono, const Calibrazione::Trasformazione& t)
{
    aggiungiAnello(percorso, poligono->getExteriorRing(), t);
    for (int i = 0; i < poligono->getNumInteriorRings(); ++i)
        aggiungiAnello(percorso, poligono->getInteriorRing(i), t);
}

QPainterPath percorsoDi(const OGRGeometry* geometria, const Calibrazione::Trasformazione& t)
{
    QPainterPath percorso;
    percorso.setFillRule(Qt::OddEvenFill);
    if (!geometria)
        return percorso;
    switch (wkbFlatten(geometria->getGeometryType())) {
    case wkbPolygon:
        aggiungiPoligono(percorso, geometria->toPolygon(), t);
        break;
    case wkbMultiPolygon:
        for (const OGRPolygon* poligono : *geometria->toMultiPolygon())
            aggiungiPoligono(percorso, poligono, t);
        break;
    default:
        break;
    }
    return percorso;
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QString contorni = argomento(app.arguments(), "--contorni");
    const QString uscita = argomento(app.arguments(), "--uscita");
    if (contorni.isEmpty() || uscita.isEmpty()) {
        std::fprintf(stderr, "usage: velin_cartina --contorni countries-50m.json --uscita FILE.svg\n");
        return 2;
    }

    const Calibrazione::Adattamento adattamento = Calibrazione::adattaMigliore(Calibrazione::puntiProvince());
    const Calibrazione::Trasformazione& t = adattamento.trasformazione;
    std::printf("province map: %s projection fitted on %lld provinces, residual rms %.1f px, largest %s %.1f px\n",
                t.proiezione == Calibrazione::Proiezione::Mercatore ? "Mercator" : "equirectangular",
                static_cast<long long>(adattamento.residui.size()), adattamento.scartoQuadraticoMedio,
                qPrintable(adattamento.residui.value(0).codice), adattamento.residui.value(0).distanza);
    for (const Calibrazione::Residuo& r : adattamento.esclusi)
        std::printf("province map: %s left out of the fit, %.1f px off\n", qPrintable(r.codice), r.distanza);

    GDALAllRegister();
    std::unique_ptr<GDALDataset> dati(
        GDALDataset::Open(contorni.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, nullptr, nullptr));
    OGRLayer* paesi = dati ? dati->GetLayerByName("countries") : nullptr;
    if (!paesi) {
        std::fprintf(stderr, "cannot read the country outlines of %s\n", qPrintable(contorni));
        return 1;
    }
    QDir().mkpath(QFileInfo(uscita).absolutePath());

    QSvgGenerator svg;
    svg.setFileName(uscita);
    svg.setSize(QSize(CartinaProvince::Larghezza, CartinaProvince::Altezza));
    svg.setViewBox(QRect(0, 0, CartinaProvince::Larghezza, CartinaProvince::Altezza));
    svg.setTitle(QStringLiteral("Italy with its neighbours"));
    svg.setDescription(QStringLiteral("Drawn for Velin from Natural Earth 1:50m country outlines (public domain)"));
    QPainter pittore(&svg);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.fillRect(QRect(0, 0, CartinaProvince::Larghezza, CartinaProvince::Altezza), QColor(214, 226, 236));
    QPainterPath italia;
    paesi->ResetReading();
    for (auto& paese : *paesi) {
        QPainterPath percorso = percorsoDi(paese->GetGeometryRef(), t);
        if (QString::fromUtf8(paese->GetFieldAsString("name")) == QLatin1String("Italy")) {
            italia = percorso;
            continue;
        }
        pittore.setPen(QPen(QColor(150, 150, 150), 0.5));
        pittore.setBrush(QColor(226, 224, 218));
        pittore.drawPath(percorso);
    }
    if (italia.isEmpty()) {
        std::fprintf(stderr, "Italy is missing from %s\n", qPrintable(contorni));
        return 1;
    }
    pittore.setPen(QPen(QColor(90, 90, 90), 0.8));
    pittore.setBrush(QColor(250, 244, 222));
    pittore.drawPath(italia);
    pittore.end();
    std::printf("province map written to %s\n", qPrintable(uscita));
    return 0;
}
