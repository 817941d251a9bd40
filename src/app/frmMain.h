#pragma once

#include <QMainWindow>
#include <QStringList>

class QMdiArea;
class QToolBar;

// The multi-document frame: every working window is opened from here, and
// closing it ends the program.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* genitore = nullptr);

    QMdiArea* areaDocumenti() const { return mdi_; }
    QToolBar* tbToolBar() const { return tbToolBar_; }

    // The hidden file list of wizard databases ("*.mdb" in the WizardDB folder).
    QString cartellaFile1() const { return cartellaFile1_; }
    QStringList File1() const;

    // Opens a new empty document child "Document n".
    void nuovoDocumento();

private:
    void Form_Load();

    QMdiArea* mdi_;
    QToolBar* tbToolBar_;
    QString cartellaFile1_;
    int numeroDocumenti_ = 0;
};

// The one main window of the run; null before start-up creates it.
frmMain* finestraPrincipale();
void impostaFinestraPrincipale(frmMain* finestra);
