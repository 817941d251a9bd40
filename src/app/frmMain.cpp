#include "app/frmMain.h"

#include "app/Globali.h"
#include "app/Impostazioni.h"
#include "app/Twips.h"
#include "app/frmDocument.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

namespace {

frmMain*& istanza()
{
    static frmMain* finestra = nullptr;
    return finestra;
}

QBrush sfondoConImmagine()
{
    QPixmap immagine = QIcon(QStringLiteral(":/app/sfondo.svg")).pixmap(QSize(1600, 1000));
    QPixmap tela(immagine.size());
    tela.fill(Qt::white);
    QPainter(&tela).drawPixmap(0, 0, immagine);
    return QBrush(tela);
}

}  // namespace

frmMain* finestraPrincipale() { return istanza(); }
void impostaFinestraPrincipale(frmMain* finestra) { istanza() = finestra; }

frmMain::frmMain(QWidget* genitore) : QMainWindow(genitore)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Velin "));
    setWindowIcon(QIcon(QStringLiteral(":/app/velin.svg")));

    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("areaDocumenti"));
    mdi_->setBackground(sfondoConImmagine());
    setCentralWidget(mdi_);

    tbToolBar_ = addToolBar(QStringLiteral("tbToolBar"));
    tbToolBar_->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar_->setMovable(false);

    auto* barra = new QStatusBar(this);
    barra->setObjectName(QStringLiteral("sbStatusBar"));
    barra->showMessage(QStringLiteral("Status"));
    setStatusBar(barra);

    Form_Load();
}

void frmMain::Form_Load()
{
    setGeometry(Twips::rettangolo(-60, -60, 15480, 11220));
    // Without a window manager the maximised state is not applied: take the
    // whole screen ourselves.
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        setGeometry(schermo->availableGeometry());
    setWindowState(Qt::WindowMaximized);

    // A missing WizardDB folder leaves the wizard file list empty.
    cartellaFile1_ = glb().cartellaProgramma + QStringLiteral("/WizardDB");

    const QColor titolo = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    Impostazioni::scrivi(QStringLiteral("Settings"), QStringLiteral("OldBarraTitolo_2"),
                         QStringLiteral("%1 %2 %3").arg(titolo.red()).arg(titolo.green()).arg(titolo.blue()));

    nuovoDocumento();
}

QStringList frmMain::File1() const
{
    return QDir(cartellaFile1_).entryList({QStringLiteral("*.mdb")}, QDir::Files, QDir::Name);
}

void frmMain::nuovoDocumento()
{
    auto* documento = new frmDocument;
    documento->setWindowTitle(QStringLiteral("Document %1").arg(++numeroDocumenti_));
    QMdiSubWindow* finestra = mdi_->addSubWindow(documento);
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    finestra->resize(Twips::px(7200), Twips::px(5400));
    documento->show();
}
