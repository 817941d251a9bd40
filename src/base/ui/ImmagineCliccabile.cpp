#include "base/ui/ImmagineCliccabile.h"

#include <QMouseEvent>

void ImmagineCliccabile::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton) {
        evento->accept();
        emit clic();
        return;
    }
    QLabel::mousePressEvent(evento);
}
