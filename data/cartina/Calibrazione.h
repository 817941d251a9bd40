#pragma once

#include <QList>
#include <QPointF>
#include <QString>

// The projection of the province map: longitude and latitude carried to the
// picture's pixels by an affine map, fitted by least squares so that the
// provinces' centres fall on the map's province positions.
namespace Calibrazione {

enum class Proiezione { Equirettangolare, Mercatore };

// x = a[0] + a[1] u + a[2] v, y = b[0] + b[1] u + b[2] v, with (u, v) the
// longitude and the projected latitude.
struct Trasformazione {
    Proiezione proiezione = Proiezione::Equirettangolare;
    double a[3] = {0, 0, 0};
    double b[3] = {0, 0, 0};
    QPointF applica(double longitudine, double latitudine) const;
};

struct Punto {
    QString codice;
    double longitudine = 0;
    double latitudine = 0;
    QPointF pixel;
};

struct Residuo {
    QString codice;
    double distanza = 0;  // pixels
};

struct Adattamento {
    Trasformazione trasformazione;
    QList<Residuo> residui;  // of the points fitted, largest first
    double scartoQuadraticoMedio = 0;
    QList<Residuo> esclusi;  // points left out of the fit as far off the rest
};

// The least-squares fit of one projection; needs three points not on one line.
Adattamento adatta(const QList<Punto>& punti, Proiezione proiezione);
// The better of the projections, fitted again without the points more than
// three times the root mean square off (a position of the map that is plainly
// wrong must not pull the rest).
Adattamento adattaMigliore(const QList<Punto>& punti);

// The sample generator's province centres paired with the map's positions.
QList<Punto> puntiProvince();

}  // namespace Calibrazione
