#pragma once

#include <QWidget>

class QLabel;

// "Manuale on-line": an empty picture area for the genus's printed key.
class frmManualeOnLine : public QWidget {
    Q_OBJECT
public:
    explicit frmManualeOnLine(QWidget* genitore = nullptr);

private:
    QLabel* Pdf1_;
};
