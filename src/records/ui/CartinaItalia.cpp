#include "records/ui/CartinaItalia.h"

#include "base/Globali.h"

#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

CartinaItalia::CartinaItalia(QWidget* genitore)
    : QWidget(genitore), cartina_(new QSvgRenderer(fileCartina(), this))
{
    setObjectName(QStringLiteral("picCartina"));
    setMinimumSize(CartinaProvince::Larghezza, CartinaProvince::Altezza);
    setCursor(Qt::PointingHandCursor);
    if (!cartina_->isValid())
        setToolTip(QStringLiteral("The map picture %1 is missing: the discs are drawn on a plain ground.")
                       .arg(QDir::toNativeSeparators(fileCartina())));
}

QString CartinaItalia::fileCartina()
{
    return QDir(glb().cartellaProgramma).filePath(QStringLiteral("shape/cartina_province.svg"));
}

void CartinaItalia::impostaDischi(const QList<CartinaProvince::Disco>& dischi)
{
    dischi_ = dischi;
    update();
}

QImage CartinaItalia::immagine(const QSize& dimensione) const
{
    QImage figura(dimensione, QImage::Format_RGB32);
    QPainter pittore(&figura);
    disegna(pittore, dimensione);
    return figura;
}

void CartinaItalia::disegna(QPainter& pittore, const QSize& dimensione) const
{
    const QRect area(QPoint(0, 0), dimensione);
    pittore.fillRect(area, QColor(214, 226, 236));
    if (cartina_->isValid())
        cartina_->render(&pittore, area);
    CartinaProvince::disegnaDischi(pittore, dischi_, dimensione);
}

QRect CartinaItalia::areaCartina() const
{
    QSize dimensione(CartinaProvince::Larghezza, CartinaProvince::Altezza);
    dimensione.scale(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - dimensione.width()) / 2, (height() - dimensione.height()) / 2), dimensione);
}

void CartinaItalia::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    const QRect area = areaCartina();
    pittore.translate(area.topLeft());
    disegna(pittore, area.size());
}

void CartinaItalia::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton)
        emit clic();
    QWidget::mousePressEvent(evento);
}
