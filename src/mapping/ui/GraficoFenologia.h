#pragma once

#include "mapping/Fenologia.h"

#include <QChartView>

class QBarSet;
class QValueAxis;

// " Phenology ": the shown taxon's collecting events per month, one bar per
// month "Gen" to "Dic" with its value on it.
class GraficoFenologia : public QChartView {
    Q_OBJECT
public:
    explicit GraficoFenologia(QWidget* genitore = nullptr);

    // Every month at zero.
    void AzzeraGrafico();
    // Counts and draws the events of genus and species ("all species" for the
    // whole genus), in one region when `regione` is not empty. No taxon: zero.
    // A data error leaves the chart at zero with the error as its title.
    void DisegnaGraficoFenologia(const QString& genere, const QString& specie, const QString& regione);

    Fenologia::ConteggiMesi valori() const { return valori_; }

signals:
    // The user asked for the chart to be drawn again (double click).
    void aggiornamentoRichiesto();

protected:
    void mouseDoubleClickEvent(QMouseEvent* evento) override;

private:
    void mostra(const Fenologia::ConteggiMesi& valori);

    QBarSet* mesi_;
    QValueAxis* asseValori_;
    Fenologia::ConteggiMesi valori_{};
};
