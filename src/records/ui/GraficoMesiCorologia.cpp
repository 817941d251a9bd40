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
#include <QtDataVisualization/Q3DTheme>
#include <QtDataVisualization/QBar3DSeries>
#include <QtDataVisualization/QCategory3DAxis>
#include <QtDataVisualization/QSurface3DSeries>
#include <QtDataVisualization/QValue3DAxis>
#include <QtDataVisualization/QValue3DAxisFormatter>

#include <algorithm>
#include <cmath>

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

// Labels large enough to read and a view from the front, a little above.
void preparaVista(QAbstract3DGraph* grafico)
{
    grafico->setShadowQuality(QAbstract3DGraph::ShadowQualityNone);
    QFont carattere = grafico->activeTheme()->font();
    carattere.setPointSize(40);
    grafico->activeTheme()->setFont(carattere);
    Q3DCamera* camera = grafico->scene()->activeCamera();
    camera->setCameraPosition(-20, 20, 105);
}

double massimo(const QList<double>& valori)
{
    double m = 1;
    for (double v : valori)
        m = std::max(m, v);
    return m;
}

// The top of the value scale: the maximum rounded up to 1, 2 or 5 times a power of ten.
double fondoScala(const QList<double>& valori)
{
    const double m = massimo(valori);
    const double potenza = std::pow(10.0, std::floor(std::log10(m)));
    for (double passo : {1.0, 2.0, 5.0, 10.0}) {
        if (passo * potenza >= m)
            return passo * potenza;
    }
    return 10 * potenza;
}

void scalaValori(QValue3DAxis* asse, const QList<double>& valori)
{
    asse->setRange(0, float(fondoScala(valori)));
    asse->setSegmentCount(5);
    asse->setLabelFormat(QStringLiteral("%g"));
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
        // Twelve month names side by side without being cut short.
        QFont piccolo = asse->labelsFont();
        piccolo.setPointSizeF(7);
        asse->setLabelsFont(piccolo);
        auto* asseValori = new QValueAxis;
        asseValori->setRange(0, massimo(valori_));
        asseValori->applyNiceNumbers();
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
    preparaVista(barre3D_);
    barre3D_->addSeries(new QBar3DSeries);
    rotazioneBarre_ = new RotazioneCtrl(barre3D_);
    barre3D_->setActiveInputHandler(rotazioneBarre_);
    contenitoreBarre_ = QWidget::createWindowContainer(barre3D_, this);
    contenitoreBarre_->setObjectName(QStringLiteral("grafico3DBarre"));
    addWidget(contenitoreBarre_);

    superficie3D_ = new Q3DSurface;
    preparaVista(superficie3D_);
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
    scalaValori(barre3D_->valueAxis(), valori_);
}

// The twelve values as a ribbon with some depth: its wireframe stands for the
// line; for the area a front wall from zero up to the values is added, filled
// alone or together with the wireframe for the combination.
void GraficoMesiCorologia::disegnaSuperficie3D()
{
    QSurface3DSeries* serie = superficie3D_->seriesList().constFirst();
    auto* dati = new QSurfaceDataArray;
    const bool parete = tipo_ != TipoGrafico::Linea3D;
    auto riga = [this](float z, bool aZero) {
        auto* r = new QSurfaceDataRow;
        for (int i = 0; i < valori_.size(); ++i)
            r->append(QSurfaceDataItem(QVector3D(float(i), aZero ? 0.0f : float(valori_[i]), z)));
        return r;
    };
    if (parete)
        dati->append(riga(0.0f, true));
    dati->append(riga(parete ? 0.01f : 0.0f, false));
    dati->append(riga(1.0f, false));
    serie->dataProxy()->resetArray(dati);
    serie->setDrawMode(tipo_ == TipoGrafico::Area3D    ? QSurface3DSeries::DrawSurface
                       : tipo_ == TipoGrafico::Linea3D ? QSurface3DSeries::DrawWireframe
                                                       : QSurface3DSeries::DrawSurfaceAndWireframe);
    QValue3DAxis* mesi = superficie3D_->axisX();
    const int ultimo = std::max(1, int(valori_.size()) - 1);
    mesi->setRange(0, float(ultimo));
    mesi->setSegmentCount(ultimo);
    mesi->setFormatter(new EtichetteMesi(etichette_));
    scalaValori(superficie3D_->axisY(), valori_);
}
