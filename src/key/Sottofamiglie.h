#pragma once

#include <QString>

#include <array>
#include <span>

// The four subfamily buttons of the result monitor. The bold button is the
// active filter; at most one is bold.
namespace Sottofamiglie {

struct Pulsante {
    const char* nome;        // button name, also what SelezionaSottofamiglia receives
    const char* didascalia;
    const char* frammento;   // appended to the key query while the button is bold
};

// In the order the filter tests them: Exoristinae, Tachininae, Phasiinae, Dexiinae.
std::span<const Pulsante, 4> pulsanti();

// The fragment of the first bold button in that order, or a single blank.
QString filtro(const std::array<bool, 4>& grassetto);

// Position of a button name in pulsanti(), or -1 for any other text.
int indiceDi(const QString& nome);

}  // namespace Sottofamiglie
