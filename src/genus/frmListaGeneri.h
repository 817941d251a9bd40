#pragma once

#include <QWidget>

class QComboBox;

// The sheet "Genera info": distribution, remarks, body length, subfamily,
// references and the species checklist of one genus of the key.
class frmListaGeneri : public QWidget {
    Q_OBJECT
public:
    frmListaGeneri();

    QComboBox* cmbListaGeneri() const { return cmbListaGeneri_; }

    // Fills the sheet for the genus named by the combo's text.
    void RiempiDettaglio();

private:
    QComboBox* cmbListaGeneri_;
};
