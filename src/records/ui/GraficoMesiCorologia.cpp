#include "records/ui/GraficoMesiCorologia.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPieSeries>
#include <QValueAxis>
#include <QtDataVisualization/Q3DBars>
#include <QtDataVisualization/Q3DInputHandler>
#include <QtDataVisualization/Q3DSurface>
#include <QtDataVisualization/QBar3DSeries>
#include <QtDataVisualization/QCategory3DAxis>
#include <QtDataVisualization/QSurface3DSeries>
#include <QtDataVisualization/QValue3DAxis>
#include <QtDataVisualization/QValue3DAxisFormatter>

#include <algorithm>

// Left drag with CTRL held turns the chart, when turning is allowed; the wheel zooms.
class RotazioneCtrl : public Q3DInputHandler {
public:
    explicit RotazioneCtrl(QObject* genitore) : Q3DInputHandler(genitore)
    {
        setRotationEnabled(false);
        setSelectionEnabled(false);
    }
    bool permessa = false;

    void mousePressEvent(QMouseEvent* evento, const QPoint& posizione) override
    {
        ultima_ = posizione;
        Q3DInputHandler::mousePressEvent(evento, posizione);
    }
    void mouseMoveEvent(QMouseEvent* evento, const QPoint& posizione) override
    {
        if ((evento->buttons() & Qt::LeftButton) && scene()) {
            Q3DCamera* camera = scene()->activeCamera();
            const RotazioneGrafico::Angoli prima{camera->xRotation(), camera->yRotation()};
            const RotazioneGrafico::Angoli dopo = RotazioneGrafico::dopoTrascinamento(
                prima, posizione.x() - ultima_.x(), posizione.y() - ultima_.y(),
                evento->modifiers() & Qt::ControlModifier, permessa);
            camera->setCameraPosition(dopo.orizzontale, dopo.verticale, camera->zoomLevel());
        }
        ultima_ = posizione;
        Q3DInputHandler::mouseMoveEvent(evento, posizione);
    }

private:
    QPoint ultima_;
};

namespace {

// Month names under the ribbon of the surface charts.
class EtichetteMesi : public QValue3DAxisFormatter {
public:
    explicit EtichetteMesi(const QStringList& etichette) : etichette_(etichette) {}

protected:
    QValue3DAxisFormatter* createNewInstance() const override { return new EtichetteMesi(etichette_); }
    void populateCopy(QValue3DAxisFormatter& copia) const override
    {
        QValue3DAxisFormatter::populateCopy(copia);
        static_cast<EtichetteMesi&>(copia).etichette_ = etichette_;
    }
    QString stringForValue(qreal valore, const QString&) const override
    {
        const int i = qRound(valore);
        return i >= 0 && i < etichette_.size() ? etichette_[i] : QString();
    }

private:
    QStringList etichette_;
};

double massimo(const QList<double>& valori)
{
    double m = 1;
    for (double v : valori)
        m = std::max(m, v);
    return m;
}

}  // namespace

GraficoMesiCorologia::GraficoMesiCorologia(QWidget* genitore) : QStackedWidget(genitore)
{
    setObjectName(QStringLiteral("MSChart1"));
    vista2D_ = new QChartView(this);
    vista2D_->setObjectName(QStringLiteral("grafico2D"));
    vista2D_->setRenderHint(QPainter::Antialiasing);
    addWidget(vista2D_);
    aggiorna();
}

bool GraficoMesiCorologia::openGlDisponibile()
{
    static const bool disponibile = [] {
        QOpenGLContext contesto;
        if (!contesto.create())
            return false;
        QOffscreenSurface superficie;
        superficie.create();
        return contesto.makeCurrent(&superficie);
    }();
    return disponibile;
}

void GraficoMesiCorologia::impostaDati(const QStringList& etichette, const QList<double>& valori)
{
    etichette_ = etichette;
    valori_ = valori;
    aggiorna();
}

void GraficoMesiCorologia::impostaTipo(TipoGrafico::Tipo tipo)
{
    tipo_ = tipo;
    aggiorna();
}

void GraficoMesiCorologia::impostaRotazione(bool permessa)
{
    rotazione_ = permessa;
    if (rotazioneBarre_) {
        rotazioneBarre_->permessa = permessa;
        rotazioneSuperficie_->permessa = permessa;
    }
}

void GraficoMesiCorologia::aggiorna()
{
    if (!TipoGrafico::treD(tipo_)) {
        disegna2D();
        setCurrentWidget(vista2D_);
        return;
    }
    creaGrafici3D();
    if (!barre3D_) {
        setCurrentWidget(senza3D_);
        return;
    }
    if (tipo_ == TipoGrafico::Barre3D) {
        disegnaBarre3D();
        setCurrentWidget(contenitoreBarre_);
    } else {
        disegnaSuperficie3D();
        setCurrentWidget(contenitoreSuperficie_);
    }
}

void GraficoMesiCorologia::disegna2D()
{
    auto* grafico = new QChart;
    grafico->legend()->hide();
    grafico->setMargins(QMargins(4, 4, 4, 4));
    grafico->setBackgroundRoundness(0);
    if (tipo_ == TipoGrafico::Torta) {
        auto* torta = new QPieSeries;
        for (int i = 0; i < valori_.size(); ++i) {
            QPieSlice* fetta = torta->append(etichette_.value(i), valori_[i]);
            fetta->setLabelVisible(valori_[i] > 0);
        }
        grafico->addSeries(torta);
    } else {
        auto* asse = new QBarCategoryAxis;
        asse->append(etichette_);
        auto* asseValori = new QValueAxis;
        asseValori->setRange(0, massimo(valori_));
        asseValori->setLabelFormat(QStringLiteral("%g"));
        QAbstractSeries* serie = nullptr;
        if (tipo_ == TipoGrafico::Barre2D) {
            auto* barre = new QBarSeries;
            auto* insieme = new QBarSet(QString());
            for (double v : valori_)
                *insieme << v;
            barre->append(insieme);
            serie = barre;
        } else {
            auto* linea = new QLineSeries;
            for (int i = 0; i < valori_.size(); ++i)
                linea->append(i, valori_[i]);
            if (tipo_ == TipoGrafico::Area2D)
                serie = new QAreaSeries(linea);
            else
                serie = linea;
        }
        grafico->addSeries(serie);
        grafico->addAxis(asse, Qt::AlignBottom);
        grafico->addAxis(asseValori, Qt::AlignLeft);
        serie->attachAxis(asse);
        serie->attachAxis(asseValori);
    }
    QChart* precedente = vista2D_->chart();
    vista2D_->setChart(grafico);
    delete precedente;
}

void GraficoMesiCorologia::creaGrafici3D()
{
    if (barre3D_ || senza3D_)
        return;
    if (!openGlDisponibile()) {
        senza3D_ = new QLabel(QStringLiteral("The 3D charts need OpenGL, which this display does not offer: "
                                             "choose a 2D chart."),
                              this);
        senza3D_->setObjectName(QStringLiteral("senza3D"));
        senza3D_->setAlignment(Qt::AlignCenter);
        senza3D_->setWordWrap(true);
        addWidget(senza3D_);
        return;
    }
    barre3D_ = new Q3DBars;
    barre3D_->setShadowQuality(QAbstract3DGraph::ShadowQualityNone);
    barre3D_->addSeries(new QBar3DSeries);
    rotazioneBarre_ = new RotazioneCtrl(barre3D_);
    barre3D_->setActiveInputHandler(rotazioneBarre_);
    contenitoreBarre_ = QWidget::createWindowContainer(barre3D_, this);
    contenitoreBarre_->setObjectName(QStringLiteral("grafico3DBarre"));
    addWidget(contenitoreBarre_);

    superficie3D_ = new Q3DSurface;
    superficie3D_->setShadowQuality(QAbstract3DGraph::ShadowQualityNone);
    auto* serie = new QSurface3DSeries;
    serie->setFlatShadingEnabled(true);
    serie->setBaseColor(QColor(70, 130, 180));
    superficie3D_->addSeries(serie);
    superficie3D_->axisZ()->setLabelFormat(QStringLiteral(" "));
    superficie3D_->axisZ()->setSegmentCount(1);
    rotazioneSuperficie_ = new RotazioneCtrl(superficie3D_);
    superficie3D_->setActiveInputHandler(rotazioneSuperficie_);
    contenitoreSuperficie_ = QWidget::createWindowContainer(superficie3D_, this);
    contenitoreSuperficie_->setObjectName(QStringLiteral("grafico3DSuperficie"));
    addWidget(contenitoreSuperficie_);
    impostaRotazione(rotazione_);
}

void GraficoMesiCorologia::disegnaBarre3D()
{
    QBar3DSeries* serie = barre3D_->seriesList().constFirst();
    auto* riga = new QBarDataRow;
    for (double v : valori_)
        riga->append(QBarDataItem(float(v)));
    serie->dataProxy()->resetArray(new QBarDataArray{riga}, {QStringLiteral("Record")}, etichette_);
    barre3D_->valueAxis()->setRange(0, float(massimo(valori_)));
}

// Two rows of the twelve values side by side: a ribbon that stands for the
// area, the line (its wireframe) or both together.
void GraficoMesiCorologia::disegnaSuperficie3D()
{
    QSurface3DSeries* serie = superficie3D_->seriesList().constFirst();
    auto* dati = new QSurfaceDataArray;
    for (float z : {0.0f, 1.0f}) {
        auto* riga = new QSurfaceDataRow;
        for (int i = 0; i < valori_.size(); ++i)
            riga->append(QSurfaceDataItem(QVector3D(float(i), float(valori_[i]), z)));
        dati->append(riga);
    }
    serie->dataProxy()->resetArray(dati);
    serie->setDrawMode(tipo_ == TipoGrafico::Area3D    ? QSurface3DSeries::DrawSurface
                       : tipo_ == TipoGrafico::Linea3D ? QSurface3DSeries::DrawWireframe
                                                       : QSurface3DSeries::DrawSurfaceAndWireframe);
    QValue3DAxis* mesi = superficie3D_->axisX();
    const int ultimo = std::max(1, int(valori_.size()) - 1);
    mesi->setRange(0, float(ultimo));
    mesi->setSegmentCount(ultimo);
    mesi->setFormatter(new EtichetteMesi(etichette_));
    superficie3D_->axisY()->setRange(0, float(massimo(valori_)));
}
