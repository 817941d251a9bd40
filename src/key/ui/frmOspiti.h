#pragma once

#include <QWidget>

class QLabel;
class QListWidget;

// "hosts": the recorded hosts of the current species (the main window's
// txtGenere and txtSpecie), one row per host with its reference.
class frmOspiti : public QWidget {
    Q_OBJECT
public:
    explicit frmOspiti(QWidget* genitore = nullptr);

    // Reads the hosts of the current genus and species again.
    void RiempiOspiti();

    QListWidget* lstOspiti() const { return lstOspiti_; }
    QLabel* lblOspiti() const { return lblOspiti_; }

private:
    QLabel* lblOspiti_;
    QListWidget* lstOspiti_;
};
