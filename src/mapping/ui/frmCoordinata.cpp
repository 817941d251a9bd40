#include "mapping/ui/frmCoordinata.h"

#include "base/Twips.h"

#include <QLabel>
#include <QLineEdit>

frmCoordinata::frmCoordinata(QWidget* genitore)
    : QWidget(genitore, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmCoordinata"));
    setWindowTitle(QStringLiteral("Coordinata"));
    resize(Twips::px(5400), Twips::px(1200));
    auto* etichetta = new QLabel(QStringLiteral("Questa coordinata inseriscila nella tabella di inserimento dati"), this);
    etichetta->setObjectName(QStringLiteral("Label1"));
    etichetta->setGeometry(Twips::rettangolo(120, 120, 5160, 300));
    txtCoordinata_ = new QLineEdit(this);
    txtCoordinata_->setObjectName(QStringLiteral("txtCoordinata"));
    txtCoordinata_->setGeometry(Twips::rettangolo(120, 540, 5160, 375));
}
