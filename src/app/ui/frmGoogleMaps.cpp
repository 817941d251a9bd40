#include "app/ui/frmGoogleMaps.h"

#include "app/AvanzamentoBrowser.h"
#include "app/IndirizzoBrowser.h"
#include "base/Twips.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QResizeEvent>
#include <QWindow>
#include <QWebEngineView>

namespace {

constexpr Qt::WindowFlags bordoFissoStrumento =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
constexpr Qt::WindowFlags bordoRidimensionabile = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                                  | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

// Inner size that holds the browser and the bar under it.
const QSize dimensioneInterna(Twips::px(10335), Twips::px(7080 + 375));

}  // namespace

frmGoogleMaps::frmGoogleMaps(QWidget* genitore) : QWidget(nullptr, bordoFissoStrumento), proprietario_(genitore)
{
    if (genitore)
        connect(genitore, &QObject::destroyed, this, &QObject::deleteLater);
    setObjectName(QStringLiteral("frmGoogleMaps"));
    setWindowTitle(QStringLiteral("Velin link GoogleMaps"));
    setGeometry(QRect(Twips::rettangolo(4920, 525, 10380, 7515).topLeft(), dimensioneInterna));
    setFixedSize(dimensioneInterna);

    WebBrowser1_ = new QWebEngineView(this);
    WebBrowser1_->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1_->setGeometry(Twips::rettangolo(0, 0, 10335, 7095));

    txtQueryString_ = new QLineEdit(this);
    txtQueryString_->setObjectName(QStringLiteral("txtQueryString"));
    txtQueryString_->setGeometry(Twips::rettangolo(0, 6120, 6735, 285));
    txtQueryString_->hide();

    Avanzamento_ = new QProgressBar(this);
    Avanzamento_->setObjectName(QStringLiteral("Avanzamento"));
    Avanzamento_->setGeometry(Twips::rettangolo(0, 7080, 10335, 375));
    Avanzamento_->setTextVisible(false);
    Avanzamento_->setRange(0, 100);
    Avanzamento_->setValue(0);

    // The engine reports a percentage: progress out of 100.
    connect(WebBrowser1_, &QWebEngineView::loadProgress, this,
            [this](int percentuale) { WebBrowser1_ProgressChange(percentuale, 100); });
}

void frmGoogleMaps::Navigate(const QString& indirizzoOFile) { WebBrowser1_->load(indirizzoDaNavigare(indirizzoOFile)); }

void frmGoogleMaps::scriviDocumento(const QString& html) { WebBrowser1_->setHtml(html); }

void frmGoogleMaps::setBordoRidimensionabile(bool ridimensionabile)
{
    const bool visibile = isVisible();
    setWindowFlags(ridimensionabile ? bordoRidimensionabile : bordoFissoStrumento);
    if (ridimensionabile) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(dimensioneInterna);
    }
    // Changing the border hides the window.
    if (visibile)
        show();
}

void frmGoogleMaps::setBrowserRidimensionabile(bool ridimensionabile)
{
    browserRidimensionabile_ = ridimensionabile;
    if (ridimensionabile)
        WebBrowser1_->setGeometry(rect());
}

void frmGoogleMaps::WebBrowser1_ProgressChange(qint32 Progress, qint32 ProgressMax)
{
    const StatoAvanzamento prima{Avanzamento_->minimum(), Avanzamento_->maximum(), Avanzamento_->value()};
    const StatoAvanzamento dopo = aggiornaAvanzamento(prima, Progress, ProgressMax);
    Avanzamento_->setRange(dopo.minimo, dopo.massimo);
    Avanzamento_->setValue(dopo.valore);
}

void frmGoogleMaps::showEvent(QShowEvent* evento)
{
    // A change of border makes a new native window: set the owner again.
    if (proprietario_ && windowHandle() && proprietario_->window()->windowHandle())
        windowHandle()->setTransientParent(proprietario_->window()->windowHandle());
    QWidget::showEvent(evento);
}

void frmGoogleMaps::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    if (browserRidimensionabile_)
        WebBrowser1_->setGeometry(rect());
}
