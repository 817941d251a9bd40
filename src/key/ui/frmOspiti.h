#pragma once

#include <QWidget>

class QLabel;
class QListWidget;

// "hosts": the recorded hosts of one species, one row per host with its
// reference. It opens on the main window's current species; whoever opens it
// for another species hands genus and species over.
class frmOspiti : public QWidget {
    Q_OBJECT
public:
    explicit frmOspiti(QWidget* genitore = nullptr);

    // Reads the hosts of its species again.
    void RiempiOspiti();
    // Shows the hosts of this species (blanks around the names are dropped).
    void RiempiOspiti(const QString& genere, const QString& specie);

    QListWidget* lstOspiti() const { return lstOspiti_; }
    QLabel* lblOspiti() const { return lblOspiti_; }

private:
    QString genere_;
    QString specie_;
    QLabel* lblOspiti_;
    QListWidget* lstOspiti_;
};
