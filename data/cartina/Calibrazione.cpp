#include "Calibrazione.h"

#include "Province.h"
#include "records/CartinaProvince.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Calibrazione {
namespace {

double ordinata(Proiezione p, double latitudine)
{
    if (p == Proiezione::Equirettangolare)
        return latitudine;
    const double phi = latitudine * std::numbers::pi / 180.0;
    return std::log(std::tan(std::numbers::pi / 4 + phi / 2)) * 180.0 / std::numbers::pi;
}

// Solves the 3 x 3 system m x = q by Cramer's rule.
void risolvi(const double m[3][3], const double q[3], double x[3])
{
    auto det = [](const double a[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0])
               + a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    const double d = det(m);
    if (std::abs(d) < 1e-12)
        throw std::runtime_error("the province points lie on one line: no projection can be fitted");
    for (int k = 0; k < 3; ++k) {
        double c[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                c[i][j] = j == k ? q[i] : m[i][j];
        x[k] = det(c) / d;
    }
}

}  // namespace

QPointF Trasformazione::applica(double longitudine, double latitudine) const
{
    const double u = longitudine;
    const double v = ordinata(proiezione, latitudine);
    return {a[0] + a[1] * u + a[2] * v, b[0] + b[1] * u + b[2] * v};
}

Adattamento adatta(const QList<Punto>& punti, Proiezione proiezione)
{
    // Normal equations of the two independent fits, which share one matrix.
    double m[3][3] = {};
    double qx[3] = {};
    double qy[3] = {};
    for (const Punto& p : punti) {
        const double r[3] = {1, p.longitudine, ordinata(proiezione, p.latitudine)};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                m[i][j] += r[i] * r[j];
            qx[i] += r[i] * p.pixel.x();
            qy[i] += r[i] * p.pixel.y();
        }
    }
    Adattamento risultato;
    risultato.trasformazione.proiezione = proiezione;
    risolvi(m, qx, risultato.trasformazione.a);
    risolvi(m, qy, risultato.trasformazione.b);
    double somma = 0;
    for (const Punto& p : punti) {
        const QPointF d = risultato.trasformazione.applica(p.longitudine, p.latitudine) - p.pixel;
        const double distanza = std::hypot(d.x(), d.y());
        somma += distanza * distanza;
        risultato.residui.append({p.codice, distanza});
    }
    std::sort(risultato.residui.begin(), risultato.residui.end(),
              [](const Residuo& x, const Residuo& y) { return x.distanza > y.distanza; });
    risultato.scartoQuadraticoMedio = punti.isEmpty() ? 0 : std::sqrt(somma / punti.size());
    return risultato;
}

Adattamento adattaMigliore(const QList<Punto>& punti)
{
    const Adattamento e = adatta(punti, Proiezione::Equirettangolare);
    const Adattamento m = adatta(punti, Proiezione::Mercatore);
    const Adattamento& primo = m.scartoQuadraticoMedio < e.scartoQuadraticoMedio ? m : e;
    QList<Punto> vicini;
    QList<Residuo> esclusi;
    for (const Punto& p : punti) {
        const QPointF d = primo.trasformazione.applica(p.longitudine, p.latitudine) - p.pixel;
        const double distanza = std::hypot(d.x(), d.y());
        if (distanza > 3 * primo.scartoQuadraticoMedio)
            esclusi.append({p.codice, distanza});
        else
            vicini.append(p);
    }
    Adattamento finale = adatta(vicini, primo.trasformazione.proiezione);
    finale.esclusi = esclusi;
    return finale;
}

QList<Punto> puntiProvince()
{
    QList<Punto> punti;
    for (const DatiCampione::Area& a : DatiCampione::provinceItaliane()) {
        const QString codice = QString::fromUtf8(a.codice);
        if (const std::optional<QPoint> posizione = CartinaProvince::posizione(codice))
            punti.append({codice, a.longitudine, a.latitudine, QPointF(*posizione)});
    }
    return punti;
}

}  // namespace Calibrazione
