#include "genus/ui/frmBibliografia.h"

#include "base/AccessoDati.h"
#include "genus/LettureGeneri.h"
#include "base/Globali.h"
#include "base/ui/IstanzaUnica.h"
#include "base/ui/MessaggiErrore.h"
#include "base/Twips.h"
#include "base/ui/AspettoGeneri.h"
#include "base/ui/Clic.h"
#include "genus/SchedaGenere.h"
#include "genus/ui/frmDettaglioBiblio.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

frmBibliografia::frmBibliografia(QWidget* genitore)
    : QWidget(genitore, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmBibliografia"));
    setWindowTitle(QStringLiteral("Bibliografia"));
    AspettoGeneri::sfondoScuro(this);
    setGeometry(Twips::rettangolo(90, 6375, 10920, 2955));

    Label1_ = AspettoGeneri::etichetta(this, QStringLiteral("Label1"), QStringLiteral("Bibliography"), 4320, 120);
    AspettoGeneri::grassetto(Label1_, 9.75);
    Label1_->adjustSize();
    lstBibliografia_ = new QListWidget(this);
    lstBibliografia_->setObjectName(QStringLiteral("lstBibliografia"));
    lstBibliografia_->setGeometry(Twips::rettangolo(120, 480, 10575, 2370));
    AspettoGeneri::riquadroGrigio(lstBibliografia_);
    txtRiferimento_ = new QLineEdit(this);
    txtRiferimento_->setObjectName(QStringLiteral("txtRiferimento"));
    txtRiferimento_->move(Twips::px(6840), Twips::px(120));
    txtRiferimento_->hide();
    Image1_ = AspettoGeneri::iconaChiusura(this, QStringLiteral("Image1"), 10560, 0);

    allaScelta(lstBibliografia_, [this] { lstBibliografia_Click(); });
    alClic(Image1_, [this] { close(); });
}

void frmBibliografia::RiempiBibliografia()
{
    lstBibliografia_->clear();
    try {
        lstBibliografia_->addItems(LettureGeneri::bibliografia(glb().StrConnessione, txtRiferimento_->text()));
    } catch (const ErroreDati& errore) {
        mostraErrore(this, errore);
    }
}

void frmBibliografia::lstBibliografia_Click()
{
    const QListWidgetItem* voce = lstBibliografia_->currentItem();
    if (!voce)
        return;
    frmDettaglioBiblio* dettaglio = istanzaUnica<frmDettaglioBiblio>();
    dettaglio->txtDettaglioBiblio()->clear();
    dettaglio->txtDettaglioBiblio()->setPlainText(voce->text());
    dettaglio->show();
}
