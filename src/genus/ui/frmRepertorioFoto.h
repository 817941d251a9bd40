#pragma once

#include "base/ui/Ancoraggi.h"
#include "genus/ElencoFoto.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The photographs of one species, one at a time, and its recorded hosts.
// Every species click of the genus sheet opens a further window of its own.
class frmRepertorioFoto : public QWidget {
    Q_OBJECT
public:
    // Lists the photographs of `nomeSpecie` (genus, one space, epithet) and shows the first.
    explicit frmRepertorioFoto(const QString& nomeSpecie, QWidget* genitore = nullptr);

    QLabel* lblGenere() const { return lblGenere_; }
    QLineEdit* txtCONT() const { return txtCONT_; }
    QLabel* lblIMMAGINITOTALI() const { return lblIMMAGINITOTALI_; }
    // "2 of 5": which photograph is on show.
    QLabel* lblFotoInVista() const { return lblFotoInVista_; }
    QListWidget* lstListaFoto() const { return lstListaFoto_; }
    // The file of the photograph on show; empty while the placeholder shows.
    QString fotoInVista() const { return fotoInVista_; }

    // Fills the host list for the main window's current genus and species.
    void caricaHost();

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void Form_Load(const QString& nomeSpecie);
    void cmdAVANTI_Click();
    void cdmINDIETRO_Click();
    void lstListaFoto_Click();
    void lblOspiti_Click();
    void apriCorologia(bool eseguiRicerca);

    bool caricaFoto(int indice);
    void mostraFotoDelContatore(int contatore);

    QLabel* lblGenere_;
    QLabel* Image1_;
    QLabel* cornici_[4];
    QPushButton* cdmINDIETRO_;
    QPushButton* cmdAVANTI_;
    QLabel* lblIMMAGINITOTALI_;
    QLabel* lblFotoInVista_;
    QLabel* Label2_;
    QListWidget* lstOspiti_;
    QLineEdit* txtCONT_;
    QListWidget* lstListaFoto_;
    QPushButton* btnOspiti_;
    QLabel* lblOspiti_;
    QPushButton* btnFenologia_;
    QLabel* lblFenologia_;

    QList<ElencoFoto::Foto> foto_;
    QString fotoInVista_;
    std::unique_ptr<Ancoraggi> ancoraggi_;
};
