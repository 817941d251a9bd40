#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// "Visualizza foto digitali come da richiamo nel testo": the photograph a text
// cites by figure number, with its file name, stepping to the next and previous
// figure. The typed number is the only state.
class frmFotoViewer : public QWidget {
    Q_OBJECT
public:
    explicit frmFotoViewer(QWidget* genitore = nullptr);

    QLineEdit* Text1() const { return Text1_; }
    QLabel* lblNomeFoto() const { return lblNomeFoto_; }
    // The file of the picture folder on show; empty while the placeholder shows.
    QString fotoInVista() const { return fotoInVista_; }

    // Shows figure `numero`; a number outside the figure list changes nothing.
    void MostraFigura(int numero);

private:
    void btnOK_Click();
    void btnAvanti_Click();
    void btnDietro_Click();
    // The number in Text1, or nothing (with a note under the picture) when it
    // is not a whole number; an empty box is nothing without a note.
    std::optional<int> numeroScritto();
    void scriviNomeFoto(const QString& testo);
    void mostraSegnaposto();

    QLabel* Image1_;
    QLabel* cornici_[4];
    QLabel* Label1_;
    QLineEdit* Text1_;
    QPushButton* btnOK_;
    QLabel* lblNomeFoto_;
    QPushButton* btnDietro_;
    QPushButton* btnAvanti_;
    QString fotoInVista_;
};
