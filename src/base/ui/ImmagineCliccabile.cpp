#include "base/ui/ImmagineCliccabile.h"

#include <QMouseEvent>
#include <QPainter>

QPixmap ImmagineCliccabile::crocePiccola()
{
    QPixmap p(14, 14);
    p.fill(QColor(0x80, 0x80, 0x80));
    QPainter pittore(&p);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(QPen(Qt::white, 2));
    pittore.drawLine(QPointF(3.5, 3.5), QPointF(10.5, 10.5));
    pittore.drawLine(QPointF(10.5, 3.5), QPointF(3.5, 10.5));
    return p;
}

void ImmagineCliccabile::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton) {
        evento->accept();
        emit clic();
        return;
    }
    QLabel::mousePressEvent(evento);
}
