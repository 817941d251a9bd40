#pragma once

#include <functional>

class QWidget;

// Runs `azione` when the user clicks `controllo` (labels, pictures and text
// fields that answer a click). For a scrolling text field the click is taken
// on its viewport.
void alClic(QWidget* controllo, std::function<void()> azione);
