#include "records/CartinaProvince.h"

#include <QPainter>
#include <QSizeF>

namespace CartinaProvince {
namespace {

constexpr Provincia Posizioni[] = {
    {"AL", 46, 66}, {"AT", 36, 63}, {"BI", 34, 44}, {"CN", 23, 75}, {"NO", 43, 47}, {"TO", 21, 57},
    {"VB", 39, 31}, {"VC", 37, 53}, {"AO", 21, 42}, {"GE", 55, 74}, {"IM", 28, 87}, {"SP", 66, 81},
    {"SV", 38, 78}, {"BG", 59, 37}, {"BG", 59, 37}, {"BS", 79, 41}, {"CO", 55, 49}, {"CR", 70, 56},
    {"LC", 56, 38}, {"LO", 63, 54}, {"MN", 86, 58}, {"MI", 66, 42}, {"PV", 51, 57}, {"SO", 68, 29},
    {"VA", 47, 40}, {"BZ", 100, 17}, {"TN", 91, 33}, {"BL", 113, 26}, {"PD", 107, 51}, {"RO", 106, 59},
    {"TV", 115, 40}, {"VE", 115, 50}, {"VR", 92, 50}, {"VI", 101, 43}, {"GO", 140, 37}, {"PN", 125, 33},
    {"TS", 147, 43}, {"UD", 135, 27}, {"BO", 99, 77}, {"FE", 108, 66}, {"FC", 111, 86}, {"MO", 91, 72},
    {"PR", 73, 69}, {"PC", 65, 64}, {"RA", 112, 75}, {"RE", 83, 70}, {"RN", 108, 66}, {"AR", 107, 98},
    {"FI", 98, 92}, {"GR", 95, 119}, {"LI", 84, 110}, {"LU", 80, 87}, {"MS", 73, 80}, {"PI", 83, 99},
    {"PO", 93, 89}, {"PT", 89, 87}, {"SI", 99, 107}, {"PG", 120, 111}, {"TR", 118, 122}, {"AN", 133, 98},
    {"AP", 141, 114}, {"MC", 135, 108}, {"PU", 123, 93}, {"FR", 141, 150}, {"LT", 132, 154}, {"RI", 129, 128},
    {"RM", 122, 142}, {"VT", 110, 128}, {"CH", 157, 137}, {"AQ", 142, 136}, {"PE", 150, 130}, {"TE", 145, 122},
    {"CB", 166, 146}, {"IS", 156, 148}, {"AV", 172, 166}, {"BN", 165, 159}, {"CE", 154, 160}, {"NA", 159, 168},
    {"SA", 175, 181}, {"BA", 203, 165}, {"BR", 223, 175}, {"FG", 182, 149}, {"LE", 233, 188}, {"TA", 212, 176},
    {"MT", 196, 180}, {"PZ", 185, 176}, {"CZ", 199, 220}, {"CS", 196, 204}, {"KR", 209, 214}, {"RC", 189, 240},
    {"VV", 193, 228}, {"AG", 141, 259}, {"CL", 152, 261}, {"CT", 169, 254}, {"EN", 157, 255}, {"ME", 172, 243},
    {"PA", 141, 248}, {"RG", 173, 273}, {"SR", 171, 269}, {"TP", 124, 248}, {"CA", 50, 209}, {"NU", 59, 187},
    {"OR", 46, 193}, {"SS", 53, 171},
};
static_assert(std::size(Posizioni) == 104);

}  // namespace

std::span<const Provincia> posizioni() { return Posizioni; }

std::optional<QPoint> posizione(const QString& codice)
{
    const QString c = codice.trimmed();
    std::optional<QPoint> trovata;
    for (const Provincia& p : Posizioni) {
        if (c.compare(QLatin1String(p.codice), Qt::CaseInsensitive) == 0)
            trovata = QPoint(p.x, p.y);
    }
    return trovata;
}

int raggio(int quantita)
{
    if (quantita <= 0)
        return 0;
    if (quantita < 10)
        return 2;
    return quantita < 100 ? 4 : 6;
}

QList<Disco> dischi(const QList<Conteggio>& conteggi)
{
    QList<Disco> risultato;
    for (const Conteggio& c : conteggi) {
        const std::optional<QPoint> centro = posizione(c.provincia);
        const int r = raggio(c.quantita);
        // A code the map does not know is skipped rather than drawn where the previous one was.
        if (centro && r > 0)
            risultato.append({*centro, r});
    }
    return risultato;
}

void disegnaDischi(QPainter& pittore, const QList<Disco>& dischi, const QSizeF& dimensione)
{
    const double sx = dimensione.width() / Larghezza;
    const double sy = dimensione.height() / Altezza;
    pittore.save();
    pittore.setRenderHint(QPainter::Antialiasing, false);
    pittore.setPen(Qt::red);
    pittore.setBrush(Qt::red);
    for (const Disco& d : dischi)
        pittore.drawEllipse(QPointF(d.centro.x() * sx, d.centro.y() * sy), d.raggio * sx, d.raggio * sy);
    pittore.restore();
}

}  // namespace CartinaProvince
