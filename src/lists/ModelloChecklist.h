#pragma once

#include "lists/ListaFaunistica.h"

#include <QAbstractTableModel>

// The checklist as the window's grid shows it: "Prog." (the row number plus
// one, as the grid has always numbered it), "Genere", "Specie", "Quantità".
// A whole checklist of a country has tens of thousands of rows, so the grid
// reads them from here instead of holding a cell object for each.
class ModelloChecklist : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelloChecklist(QObject* genitore = nullptr);

    void imposta(QList<RigaChecklist> righe);
    const QList<RigaChecklist>& righe() const { return righe_; }

    int rowCount(const QModelIndex& genitore = {}) const override;
    int columnCount(const QModelIndex& genitore = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

private:
    QList<RigaChecklist> righe_;
};
