#include "genus/ui/frmDettaglioBiblio.h"

#include "base/Twips.h"
#include "base/ui/AspettoGeneri.h"
#include "base/ui/Clic.h"

#include <QLabel>
#include <QPlainTextEdit>

frmDettaglioBiblio::frmDettaglioBiblio(QWidget* genitore)
    : QWidget(genitore, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmDettaglioBiblio"));
    setWindowTitle(QStringLiteral("Reference"));
    AspettoGeneri::sfondoScuro(this);
    setGeometry(Twips::rettangolo(2655, 4275, 8310, 2100));

    Label1_ = AspettoGeneri::etichetta(this, QStringLiteral("Label1"), QStringLiteral("Reference"), 3480, 120);
    AspettoGeneri::grassetto(Label1_, 9.75);
    Label1_->adjustSize();
    txtDettaglioBiblio_ = new QPlainTextEdit(QStringLiteral("Text1"), this);
    txtDettaglioBiblio_->setObjectName(QStringLiteral("txtDettaglioBiblio"));
    txtDettaglioBiblio_->setGeometry(Twips::rettangolo(120, 600, 8055, 1335));
    txtDettaglioBiblio_->setReadOnly(true);
    AspettoGeneri::riquadroGrigio(txtDettaglioBiblio_);
    Image1_ = AspettoGeneri::iconaChiusura(this, QStringLiteral("Image1"), 7920, 0);
    alClic(Image1_, [this] { close(); });
}
