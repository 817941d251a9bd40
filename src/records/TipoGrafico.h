#pragma once

#include <QObject>
#include <QString>

// The chart type of the chorology window's month chart, whether the user may
// turn a 3D chart by dragging with CTRL held, and the hint line shown with it.
// Each chart type label of the window picks one type.
class TipoGrafico : public QObject {
    Q_OBJECT
public:
    // The codes the types have always had in the program.
    enum Tipo { Barre3D = 0, Barre2D = 1, Linea3D = 2, Linea2D = 3, Area3D = 4, Area2D = 5, Combinato3D = 8, Torta = 14 };

    static inline const QString SuggerimentoRotazione =
        QStringLiteral("Premere CTRL e muovere mouse per modificare la prospettiva");

    explicit TipoGrafico(QObject* genitore = nullptr) : QObject(genitore) {}

    Tipo tipo() const { return tipo_; }
    bool rotazione() const { return rotazione_; }
    QString suggerimento() const { return suggerimento_; }
    static bool treD(Tipo tipo);

    // The choice of the label named `etichetta` (e.g. "lblBar3D", or
    // "lblCambiaGrafico" for the combination); false for an unknown name.
    bool scegli(const QString& etichetta);

signals:
    void tipoCambiato(TipoGrafico::Tipo tipo);
    void rotazioneCambiata(bool permessa);
    void suggerimentoCambiato(const QString& testo);

private:
    Tipo tipo_ = Barre2D;
    bool rotazione_ = false;
    QString suggerimento_;
};

// Turning a 3D chart by a mouse drag: the camera's angles after a move of
// (dx, dy) pixels, only while CTRL is held and turning is allowed.
namespace RotazioneGrafico {

struct Angoli {
    float orizzontale = 0;  // degrees, -180 to 180
    float verticale = 0;    // degrees, 0 (side view) to 90 (from above)
};

Angoli dopoTrascinamento(Angoli angoli, int dx, int dy, bool ctrl, bool permessa);

}  // namespace RotazioneGrafico
