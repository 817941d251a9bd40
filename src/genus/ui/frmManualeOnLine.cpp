#include "genus/ui/frmManualeOnLine.h"

#include "base/Twips.h"

#include <QLabel>

frmManualeOnLine::frmManualeOnLine(QWidget* genitore)
    : QWidget(genitore, Qt::Tool)
{
    setObjectName(QStringLiteral("frmManualeOnLine"));
    setWindowTitle(QStringLiteral("Manuale on-line"));
    resize(Twips::px(9615), Twips::px(8985));
    Pdf1_ = new QLabel(this);
    Pdf1_->setObjectName(QStringLiteral("Pdf1"));
    Pdf1_->setGeometry(Twips::rettangolo(120, 240, 9375, 8655));
    Pdf1_->setFrameShape(QFrame::Panel);
    Pdf1_->setFrameShadow(QFrame::Sunken);
}
