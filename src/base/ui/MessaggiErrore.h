#pragma once

#include <exception>

class QWidget;

// A clear message box for a failure no window handles by itself; the window
// that asked stays as it was and usable.
void mostraErrore(QWidget* finestra, const std::exception& errore);
