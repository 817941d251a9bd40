#include "app/ui/frmDocument.h"

#include "base/Twips.h"

#include <QTextEdit>

frmDocument::frmDocument(QWidget* genitore) : QWidget(genitore)
{
    setObjectName(QStringLiteral("frmDocument"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    rtfText_ = new QTextEdit(this);
    rtfText_->setObjectName(QStringLiteral("rtfText"));
    rtfText_->setLineWrapMode(QTextEdit::FixedPixelWidth);
    rtfText_->hide();
    Form_Resize();
}

void frmDocument::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    Form_Resize();
}

void frmDocument::Form_Resize()
{
    const int margine = Twips::px(100);
    rtfText_->setGeometry(margine, margine, qMax(0, width() - 2 * margine), qMax(0, height() - 2 * margine));
    rtfText_->setLineWrapColumnOrWidth(qMax(0, rtfText_->width() - Twips::px(400)));
}
