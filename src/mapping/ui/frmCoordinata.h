#pragma once

#include <QWidget>

class QLineEdit;

// The UTM line of a position, ready to be copied into a data entry table.
class frmCoordinata : public QWidget {
    Q_OBJECT
public:
    explicit frmCoordinata(QWidget* genitore = nullptr);

    QLineEdit* txtCoordinata() const { return txtCoordinata_; }

private:
    QLineEdit* txtCoordinata_;
};
