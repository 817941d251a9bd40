#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;

// "Bibliography": the entries whose short citation contains a search word.
class frmBibliografia : public QWidget {
    Q_OBJECT
public:
    explicit frmBibliografia(QWidget* genitore = nullptr);

    // The search word, written by the genus sheet before it asks for a fill.
    QLineEdit* txtRiferimento() const { return txtRiferimento_; }

    void RiempiBibliografia();

private:
    void lstBibliografia_Click();

    QLabel* Label1_;
    QListWidget* lstBibliografia_;
    QLineEdit* txtRiferimento_;
    QLabel* Image1_;
};
