#pragma once

#include <QWidget>

class QTimer;

// Shown at start-up; closes itself after five ticks of one second, or at once
// when the user clicks its picture or frame.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    frmSplash();
    // The window brought forward when the user clicks the splash.
    void setFinestraPrincipale(QWidget* finestra) { finestraPrincipale_ = finestra; }

    QTimer* Timer2() const { return timer2_; }
    int contatore() const { return contatore_; }
    // One tick of the timer; the fifth closes the window.
    void Timer2_Timer();
    // Shows the program's version, known once the catalogue is initialised.
    void mostraVersione();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void chiudiEMostraPrincipale();

    QWidget* finestraPrincipale_ = nullptr;
    QTimer* timer2_;
    int contatore_ = 0;
};
