#pragma once

#include "records/CartinaProvince.h"

#include <QWidget>

class QSvgRenderer;

// The map of Italy of the chorology window with its province discs. The map
// picture is drawn at build time into the program folder
// (shape/cartina_province.svg); it and the discs grow together with the
// window, the discs staying on their provinces.
class CartinaItalia : public QWidget {
    Q_OBJECT
public:
    explicit CartinaItalia(QWidget* genitore = nullptr);

    static QString fileCartina();

    void impostaDischi(const QList<CartinaProvince::Disco>& dischi);
    void pulisci() { impostaDischi({}); }
    const QList<CartinaProvince::Disco>& dischi() const { return dischi_; }

    // The picture at `dimensione` (250 x 317 is the map's own size).
    QImage immagine(const QSize& dimensione) const;

signals:
    void clic();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    // The largest rectangle of the map's proportions in the widget, centred.
    QRect areaCartina() const;
    void disegna(QPainter& pittore, const QSize& dimensione) const;

    QSvgRenderer* cartina_;
    QList<CartinaProvince::Disco> dischi_;
};
