#include "Disegni.h"

#include "Fotografati.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace Disegni {
namespace {

constexpr int Larghezza = 640;
constexpr int Altezza = 480;
const QPointF Centro(320, 235);

// The colours of one species, chosen from its name.
struct Aspetto {
    QColor torace;
    QColor addome;
    QColor occhio;
    QColor tomento;
    QColor ala;
    bool bande;
    bool setoleDiscali;
};

Aspetto aspetto(const QString& specie)
{
    const quint32 h = Fotografati::impronta(specie);
    static const QColor toraci[] = {QColor(40, 40, 40), QColor(70, 66, 60), QColor(95, 95, 100), QColor(30, 30, 35)};
    static const QColor addomi[] = {QColor(35, 35, 35), QColor(196, 110, 40), QColor(150, 150, 150),
                                    QColor(210, 160, 60), QColor(60, 55, 50), QColor(170, 70, 40)};
    static const QColor occhi[] = {QColor(140, 45, 30), QColor(110, 40, 40), QColor(160, 70, 40)};
    Aspetto a;
    a.torace = toraci[h % 4];
    a.addome = addomi[(h >> 4) % 6];
    a.occhio = occhi[(h >> 8) % 3];
    a.tomento = (h >> 10) % 2 ? QColor(225, 225, 215, 150) : QColor(230, 210, 150, 140);
    a.ala = (h >> 12) % 3 == 0 ? QColor(150, 120, 70, 70) : QColor(200, 210, 220, 60);
    a.bande = (h >> 14) % 2;
    a.setoleDiscali = (h >> 15) % 2;
    return a;
}

void setola(QPainter& p, QPointF da, double angolo, double lunghezza, double spessore = 2.2)
{
    const double r = angolo * M_PI / 180.0;
    const QPointF a = da + QPointF(std::cos(r), std::sin(r)) * lunghezza;
    p.setPen(QPen(QColor(15, 15, 15), spessore, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(da, a);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(15, 15, 15));
    p.drawEllipse(da, spessore * 1.3, spessore * 1.3);
}

void contorno(QPainter& p, const QColor& riempimento)
{
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.setBrush(riempimento);
}

void capoFrontale(QPainter& p, const Aspetto& a)
{
    contorno(p, QColor(200, 200, 190));
    p.drawEllipse(Centro, 150, 125);
    contorno(p, a.occhio);
    p.drawEllipse(Centro + QPointF(-95, -25), 55, 85);
    p.drawEllipse(Centro + QPointF(95, -25), 55, 85);
    contorno(p, a.torace.lighter(130));
    p.drawRect(QRectF(Centro.x() - 22, Centro.y() - 120, 44, 95));
    p.setBrush(QColor(20, 20, 20));
    for (const QPointF& o : {QPointF(0, -112), QPointF(-8, -100), QPointF(8, -100)})
        p.drawEllipse(Centro + o, 3.5, 3.5);
    for (int i = 0; i < 6; ++i) {
        setola(p, Centro + QPointF(-30, -95 + i * 14), 200 + i * 4, 26);
        setola(p, Centro + QPointF(30, -95 + i * 14), -20 - i * 4, 26);
    }
    contorno(p, QColor(50, 45, 40));
    p.drawRoundedRect(QRectF(Centro.x() - 30, Centro.y() - 20, 22, 100), 8, 8);
    p.drawRoundedRect(QRectF(Centro.x() + 8, Centro.y() - 20, 22, 100), 8, 8);
    setola(p, Centro + QPointF(-60, 95), 120, 55, 3);
    setola(p, Centro + QPointF(60, 95), 60, 55, 3);
}

void capoLaterale(QPainter& p, const Aspetto& a)
{
    QPainterPath profilo;
    profilo.moveTo(Centro + QPointF(60, -130));
    profilo.cubicTo(Centro + QPointF(-120, -130), Centro + QPointF(-130, 120), Centro + QPointF(30, 125));
    profilo.cubicTo(Centro + QPointF(90, 110), Centro + QPointF(110, -110), Centro + QPointF(60, -130));
    contorno(p, QColor(200, 200, 190));
    p.drawPath(profilo);
    contorno(p, a.occhio);
    p.drawEllipse(Centro + QPointF(-20, -20), 70, 95);
    contorno(p, QColor(50, 45, 40));
    p.drawRoundedRect(QRectF(Centro.x() - 150, Centro.y() - 60, 70, 20), 8, 8);
    for (int i = 0; i < 7; ++i)
        setola(p, Centro + QPointF(75 - i * 3, -95 + i * 25), -10 + i * 3, 30);
    setola(p, Centro + QPointF(-70, 100), 150, 60, 3);
}

void antenna(QPainter& p, const Aspetto& a)
{
    contorno(p, a.torace.lighter(140));
    p.drawRoundedRect(QRectF(80, 200, 50, 40), 10, 10);
    p.drawRoundedRect(QRectF(128, 195, 70, 50), 12, 12);
    setola(p, QPointF(170, 200), -70, 30);
    contorno(p, QColor(45, 40, 38));
    p.drawRoundedRect(QRectF(196, 185, 250, 70), 30, 30);
    QPainterPath arista;
    arista.moveTo(250, 190);
    arista.cubicTo(300, 120, 420, 90, 580, 80);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 20, 20), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(250, 190), QPointF(285, 150));
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.drawPath(arista);
}

void scuto(QPainter& p, const Aspetto& a, bool bande)
{
    QPainterPath scudo;
    scudo.moveTo(Centro + QPointF(-150, -140));
    scudo.cubicTo(Centro + QPointF(-50, -165), Centro + QPointF(50, -165), Centro + QPointF(150, -140));
    scudo.cubicTo(Centro + QPointF(175, 0), Centro + QPointF(150, 90), Centro + QPointF(110, 110));
    scudo.lineTo(Centro + QPointF(-110, 110));
    scudo.cubicTo(Centro + QPointF(-150, 90), Centro + QPointF(-175, 0), Centro + QPointF(-150, -140));
    contorno(p, a.torace);
    p.drawPath(scudo);
    p.setPen(Qt::NoPen);
    p.setBrush(a.tomento);
    p.drawPath(scudo);
    if (bande) {
        p.setBrush(QColor(10, 10, 10, 220));
        for (double x : {-70.0, -25.0, 25.0, 70.0})
            p.drawRoundedRect(QRectF(Centro.x() + x - 9, Centro.y() - 140, 18, 230), 8, 8);
    }
    p.setPen(QPen(QColor(20, 20, 20), 2, Qt::DashLine));
    p.drawLine(Centro + QPointF(-155, -30), Centro + QPointF(155, -30));
    contorno(p, a.torace);
    p.drawChord(QRectF(Centro.x() - 90, Centro.y() + 40, 180, 140), 180 * 16, 180 * 16);
    for (int i = 0; i < 5; ++i) {
        setola(p, Centro + QPointF(-48, -120 + i * 45), -100, 28);
        setola(p, Centro + QPointF(48, -120 + i * 45), -80, 28);
    }
    for (double x : {-60.0, -25.0, 25.0, 60.0})
        setola(p, Centro + QPointF(x, 165), 90 + x / 2, 40, 2.6);
}

void addome(QPainter& p, const Aspetto& a, bool lateroVentrale, bool discali)
{
    const QRectF corpo(Centro.x() - 140, Centro.y() - 170, 280, 340);
    contorno(p, a.addome);
    p.drawEllipse(corpo);
    p.save();
    QPainterPath clip;
    clip.addEllipse(corpo);
    p.setClipPath(clip);
    for (int i = 0; i < 4; ++i) {
        const double y = corpo.top() + 20 + i * 80;
        p.setPen(Qt::NoPen);
        p.setBrush(a.tomento);
        p.drawRect(QRectF(corpo.left(), y, corpo.width(), 30));
        p.setPen(QPen(QColor(20, 20, 20), 2));
        p.drawLine(QPointF(corpo.left(), y), QPointF(corpo.right(), y));
    }
    if (lateroVentrale) {
        p.setPen(QPen(QColor(20, 20, 20), 2));
        p.setBrush(a.addome.darker(150));
        p.drawRect(QRectF(corpo.right() - 70, corpo.top(), 70, corpo.height()));
    }
    p.restore();
    for (int i = 1; i <= 4; ++i) {
        const double y = corpo.top() + i * 80 - 8;
        for (int k = -3; k <= 3; ++k)
            setola(p, QPointF(Centro.x() + k * 28, y), 90, 24);
        if (discali && i > 1)
            for (int k : {-1, 1})
                setola(p, QPointF(Centro.x() + k * 20, y - 40), 90, 20);
    }
}

void ala(QPainter& p, const Aspetto& a)
{
    QPainterPath profilo;
    profilo.moveTo(70, 250);
    profilo.cubicTo(200, 150, 450, 130, 580, 200);
    profilo.cubicTo(620, 240, 590, 300, 520, 320);
    profilo.cubicTo(380, 350, 200, 330, 70, 270);
    profilo.closeSubpath();
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(a.ala);
    p.drawPath(profilo);
    p.setPen(QPen(QColor(40, 35, 30), 3));
    p.setBrush(Qt::NoBrush);
    QPainterPath vene;
    vene.moveTo(70, 250);
    vene.cubicTo(200, 165, 400, 150, 575, 200);  // costa
    vene.moveTo(90, 250);
    vene.cubicTo(160, 215, 220, 195, 260, 185);  // R1
    vene.moveTo(95, 255);
    vene.cubicTo(230, 215, 380, 190, 520, 190);  // R2+3
    vene.moveTo(100, 260);
    vene.cubicTo(250, 240, 420, 225, 560, 215);  // R4+5
    vene.moveTo(110, 268);
    vene.cubicTo(250, 265, 380, 262, 440, 260);  // M
    vene.cubicTo(470, 250, 480, 235, 500, 222);  // bend of M
    vene.moveTo(120, 275);
    vene.cubicTo(250, 290, 330, 300, 380, 300);  // CuA
    vene.moveTo(330, 238);
    vene.lineTo(335, 262);  // r-m
    vene.moveTo(420, 262);
    vene.lineTo(400, 298);  // dm-cu
    p.drawPath(vene);
}

void habitus(QPainter& p, const Aspetto& a)
{
    p.setPen(QPen(QColor(20, 20, 20), 3));
    for (int lato : {-1, 1})
        for (int i = 0; i < 3; ++i) {
            const QPointF base = Centro + QPointF(lato * 40, -60 + i * 35);
            p.drawLine(base, base + QPointF(lato * 90, -40 + i * 50));
            p.drawLine(base + QPointF(lato * 90, -40 + i * 50), base + QPointF(lato * 120, -10 + i * 80));
        }
    for (int lato : {-1, 1}) {
        QPainterPath alaPath;
        alaPath.moveTo(Centro + QPointF(lato * 20, -40));
        alaPath.cubicTo(Centro + QPointF(lato * 200, -20), Centro + QPointF(lato * 230, 120),
                        Centro + QPointF(lato * 60, 130));
        alaPath.closeSubpath();
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        p.setBrush(a.ala);
        p.drawPath(alaPath);
    }
    contorno(p, a.addome);
    p.drawEllipse(Centro + QPointF(0, 70), 65, 90);
    contorno(p, a.torace);
    p.drawEllipse(Centro + QPointF(0, -40), 60, 55);
    contorno(p, a.occhio);
    p.drawEllipse(Centro + QPointF(0, -120), 50, 30);
    for (int k = -2; k <= 2; ++k)
        setola(p, Centro + QPointF(k * 22, 150), 90, 22);
}

void tibia(QPainter& p, const Aspetto& a)
{
    QPainterPath segmento;
    segmento.moveTo(90, 200);
    segmento.cubicTo(250, 190, 420, 195, 560, 215);
    segmento.lineTo(560, 255);
    segmento.cubicTo(420, 245, 250, 250, 90, 240);
    segmento.closeSubpath();
    contorno(p, a.torace.lighter(150));
    p.drawPath(segmento);
    for (int i = 0; i < 9; ++i) {
        setola(p, QPointF(130 + i * 48, 198 - i * 0.5), -60, 34 + (i % 3) * 10);
        setola(p, QPointF(150 + i * 48, 245), 70, 28);
    }
}

void cerci(QPainter& p, const Aspetto& a, bool fusi)
{
    contorno(p, a.addome);
    p.drawEllipse(Centro + QPointF(0, -110), 150, 70);
    contorno(p, a.torace.lighter(120));
    if (fusi) {
        QPainterPath s;
        s.moveTo(Centro + QPointF(-45, -60));
        s.cubicTo(Centro + QPointF(-40, 60), Centro + QPointF(-10, 150), Centro + QPointF(0, 170));
        s.cubicTo(Centro + QPointF(10, 150), Centro + QPointF(40, 60), Centro + QPointF(45, -60));
        s.closeSubpath();
        p.drawPath(s);
    } else {
        for (int lato : {-1, 1}) {
            QPainterPath c;
            c.moveTo(Centro + QPointF(lato * 8, -60));
            c.cubicTo(Centro + QPointF(lato * 50, 0), Centro + QPointF(lato * 30, 120), Centro + QPointF(lato * 12, 160));
            c.lineTo(Centro + QPointF(lato * 4, 150));
            c.closeSubpath();
            p.drawPath(c);
        }
    }
    for (int lato : {-1, 1}) {
        p.drawRoundedRect(QRectF(Centro.x() + lato * 95 - 20, Centro.y() - 60, 40, 130), 18, 18);
        for (int i = 0; i < 4; ++i)
            setola(p, Centro + QPointF(lato * 30, -40 + i * 35), 90 - lato * 40, 22, 1.8);
    }
}

void didascalia(QPainter& p, const QString& specie, const QString& parte)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20, 215));
    p.drawRect(QRectF(0, Altezza - 62, Larghezza, 62));
    QFont corsivo(QStringLiteral("DejaVu Serif"));
    corsivo.setItalic(true);
    corsivo.setPixelSize(24);
    p.setFont(corsivo);
    p.setPen(Qt::white);
    QString nome = specie;
    nome[0] = nome[0].toUpper();
    p.drawText(QRectF(0, Altezza - 62, Larghezza, 36), Qt::AlignCenter, nome);
    QFont normale(QStringLiteral("DejaVu Sans"));
    normale.setPixelSize(16);
    p.setFont(normale);
    p.setPen(QColor(210, 210, 210));
    p.drawText(QRectF(0, Altezza - 30, Larghezza, 26), Qt::AlignCenter,
               parte.isEmpty() ? QStringLiteral("habitus") : parte);

    QFont timbro(QStringLiteral("DejaVu Sans"));
    timbro.setPixelSize(17);
    timbro.setBold(true);
    p.setFont(timbro);
    const QString testo = QStringLiteral("SCHEMATIC DRAWING - not a photograph");
    const QRectF riquadro(Larghezza / 2.0 - 200, 12, 400, 30);
    p.setPen(QPen(QColor(180, 20, 20), 2));
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawRoundedRect(riquadro, 6, 6);
    p.setPen(QColor(180, 20, 20));
    p.drawText(riquadro, Qt::AlignCenter, testo);
}

}  // namespace

QImage disegnaFoto(const QString& specie, const QString& parte)
{
    QImage immagine(Larghezza, Altezza, QImage::Format_RGB32);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient fondo(Centro, 420);
    fondo.setColorAt(0, QColor(235, 238, 240));
    fondo.setColorAt(1, QColor(165, 175, 185));
    p.fillRect(immagine.rect(), fondo);

    const Aspetto a = aspetto(specie);
    const QString nome = parte.toLower();
    if (nome.startsWith(QLatin1String("capo")))
        nome.contains(QLatin1String("laterale")) ? capoLaterale(p, a) : capoFrontale(p, a);
    else if (nome.startsWith(QLatin1String("antenna")))
        antenna(p, a);
    else if (nome.startsWith(QLatin1String("scuto")))
        scuto(p, a, a.bande || nome.contains(QLatin1String("bande")));
    else if (nome.startsWith(QLatin1String("addome")))
        addome(p, a, nome.contains(QLatin1String("ventrale")), a.setoleDiscali);
    else if (nome.startsWith(QLatin1String("ala")))
        ala(p, a);
    else if (nome.startsWith(QLatin1String("tibia")))
        tibia(p, a);
    else if (nome.startsWith(QLatin1String("cerci")) || nome.startsWith(QLatin1String("sincerco")))
        cerci(p, a, nome.startsWith(QLatin1String("sincerco")));
    else
        habitus(p, a);
    didascalia(p, specie, parte);
    return immagine;
}

}  // namespace Disegni
