#pragma once

#include "key/FiltroOspiti.h"

#include <QStringList>

#include <array>
#include <initializer_list>

// A small genus table: each row shows one way a coding can match.
//   Alpha    eye "a",  ocelli "a", stripe "a", subfamily o, hosts "a"
//   Beta     eye "b",  ocelli "b", stripe "b", subfamily T, no known host "-"
//   Delta *  eye "b",  ocelli "a",             subfamily D, hosts "i"
//   Gamma    eye "ab", ocelli "a", stripe "b", subfamily P, hosts "ai"
// plus two rows without a genus name, never listed.
inline QStringList generiDiProva()
{
    return {
        "insert into test (genere, subfam, ospiti, eye, ocelli, stripe) values ('Alpha', 'o', 'a', 'a', 'a', 'a')",
        "insert into test (genere, subfam, ospiti, eye, ocelli, stripe) values ('Beta', 'T', '-', 'b', 'b', 'b')",
        "insert into test (genere, subfam, ospiti, eye, ocelli) values ('Delta *', 'D', 'i', 'b', 'a')",
        "insert into test (genere, subfam, ospiti, eye, ocelli, stripe) values ('Gamma', 'P', 'ai', 'ab', 'a', 'b')",
        "insert into test (genere, subfam, ospiti, eye, ocelli) values ('', 'o', 'a', 'a', 'a')",
        "insert into test (genere, subfam, ospiti, eye, ocelli) values (NULL, 'o', 'a', 'a', 'a')",
    };
}

// The host groups chosen, by their index in the host window.
inline std::array<bool, FiltroOspiti::NumeroGruppi> gruppi(std::initializer_list<int> indici)
{
    std::array<bool, FiltroOspiti::NumeroGruppi> scelti{};
    for (int i : indici)
        scelti[i] = true;
    return scelti;
}
