#include "RisposteModali.h"

#include <QAbstractButton>
#include <QApplication>

RisposteModali::RisposteModali(QMessageBox::StandardButton risposta) : timer_(std::make_unique<QTimer>())
{
    timer_->setInterval(0);
    QObject::connect(timer_.get(), &QTimer::timeout, [this, risposta] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        testi << box->text();
        if (QAbstractButton* pulsante = box->button(risposta))
            pulsante->click();
        else
            box->accept();
    });
    timer_->start();
}

RisposteModali::~RisposteModali() { timer_->stop(); }
