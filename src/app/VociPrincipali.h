#pragma once

#include <span>

// Menus and toolbar of the main window, as data: the window builds its
// actions from these rows and dispatches on their names and keys.
namespace VociPrincipali {

struct Menu {
    const char* nome;
    const char* testo;
    bool nascosto;  // hidden and disabled in this edition, shortcuts included
};

struct Voce {
    const char* menu;  // name of the menu holding it
    const char* nome;
    const char* testo;
    const char* scorciatoia;  // QKeySequence text, empty for none
    bool nascosta;
};

struct Pulsante {
    const char* testo;
    const char* chiave;
    const char* suggerimento;
    const char* icona;  // resource path
};

std::span<const Menu> menu();
std::span<const Voce> voci();
std::span<const Pulsante> pulsanti();

}  // namespace VociPrincipali
