#include "genus/frmListaGeneri.h"

#include "app/frmMain.h"

#include <QComboBox>

frmListaGeneri::frmListaGeneri()
    : QWidget(finestraPrincipale(), Qt::Tool)
{
    setObjectName(QStringLiteral("frmListaGeneri"));
    setWindowTitle(QStringLiteral("Genera info"));
    cmbListaGeneri_ = new QComboBox(this);
    cmbListaGeneri_->setObjectName(QStringLiteral("cmbListaGeneri"));
    cmbListaGeneri_->setEditable(true);
}

void frmListaGeneri::RiempiDettaglio()
{
}
