// Fuzz target of the coordinate texts: every parser takes any text and
// answers false or a clear error; a text they accept converts consistently.
#include "mapping/modLL_UTM.h"
#include "mapping/modUtilitaLL.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace modUtilitaLL;

namespace {

void verifica(bool condizione)
{
    if (!condizione)
        std::abort();
}

void provaTesto(const QString& testo, int indiceEllissoide, double nord, double est)
{
    bool ok = false;
    const float gradi = GMSinGradi(testo, &ok);
    bool okCompatto = false;
    CompattoInGradi(testo, &okCompatto);
    CompattoInGMS(testo);
    GMSinCompatto(testo);

    // An accepted latitude or longitude is within its limits and its text
    // form gives back the same value.
    for (const auto& [valida, limite] : {std::pair{ValidaLatitudine(testo), 90.0f},
                                         std::pair{ValidaLongitudine(testo), 180.0f}}) {
        if (!valida)
            continue;
        verifica(ok);
        verifica(std::abs(gradi) <= limite);
        const QString gms = GradiInGMS(gradi);
        bool okRitorno = false;
        verifica(GMSinGradi(gms, &okRitorno) == gradi && okRitorno);
    }

    const bool zonaValida = ValidaZona(testo);
    verifica(zonaValida == LeggiZona(testo).has_value());
    const modLL_UTM::PosizioneGeografica geo = modLL_UTM::CalcolaLatLong(indiceEllissoide, nord, est, testo);
    const bool indiceValido = indiceEllissoide >= 1 && indiceEllissoide <= modLL_UTM::NumeroEllissoidi;
    verifica(geo.valida() == (zonaValida && indiceValido));
    verifica(geo.valida() || !geo.errore.isEmpty());

    const int cursore = testo.isEmpty() ? 0 : testo.size() % 4;
    for (const QChar tasto : testo.left(8))
        KAscNumReali(tasto.unicode(), true, {testo, cursore, cursore == 0});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione)
{
    if (dimensione < 1)
        return 0;
    // First byte: ellipsoid index (some out of range); the rest is the text,
    // read as UTF-8 and as raw UTF-16 (lone surrogates included).
    const int indice = static_cast<int>(dati[0] % 26);
    const char* testo = reinterpret_cast<const char*>(dati + 1);
    const qsizetype lunghezza = static_cast<qsizetype>(dimensione - 1);

    provaTesto(QString::fromUtf8(testo, lunghezza), indice, 4800000.0, 500000.0);
    provaTesto(QString(reinterpret_cast<const QChar*>(testo), lunghezza / 2), indice, -1e300, 1e-300);
    provaTesto(QString::fromLatin1(testo, lunghezza), indice, 0.0, 0.0);

    if (lunghezza >= static_cast<qsizetype>(sizeof(float))) {
        float valore;
        std::memcpy(&valore, testo, sizeof valore);
        GradiInGMS(valore);
        modLL_UTM::LetteraFascia(valore);
        modLL_UTM::CalcolaUTM(indice, valore, -valore);
    }
    return 0;
}
