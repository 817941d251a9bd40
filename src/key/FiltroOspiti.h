#pragma once

#include <QChar>
#include <QString>

#include <array>
#include <span>

// Host groups of the host filter: each genus of `test` lists in its column
// `ospiti` the letters of the groups it is recorded from, or "-".
namespace FiltroOspiti {

inline constexpr int NumeroGruppi = 14;

struct Gruppo {
    const char* pulsante;    // "Command1" .. "Command14"
    const char* didascalia;  // exactly as shown, trailing blanks included
    char lettera;
};

std::span<const Gruppo, NumeroGruppi> gruppi();

// The fragment the key query appends: the base for "ONLY KNOWN" ticked or not,
// one Or per selected group in button order, then ")".
QString frammento(const std::array<bool, NumeroGruppi>& selezionati, bool soloNoti);

}  // namespace FiltroOspiti
