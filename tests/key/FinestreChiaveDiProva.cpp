#include "FinestreChiaveDiProva.h"

#include "base/ui/IstanzaUnica.h"
#include "base/ui/MessaggiErrore.h"
#include "genus/ui/frmListaGeneri.h"
#include "key/ui/ComandiChiave.h"
#include "key/ui/frmClassicView.h"
#include "key/ui/frmFotoCheck.h"
#include "key/ui/frmHost.h"
#include "key/ui/frmMonitor.h"
#include "key/ui/frmOspiti.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

template <typename Finestra>
void chiudi()
{
    if (Finestra* f = istanzaCaricata<Finestra>())
        f->close();
}

}  // namespace

void FinestreChiave::SetUp()
{
    dimenticaErroreRipetuto();
    programma.preparaDatiPredefiniti(generiDiProva());
}

void FinestreChiave::TearDown()
{
    // The viewer reruns the key when it closes: remove it without closing.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<frmFotoCheck*>(w))
            delete w;
    }
    chiudi<frmHost>();
    chiudi<frmMonitor>();
    chiudi<frmClassicView>();
    chiudi<frmOspiti>();
    chiudi<frmListaGeneri>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

frmMonitor* FinestreChiave::monitor() const { return istanzaCaricata<frmMonitor>(); }
frmClassicView* FinestreChiave::vista() const { return istanzaCaricata<frmClassicView>(); }

QStringList FinestreChiave::lista() const
{
    QStringList generi;
    for (int i = 0; i < monitor()->txtRisultato()->count(); ++i)
        generi << monitor()->txtRisultato()->item(i)->text();
    return generi;
}

QString FinestreChiave::rigaConteggio() const { return monitor()->txtRisultato2()->text(); }

void FinestreChiave::clic(const QString& pulsante) const
{
    QPushButton* p = monitor()->pulsante(pulsante);
    ASSERT_NE(p, nullptr) << pulsante.toStdString();
    QTest::mouseClick(p, Qt::LeftButton);
}

void FinestreChiave::spunta(int stato) const
{
    QCheckBox* c = vista()->chk(stato);
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
}

QString testoDelMessaggio(const std::function<void()>& azione)
{
    QString testo;
    QTimer::singleShot(0, [&testo] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            testo = box->text();
            box->accept();
        }
    });
    azione();
    QCoreApplication::processEvents();
    return testo;
}
