#include "DisegnoStato.h"

#include "key/Catalogo.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace DisegnoStato {
namespace {

const QColor Carta(0xf4, 0xf1, 0xe8);
const QColor Inchiostro(0x2b, 0x2b, 0x2b);
const QColor Segno(0xc0, 0x30, 0x20);
const QColor Fascia(0x40, 0x40, 0x40);

struct Tratto {
    QPainter& p;
    int carattere;
    int lettera;  // 0 for the first state of the character
};

QPen penna(qreal spessore, const QColor& colore = Inchiostro)
{
    return QPen(colore, spessore, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Short bristles along a path, as setae are drawn in keys.
void setole(QPainter& p, const QPointF& da, const QPointF& a, int numero, qreal lunghezza, qreal angolo)
{
    p.setPen(penna(1.6));
    for (int i = 0; i < numero; ++i) {
        const qreal t = numero == 1 ? 0.5 : qreal(i) / (numero - 1);
        const QPointF base = da + (a - da) * t;
        p.drawLine(base, base + QPointF(std::cos(angolo) * lunghezza, -std::sin(angolo) * lunghezza));
    }
}

QPointF capo(const Tratto& t)
{
    QPainter& p = t.p;
    p.setPen(penna(2.5));
    p.setBrush(QColor(0xe0, 0xd8, 0xc4));
    p.drawEllipse(QPointF(0, 0), 150, 120);
    p.setBrush(QColor(0x9a, 0x4a, 0x3a));
    p.drawEllipse(QPointF(-85, -15), 62, 92);
    p.drawEllipse(QPointF(85, -15), 62, 92);
    if (t.lettera == 0) {
        // hairy eyes for the first state
        p.setPen(penna(0.8));
        for (int i = 0; i < 40; ++i)
            p.drawLine(QPointF(-120 + (i % 8) * 9, -80 + (i / 8) * 30), QPointF(-117 + (i % 8) * 9, -86 + (i / 8) * 30));
    }
    p.setBrush(Inchiostro);
    for (const QPointF& o : {QPointF(0, -95), QPointF(-10, -80), QPointF(10, -80)})
        p.drawEllipse(o, 4, 4);
    setole(p, QPointF(-22, -70), QPointF(-30, 40), 2 + t.lettera, 22, 2.4);
    setole(p, QPointF(22, -70), QPointF(30, 40), 2 + t.lettera, 22, 0.7);
    p.setPen(penna(2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(-12, 0), QPointF(-16, 70));
    p.drawLine(QPointF(12, 0), QPointF(16, 70));
    // The part each head character describes.
    switch (t.carattere) {
    case 1: return {-85, -15};                                     // eye
    case 2: case 7: case 8: return {0, -88};                       // ocelli, ocellar setae
    case 3: case 4: case 10: return {0, -60};                      // frons, fronto-orbital plate
    case 5: case 6: case 24: case 25: return {-40, -110};          // vertex, occiput
    case 9: case 11: case 12: case 13: return {-26, -30};          // frontal and orbital setae
    case 20: case 22: return {0, 95};                              // vibrissa, lower facial margin
    case 23: case 26: return {110, 80};                            // gena
    default: return {-30, 20};                                     // face and parafacial
    }
}

QPointF antenna(const Tratto& t)
{
    QPainter& p = t.p;
    p.setPen(penna(2.5));
    p.setBrush(QColor(0xd6, 0xc8, 0xa8));
    p.drawRoundedRect(QRectF(-220, -20, 50, 40), 10, 10);
    p.setBrush(t.lettera == 0 ? QColor(0x3a, 0x2a, 0x20) : QColor(0xc8, 0x90, 0x30));
    p.drawRoundedRect(QRectF(-170, -24, 70, 48), 12, 12);
    const qreal lunghezza = 90 + 45 * t.lettera;
    p.setBrush(QColor(0x7a, 0x6a, 0x58));
    p.drawRoundedRect(QRectF(-100, -30, lunghezza, 60), 26, 26);
    const QPointF inizio(-100 + lunghezza * 0.35, -30);
    QPainterPath arista(inizio);
    arista.cubicTo(inizio + QPointF(40, -60), inizio + QPointF(120, -80), inizio + QPointF(200, -90));
    p.setBrush(Qt::NoBrush);
    p.setPen(penna(2.0 + 0.6 * t.lettera));
    p.drawPath(arista);
    switch (t.carattere) {
    case 27: return {-135, 0};                                     // pedicel
    case 28: return {-100, 0};                                     // whole antenna
    case 30: return {-100 + lunghezza - 20, 0};                    // apex of first flagellomere
    case 31: case 32: case 33: case 34: return inizio + QPointF(60, -55);  // arista
    default: return {-100 + lunghezza * 0.6, 0};
    }
}

QPointF bocca(const Tratto& t)
{
    QPainter& p = t.p;
    const qreal premento = 80 + 30 * t.lettera;
    p.setPen(penna(2.5));
    p.setBrush(QColor(0xd6, 0xc8, 0xa8));
    p.drawEllipse(QPointF(-160, -60), 70, 60);
    p.drawRoundedRect(QRectF(-120, -20, premento, 26), 12, 12);
    p.drawEllipse(QPointF(-120 + premento + 20, -7), 26, 18);
    p.setBrush(QColor(0xe8, 0xb0, 0x40));
    p.drawRoundedRect(QRectF(-140, 20, 60 + 10 * t.lettera, 16), 8, 8);
    return {-120 + premento * 0.5, -7};
}

QPointF torace(const Tratto& t)
{
    QPainter& p = t.p;
    p.setPen(penna(2.5));
    p.setBrush(QColor(0xb8, 0xb0, 0xa0));
    p.drawEllipse(QPointF(0, -10), 170, 130);
    p.setBrush(QColor(0xa0, 0x98, 0x88));
    p.drawChord(QRectF(-90, 60, 180, 110), 180 * 16, 180 * 16);
    p.setPen(penna(1.5, QColor(0x60, 0x58, 0x50)));
    p.drawLine(QPointF(-150, -10), QPointF(150, -10));  // transverse suture
    if (t.lettera == 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x50, 0x48, 0x40, 150));
        for (qreal x : {-70.0, -25.0, 25.0, 70.0})
            p.drawRoundedRect(QRectF(x - 8, -120, 16, 105), 8, 8);
    }
    setole(p, QPointF(-45, -110), QPointF(-45, 60), 2 + t.lettera, 24, 2.0);
    setole(p, QPointF(45, -110), QPointF(45, 60), 2 + t.lettera, 24, 1.1);
    setole(p, QPointF(-60, 120), QPointF(60, 120), 2 + 2 * t.lettera, 34, -1.57);
    return {45, -20};
}

// The venation of a calyptrate wing, base on the left: Sc, R1, R2+3, R4+5,
// M with its bend, CuA1, the crossveins r-m and dm-cu. The wing characters
// change the part they name, so that each state shows what it says; the other
// parts keep a common default (cell r4+5 open, bend of M obtuse).
struct Venatura {
    int carattere;
    int lettera;
    int stato(int numero, int predefinito) const { return carattere == numero ? lettera : predefinito; }
};

void setoleLungo(QPainter& p, const QPointF& da, const QPointF& a, qreal fino, int numero)
{
    p.setPen(penna(1.2));
    for (int i = 0; i < numero; ++i) {
        const QPointF base = da + (a - da) * (fino * (i + 0.5) / numero);
        p.drawLine(base, base + QPointF(-4, -7));
    }
}

QPointF ala(const Tratto& t)
{
    QPainter& p = t.p;
    const Venatura v{t.carattere, t.lettera};
    const QPointF base(-250, 0), nodo(-185, -14), apice(255, -35);

    QPainterPath contorno(base);
    contorno.cubicTo(QPointF(-150, -135), QPointF(150, -140), QPointF(262, -35));
    contorno.cubicTo(QPointF(220, 90), QPointF(-100, 140), base);
    p.setPen(penna(2.5));
    p.setBrush(QColor(0xe8, 0xee, 0xf2, 220));
    p.drawPath(contorno);
    if (v.stato(64, 0) == 1) {  // dark spots and bands
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x5a, 0x48, 0x38, 150));
        p.drawEllipse(QPointF(-20, -65), 60, 35);
        p.drawEllipse(QPointF(175, -35), 45, 40);
    }
    // Calypter lobe at the base.
    p.setPen(penna(2));
    p.setBrush(QColor(0xf2, 0xea, 0xd8));
    p.drawEllipse(QPointF(-236, 48), 28, 20);

    p.setBrush(Qt::NoBrush);
    p.setPen(penna(2));
    const QPointF fineSc(-70, -95), fineR1(20, -107), fineR23(185, -84);
    p.drawLine(QPointF(-240, -12), fineSc);                        // Sc
    p.drawLine(QPointF(-240, -8), fineR1);                         // R1
    p.drawLine(nodo, fineR23);                                     // R2+3

    // Cell r4+5: where M ends relative to R4+5.
    const int cella = v.stato(78, 0);
    const int piega = v.stato(73, 2);
    static constexpr std::array<qreal, 9> Peziolo{0, 0, 0, 8, 16, 26, 46, 70, 95};
    const QPointF incontro = apice - QPointF(Peziolo[std::size_t(cella)], -Peziolo[std::size_t(cella)] * 0.1);
    QPointF fineM = incontro;
    if (piega == 4)
        fineM = QPointF(236, 18);  // no bend: M runs nearly straight to the margin
    else if (cella == 0)
        fineM = QPointF(246, 2);
    else if (cella == 1)
        fineM = QPointF(256, -22);
    p.drawLine(nodo, apice);                                       // R4+5

    // M: straight to the bend, then forwards.
    const QPointF origineM(-215, 28), curva(135, 40);
    QPainterPath m(origineM);
    if (piega == 4) {
        m.lineTo(fineM);
    } else {
        m.lineTo(curva);
        static constexpr std::array<QPointF, 4> Gomito{QPointF(-18, -34), QPointF(0, -34), QPointF(26, -28),
                                                       QPointF(0, 0)};
        if (piega == 3) {
            m.quadTo(curva + QPointF(40, 0), fineM);
        } else {
            m.lineTo(curva + Gomito[std::size_t(piega)]);
            m.lineTo(fineM);
        }
    }
    p.drawPath(m);
    // Stub and fold of M at the bend.
    const int spurio = v.stato(74, 0);
    if (piega != 4) {
        const qreal lunghezza = spurio == 1 ? 12 : spurio == 2 ? 34 : spurio == 4 ? 14 : 0;
        p.drawLine(curva, curva + QPointF(lunghezza, 2));
        if (spurio >= 3) {
            p.setPen(QPen(Inchiostro, 1.4, Qt::DashLine));
            p.drawLine(curva + QPointF(lunghezza, 2), QPointF(205, 45));
            p.setPen(penna(2));
        }
    }

    // Crossveins; dm-cu placed along M by character 76, shaped by 77.
    const qreal xRm = -40;
    const QPointF rettaM = piega == 4 ? fineM : curva;  // the straight run of M
    const auto yM = [&](qreal x) {
        return origineM.y() + (x - origineM.x()) * (rettaM.y() - origineM.y()) / (rettaM.x() - origineM.x());
    };
    const QPointF piedeRm(xRm, nodo.y() + (xRm - nodo.x()) * (apice.y() - nodo.y()) / (apice.x() - nodo.x()));
    p.drawLine(piedeRm, QPointF(xRm, yM(xRm)));
    static constexpr std::array<qreal, 3> PosizioneDmCu{100, 50, 5};
    const QPointF suM(PosizioneDmCu[std::size_t(v.stato(76, 1))], yM(PosizioneDmCu[std::size_t(v.stato(76, 1))]));
    const QPointF suCu(suM.x() - 8, suM.y() + 34);
    switch (v.stato(77, 0)) {
    case 0: p.drawLine(suM, suCu); break;
    case 1: p.drawLine(suM, suCu + QPointF(-30, 0)); break;
    default: {
        QPainterPath esse(suM);
        esse.cubicTo(suM + QPointF(18, 12), suCu + QPointF(-22, -14), suCu);
        p.drawPath(esse);
    }
    }
    // CuA1 through the foot of dm-cu to the margin.
    const QPointF piedeDmCu = suCu - QPointF(v.stato(77, 0) == 1 ? 30 : 0, 0);
    p.drawLine(QPointF(-205, 44), piedeDmCu);
    p.drawLine(piedeDmCu, QPointF(150, 62));

    // Setulae and the costal spine.
    const qreal rm = (piedeRm.x() - nodo.x()) / (apice.x() - nodo.x());
    static constexpr std::array<qreal, 5> Estensione{0.03, 0.5, 1.0, 2.2, 0};
    const int r45 = v.stato(71, 0);
    const qreal fino = r45 == 4 ? 0.97 : rm * Estensione[std::size_t(r45)];
    setoleLungo(p, nodo, apice, std::max(fino, 0.03), r45 == 0 ? (v.stato(70, 0) == 1 ? 3 : 1) : 4 + 4 * r45);
    if (v.stato(69, 0) == 1)
        setoleLungo(p, QPointF(-240, -8), fineR1, 0.9, 14);
    if (v.stato(72, 0) == 1)
        setoleLungo(p, QPointF(-205, 44), piedeDmCu, 0.6, 8);
    const int spina = v.stato(68, 1);
    if (spina > 0) {
        p.setPen(penna(2.2));
        p.drawLine(fineSc + QPointF(0, 2), fineSc + QPointF(spina == 1 ? 10 : 24, 10));
    }

    if (t.carattere <= 63)
        return {-236, 48};                                         // calypter
    if (t.carattere <= 67)
        return {-215, -20};                                        // membrane, tegula, basicosta, CS2
    if (t.carattere <= 69)
        return t.carattere == 68 ? fineSc : QPointF(-60, -68);     // costal spine, R1
    if (t.carattere <= 71)
        return nodo + (apice - nodo) * 0.25;                       // R4+5
    if (t.carattere == 72)
        return {-80, 54};                                          // CuA1
    if (t.carattere == 75)
        return {110, -108};                                        // costal sectors
    if (t.carattere == 76 || t.carattere == 77)
        return (suM + suCu) / 2;                                   // dm-cu
    if (t.carattere == 78)
        return incontro + QPointF(-10, 8);                         // end of cell r4+5
    return curva;                                                  // bend of M
}

QPointF zampe(const Tratto& t)
{
    QPainter& p = t.p;
    p.setPen(penna(2.5));
    p.setBrush(t.lettera == 0 ? QColor(0x40, 0x38, 0x30) : QColor(0xd0, 0x98, 0x40));
    p.drawRoundedRect(QRectF(-250, -40, 60, 50), 12, 12);
    QPainterPath zampa(QPointF(-190, -15));
    zampa.lineTo(QPointF(-20, -60));
    zampa.lineTo(QPointF(160, 40));
    zampa.lineTo(QPointF(250, 60));
    p.setBrush(Qt::NoBrush);
    p.setPen(penna(14, p.brush().color().isValid() ? QColor(0x70, 0x60, 0x50) : Inchiostro));
    p.drawPath(zampa);
    setole(p, QPointF(-10, -56), QPointF(150, 34), 1 + t.lettera, 26, 1.2);
    setole(p, QPointF(0, -50), QPointF(140, 30), 1 + t.lettera / 2, 18, -0.5);
    return {70, -10};
}

QPointF addome(const Tratto& t)
{
    QPainter& p = t.p;
    p.setPen(penna(2.5));
    const std::array<QRectF, 4> tergiti{QRectF(-150, -130, 300, 70), QRectF(-160, -60, 320, 70),
                                        QRectF(-150, 10, 300, 65), QRectF(-120, 75, 240, 55)};
    for (size_t i = 0; i < tergiti.size(); ++i) {
        p.setBrush(QColor(0x80 + 20 * int(i), 0x78 + 15 * int(i), 0x68, 255));
        p.drawRoundedRect(tergiti[i], 30, 30);
        if (i > 0)
            setole(p, tergiti[i].bottomLeft() + QPointF(50, -8), tergiti[i].bottomRight() + QPointF(-50, -8),
                   2 * t.lettera, 20, -1.4);
    }
    return {0, 40};
}

QPointF disegnaSezione(Catalogo::Sezione s, const Tratto& t)
{
    using S = Catalogo::Sezione;
    switch (s) {
    case S::Capo: return capo(t);
    case S::Antenna: return antenna(t);
    case S::Bocca: return bocca(t);
    case S::Torace: return torace(t);
    case S::Ala: return ala(t);
    case S::Zampe: return zampe(t);
    case S::Addome: return addome(t);
    }
    return {};
}

void testoAcapo(QPainter& p, const QRectF& r, const QString& testo, int punti, bool grassetto, const QColor& colore)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(punti);
    f.setBold(grassetto);
    p.setFont(f);
    p.setPen(colore);
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, testo);
}

}  // namespace

int numeroFoto(int stato)
{
    // Every wing state has its drawing: the venation shows each of them.
    if (stato % 6 == 5 && Catalogo::carattereDiStato(stato).sezione != Catalogo::Sezione::Ala)
        return 0;
    return 1 + (stato * 7 + 3) % 3;
}

QImage disegna(int stato, int numero, int totale)
{
    const Catalogo::Carattere& c = Catalogo::carattereDiStato(stato);
    const int lettera = stato - c.primoStato;

    QImage immagine(Larghezza, Altezza, QImage::Format_RGB32);
    immagine.fill(Carta);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The drawing: picture 1 whole, picture 2 closer on the marked feature,
    // picture 3 the other side.
    const QRectF area(0, 60, Larghezza, 300);
    p.save();
    p.setClipRect(area);
    p.translate(area.center());
    p.scale(0.9, 0.9);
    QPointF punto;
    {
        QImage prova(1, 1, QImage::Format_RGB32);
        QPainter misura(&prova);
        punto = disegnaSezione(c.sezione, Tratto{misura, c.numero, lettera});
    }
    if (numero == 2) {
        p.translate(-punto * 0.8);
        p.scale(1.8, 1.8);
    } else if (numero >= 3) {
        p.scale(-1, 1);
    }
    disegnaSezione(c.sezione, Tratto{p, c.numero, lettera});
    p.setPen(QPen(Segno, 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(punto, 34, 34);
    p.drawLine(punto + QPointF(30, -30), punto + QPointF(80, -80));
    p.restore();

    // Title band: code, character, picture number.
    p.fillRect(QRectF(0, 0, Larghezza, 56), Fascia);
    testoAcapo(p, QRectF(14, 4, 460, 48),
               QStringLiteral("%1  %2 - %3").arg(Catalogo::codiceStato(stato), Catalogo::nomeCarattere(c.numero, true),
                                                 QString::number(c.numero)),
               13, true, Qt::white);
    testoAcapo(p, QRectF(480, 4, 146, 48), QStringLiteral("picture %1 of %2").arg(numero).arg(totale), 10, false,
               Qt::white);

    // Letters of the character, the state's own one marked.
    const int stati = c.ultimoStato - c.primoStato + 1;
    for (int i = 0; i < stati; ++i) {
        const QRectF casella(14 + i * 30, 366, 24, 24);
        p.setPen(penna(1.5));
        p.setBrush(i == lettera ? Segno : Carta);
        p.drawRect(casella);
        p.setPen(i == lettera ? Qt::white : Inchiostro);
        p.drawText(casella, Qt::AlignCenter, QString(QChar(char16_t(u'a' + i))));
    }

    testoAcapo(p, QRectF(14, 394, Larghezza - 28, 60), Catalogo::testoStato(stato, true), 10, false, Inchiostro);

    // Every picture says what it is: a schematic drawing, not a photograph.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(9);
    f.setBold(true);
    p.setFont(f);
    p.fillRect(QRectF(Larghezza - 250, Altezza - 24, 250, 24), Segno);
    p.setPen(Qt::white);
    p.drawText(QRectF(Larghezza - 250, Altezza - 24, 244, 24), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("schematic drawing - not a photo"));
    return immagine;
}

}  // namespace DisegnoStato
