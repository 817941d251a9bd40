#pragma once

#include <QDialog>

class QTimer;

// Small "saving" notice; closes itself on the first tick of its timer.
class frmAttesa : public QDialog {
    Q_OBJECT
public:
    explicit frmAttesa(QWidget* proprietario = nullptr);
    QTimer* Timer1() const { return timer1_; }
    void Timer1_Timer();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QTimer* timer1_;
};
