#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

// "Reference": one bibliography entry in full, reused for every click.
class frmDettaglioBiblio : public QWidget {
    Q_OBJECT
public:
    explicit frmDettaglioBiblio(QWidget* genitore = nullptr);

    QPlainTextEdit* txtDettaglioBiblio() const { return txtDettaglioBiblio_; }

private:
    QLabel* Label1_;
    QPlainTextEdit* txtDettaglioBiblio_;
    QLabel* Image1_;
};
