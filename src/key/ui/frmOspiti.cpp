#include "key/ui/frmOspiti.h"

#include "base/AccessoDati.h"
#include "base/Globali.h"
#include "base/ui/AspettoGeneri.h"
#include "base/ui/IstanzaUnica.h"
#include "base/ui/MessaggiErrore.h"
#include "base/Twips.h"
#include "key/ElencoOspiti.h"
#include "base/ui/PosizioneFinestra.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>

frmOspiti::frmOspiti(QWidget* genitore)
    : QWidget(genitore,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmOspiti"));
    setWindowTitle(QStringLiteral("hosts"));
    AspettoGeneri::sfondoScuro(this);

    lblOspiti_ = new QLabel(this);
    lblOspiti_->setObjectName(QStringLiteral("lblOspiti"));
    lblOspiti_->setAlignment(Qt::AlignCenter);
    QFont titolo = lblOspiti_->font();
    titolo.setPointSizeF(13.5);
    titolo.setBold(true);
    lblOspiti_->setFont(titolo);
    lblOspiti_->setGeometry(Twips::rettangolo(120, 30, 7830, 420));

    auto* legenda = new QLabel(QStringLiteral("Famiglia, ospite, riferimento bibliografico"), this);
    legenda->setObjectName(QStringLiteral("Label1"));
    legenda->setGeometry(Twips::rettangolo(120, 480, 7830, 255));

    lstOspiti_ = new QListWidget(this);
    lstOspiti_->setObjectName(QStringLiteral("lstOspiti"));
    lstOspiti_->setSortingEnabled(true);
    lstOspiti_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QFont grassetto = lstOspiti_->font();
    grassetto.setBold(true);
    lstOspiti_->setFont(grassetto);
    AspettoGeneri::riquadroGrigio(lstOspiti_);
    lstOspiti_->setGeometry(Twips::rettangolo(120, 750, 7830, 1275));

    posizionaFinestra(this, 7290, 8520, 8070, 2475, true);
    RiempiOspiti(glb().txtGenere, glb().txtSpecie);
}

void frmOspiti::RiempiOspiti(const QString& genere, const QString& specie)
{
    genere_ = genere.trimmed();
    specie_ = specie.trimmed();
    RiempiOspiti();
}

void frmOspiti::RiempiOspiti()
{
    const QString& genere = genere_;
    const QString& specie = specie_;
    QStringList voci;
    try {
        voci = ElencoOspiti::leggi(glb().StrConnessione, genere, specie);
    } catch (const std::exception& e) {
        mostraErrore(this, e);
    }
    lstOspiti_->clear();
    lstOspiti_->addItems(voci);
    lblOspiti_->setText(ElencoOspiti::titolo(genere, specie));
}

