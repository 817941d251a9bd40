#pragma once

#include <QString>

#include <span>

namespace DatiCampione {

// A West Palaearctic tachinid genus with its subfamily code (o Exoristinae,
// T Tachininae, P Phasiinae, D Dexiinae), its author and year, and its
// species written as "epithet Author Year" or "epithet (Author Year)", joined
// by "; ". An epithet followed by "?" alone is an invented sample name.
struct GenereReale {
    const char* nome;
    char sottofamiglia;
    const char* autore;  // "Author Year"
    const char* marca;   // "*" for genera not known from Europe, else ""
    const char* ospiti;  // host-group letters where the hosts are well known, else ""
    const char* specie;
};

std::span<const GenereReale> generiReali();

QString nomeSottofamiglia(QChar codice);  // "Exoristinae", "Tachininae", ...

}  // namespace DatiCampione
