#pragma once

#include <QDialog>

// The About box: the splash content and a CLOSE button.
class frmAboutNEW : public QDialog {
    Q_OBJECT
public:
    explicit frmAboutNEW(QWidget* proprietario = nullptr);
};
