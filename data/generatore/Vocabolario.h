#pragma once

#include <QString>

#include <span>

namespace DatiCampione {

// Word pools of the generated texts. Places, collectors, collections and
// projects are invented; plants are real names used as examples.
namespace Vocabolario {

std::span<const char* const> tipiLuogoMontano();
std::span<const char* const> tipiLuogoPianura();
std::span<const char* const> nomiLuogo();
// Habitat descriptions that fit a place at the given altitude.
std::span<const char* const> descrizioniInformali(int quota);
std::span<const char* const> iniziali();
std::span<const char* const> cognomi();
std::span<const char* const> metodiRaccolta();
std::span<const char* const> collezioni();
std::span<const char* const> piante();
std::span<const char* const> progetti();

struct OperaReale {
    const char* citazione;  // "Author Year"
    const char* riferimento;
};

// Short citations ("Author Year") of invented works by invented authors.
std::span<const char* const> citazioni();
// Real works whose full reference is known, by their short citation.
std::span<const OperaReale> opereReali();
std::span<const char* const> argomentiBibliografia();
std::span<const char* const> riviste();

std::span<const char* const> distribuzioni();
std::span<const char* const> osservazioni();
// English name of a host group, for the remarks.
QString gruppoOspiti(QChar lettera);

}  // namespace Vocabolario
}  // namespace DatiCampione
