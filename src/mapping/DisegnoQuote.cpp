#include "mapping/DisegnoQuote.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

#include <array>
#include <cmath>

namespace DisegnoQuote {
namespace {

const QColor Blu(0, 0, 255);

QFont carattereEtichette()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    font.setBold(true);
    return font;
}

QPen penna(const QColor& colore, int larghezza)
{
    QPen p(colore, larghezza);
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

// Text with its top left corner at (x, y), as a picture box prints at its
// current position.
void scrivi(QPainter& pittore, double x, double y, const QString& testo)
{
    pittore.drawText(QPointF(x, y + pittore.fontMetrics().ascent()), testo);
}

void disegnaGriglia(QPainter& pittore)
{
    pittore.setPen(penna(Blu, 4));
    pittore.setBrush(Qt::NoBrush);
    pittore.drawRect(QRectF(QPointF(31, 52), QPointF(32, 728)));

    static constexpr std::array<int, 12> righe{49, 74, 138, 202, 266, 330, 394, 458, 522, 586, 650, 714};
    static const std::array<const char*, 12> etichette{"   ",       "  0 m",    "  500 m",  "  1000 m",
                                                       "  1500 m",  "  2000 m", "  2500 m", "  3000 m",
                                                       "  3500 m",  "  4000 m", "  4500 m", "  5000 m"};
    for (std::size_t i = 0; i < righe.size(); ++i) {
        pittore.setPen(penna(Qt::black, 1));
        pittore.drawLine(QPointF(31, righe[i]), QPointF(599, righe[i]));
        scrivi(pittore, 599, righe[i], QString::fromLatin1(etichette[i]));
    }

    // The hatching leaves the grid beneath it in view.
    pittore.setBackgroundMode(Qt::TransparentMode);
    pittore.setBrush(QBrush(QColor(180, 180, 180), Qt::DiagCrossPattern));
    pittore.setPen(penna(Qt::black, 2));
    pittore.drawRect(QRectF(QPointF(30, 50), QPointF(600, 730)));
    pittore.setBrush(Qt::NoBrush);
}

void disegnaBarra(QPainter& pittore, int quota, int numero, double scalaPx)
{
    const double y = yClasse(quota);
    const double fine = xFine(scalaPx, numero);
    const bool tagliata = fine > BordoDestro;
    const double x2 = tagliata ? BordoDestro : fine;
    pittore.setPen(penna(Blu, 10));
    pittore.drawLine(QPointF(30, y), QPointF(x2, y));
    pittore.setPen(penna(Blu, 1));
    pittore.drawLine(QPointF(30, y - 6), QPointF(x2, y - 6));

    const QString testo = etichettaBarra(quota, numero);
    if (!tagliata) {
        scrivi(pittore, x2, y - 6, testo);
        return;
    }
    // A bar longer than the frame stops at it with an arrowhead; its label
    // goes inside, above the bar, on white so that it stays readable.
    pittore.setPen(Qt::NoPen);
    pittore.setBrush(Qt::black);
    pittore.drawPolygon(QPolygonF({QPointF(x2, y - 6), QPointF(x2 + 7, y), QPointF(x2, y + 6)}));
    pittore.setBrush(Qt::NoBrush);
    const QFontMetrics metriche = pittore.fontMetrics();
    const QRectF riquadro(x2 - 3 - metriche.horizontalAdvance(testo), y - 8 - metriche.height(),
                          metriche.horizontalAdvance(testo), metriche.height());
    pittore.fillRect(riquadro, Qt::white);
    pittore.setPen(Blu);
    scrivi(pittore, riquadro.left(), riquadro.top(), testo);
}

}  // namespace

double scala(int massimo)
{
    if (massimo <= 0)
        return 0;
    const double arrotondata = std::nearbyint(450.0 / massimo);
    return arrotondata > 0 ? arrotondata : 450.0 / massimo;
}

double yClasse(int quota) { return 0.13 * quota + 75; }

double xFine(double scalaPx, int numero) { return 41 + scalaPx * numero; }

QString etichettaBarra(int quota, int numero)
{
    return QStringLiteral(" %1 m / %2 ex.").arg(quota).arg(numero);
}

void disegna(QPainter& pittore, const QuoteAltitudinali::Conteggi& conteggi)
{
    pittore.save();
    pittore.setFont(carattereEtichette());
    disegnaGriglia(pittore);

    const int massimo = QuoteAltitudinali::massimo(conteggi);
    const double scalaPx = scala(massimo);
    if (massimo > 0) {
        for (int i = 0; i < QuoteAltitudinali::NumeroClassi; ++i) {
            if (conteggi[i] <= 0)
                continue;
            disegnaBarra(pittore, QuoteAltitudinali::quotaClasse(i), conteggi[i], scalaPx);
        }
    }
    pittore.restore();
}

}  // namespace DisegnoQuote
