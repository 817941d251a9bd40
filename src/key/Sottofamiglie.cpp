#include "key/Sottofamiglie.h"

namespace Sottofamiglie {
namespace {

constexpr std::array<Pulsante, 4> Elenco{{
    {"btnExoristinae", "Exoristinae", " And (([subfam] like '%o%'))"},
    {"btnTachinidae", "Tachininae", " And (([subfam] like '%T%'))"},
    {"btnPhasiinae", "Phasiinae", " And (([subfam] like '%P%'))"},
    {"btnDexiinae", "Dexiinae", " And (([subfam] like '%D%'))"},
}};

}  // namespace

std::span<const Pulsante, 4> pulsanti() { return Elenco; }

QString filtro(const std::array<bool, 4>& grassetto)
{
    for (size_t i = 0; i < Elenco.size(); ++i) {
        if (grassetto[i])
            return QLatin1String(Elenco[i].frammento);
    }
    return QStringLiteral(" ");
}

int indiceDi(const QString& nome)
{
    for (size_t i = 0; i < Elenco.size(); ++i) {
        if (nome == QLatin1String(Elenco[i].nome))
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Sottofamiglie
