#include "records/TipoGrafico.h"

#include <algorithm>
#include <cmath>

namespace {

enum class Rotazione { Invariata, Accesa, Spenta };

struct Scelta {
    const char* etichetta;
    TipoGrafico::Tipo tipo;
    Rotazione rotazione;
    bool suggerimento;
};

constexpr Scelta Scelte[] = {
    {"lblBar2D", TipoGrafico::Barre2D, Rotazione::Invariata, false},
    {"lblBar3D", TipoGrafico::Barre3D, Rotazione::Accesa, true},
    {"lblArea2D", TipoGrafico::Area2D, Rotazione::Spenta, false},
    {"lblArea3D", TipoGrafico::Area3D, Rotazione::Accesa, true},
    {"lbLine2D", TipoGrafico::Linea2D, Rotazione::Invariata, false},
    {"lbLine3D", TipoGrafico::Linea3D, Rotazione::Accesa, false},
    {"lblTorta", TipoGrafico::Torta, Rotazione::Invariata, false},
    {"lblCambiaGrafico", TipoGrafico::Combinato3D, Rotazione::Accesa, true},
};

}  // namespace

bool TipoGrafico::treD(Tipo tipo)
{
    return tipo == Barre3D || tipo == Linea3D || tipo == Area3D || tipo == Combinato3D;
}

bool TipoGrafico::scegli(const QString& etichetta)
{
    const auto s = std::find_if(std::begin(Scelte), std::end(Scelte),
                                [&](const Scelta& c) { return etichetta == QLatin1String(c.etichetta); });
    if (s == std::end(Scelte))
        return false;
    if (s->tipo != tipo_) {
        tipo_ = s->tipo;
        emit tipoCambiato(tipo_);
    }
    if (s->rotazione != Rotazione::Invariata && rotazione_ != (s->rotazione == Rotazione::Accesa)) {
        rotazione_ = s->rotazione == Rotazione::Accesa;
        emit rotazioneCambiata(rotazione_);
    }
    const QString testo = s->suggerimento ? SuggerimentoRotazione : QString();
    if (testo != suggerimento_) {
        suggerimento_ = testo;
        emit suggerimentoCambiato(suggerimento_);
    }
    return true;
}

namespace RotazioneGrafico {

Angoli dopoTrascinamento(Angoli angoli, int dx, int dy, bool ctrl, bool permessa)
{
    if (!ctrl || !permessa)
        return angoli;
    // Half a degree per pixel: a drag across the chart turns it about once.
    float orizzontale = std::remainder(angoli.orizzontale + dx * 0.5f, 360.0f);
    if (orizzontale <= -180.0f)
        orizzontale += 360.0f;
    return {orizzontale, std::clamp(angoli.verticale + dy * 0.5f, 0.0f, 90.0f)};
}

}  // namespace RotazioneGrafico
