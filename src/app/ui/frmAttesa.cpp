#include "app/ui/frmAttesa.h"

#include "base/Twips.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

frmAttesa::frmAttesa(QWidget* proprietario)
    : QDialog(proprietario, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmAttesa"));
    setModal(true);
    resize(Twips::px(4710), Twips::px(1350));
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        move(schermo->availableGeometry().center() - rect().center());

    auto* cornice = new QFrame(this);
    cornice->setFrameShape(QFrame::Box);
    cornice->setLineWidth(2);
    auto* esterno = new QVBoxLayout(this);
    esterno->setContentsMargins(0, 0, 0, 0);
    esterno->addWidget(cornice);
    auto* interno = new QVBoxLayout(cornice);
    auto* etichetta = new QLabel(QStringLiteral("Salvataggio in corso..... ..  ..  ..  "), cornice);
    etichetta->setObjectName(QStringLiteral("Label1"));
    QFont f = etichetta->font();
    f.setPointSizeF(9.75);
    f.setBold(true);
    etichetta->setFont(f);
    etichetta->setAlignment(Qt::AlignCenter);
    interno->addWidget(etichetta);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, &frmAttesa::Timer1_Timer);
}

void frmAttesa::Timer1_Timer()
{
    timer1_->stop();
    accept();
}

void frmAttesa::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    timer1_->start();
}
