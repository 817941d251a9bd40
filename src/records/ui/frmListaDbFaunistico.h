#pragma once

#include "records/Corologia.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QTableWidget;

// "List": the records of the chorology window's current choice in a grid of
// eleven columns, and the details of the record last clicked.
class frmListaDbFaunistico : public QWidget {
    Q_OBJECT
public:
    explicit frmListaDbFaunistico(QWidget* genitore = nullptr);

    QTableWidget* MSFlexGrid1() const { return MSFlexGrid1_; }
    QListWidget* txtInformazioniPlus() const { return txtInformazioniPlus_; }

    // Headings and widths of the eleven columns, no records.
    void preparaGriglia();
    // One row per record in order, "Prog." 1, 2, 3, ...
    void mostraRecord(const QList<Corologia::RecordElenco>& elenco);
    void mostraDettaglio(const QStringList& righe);

signals:
    // A click on a record of the grid, by the record's id.
    void recordScelto(int id);

private:
    QLabel* lblLista_;
    QTableWidget* MSFlexGrid1_;
    QListWidget* txtInformazioniPlus_;
};
