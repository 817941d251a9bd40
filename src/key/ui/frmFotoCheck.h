#pragma once

#include <QDialog>

#include <array>

class ImmagineCliccabile;
class QLabel;
class QPushButton;

// Full-screen viewer of the pictures of one state, with selectors "1" to "9".
// A click on the picture closes it; the key runs again afterwards.
class frmFotoCheck : public QDialog {
    Q_OBJECT
public:
    static constexpr int NumeroSelettori = 9;

    explicit frmFotoCheck(QWidget* genitore = nullptr);

    // Opens the viewer on picture 1 of `stato` and returns it; without a
    // readable picture 1 nothing opens and null is returned.
    static frmFotoCheck* ApriPerStato(int stato);

    ImmagineCliccabile* Image1() const { return image1_; }
    QLabel* lblArr(int n) const { return lblArr_.at(n - 1); }
    QPushButton* btnSx() const { return btnSx_; }
    QPushButton* btnDX() const { return btnDX_; }
    QPushButton* btnSu() const { return btnSu_; }
    QPushButton* btnGiu() const { return btnGiu_; }

    // Selector n: bold it, show its picture; a missing file answers "No image".
    void lblArr_Click(int n);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    bool caricaImmagine(const QString& file);
    void rimettiAPosto();
    void spostaAlNaturale(int dx, int dy);

    ImmagineCliccabile* image1_;
    std::array<QLabel*, NumeroSelettori> lblArr_{};
    QPushButton* btnSx_;
    QPushButton* btnDX_;
    QPushButton* btnSu_;
    QPushButton* btnGiu_;
    // Where the move buttons last put the picture, in the viewer's units.
    int x_ = 48;
    int y_ = 48;
};
