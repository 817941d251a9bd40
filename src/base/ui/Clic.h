#pragma once

#include <functional>

class QListWidget;
class QWidget;

// Runs `azione` when the user clicks `controllo` (labels, pictures and text
// fields that answer a click). For a scrolling text field the click is taken
// on its viewport.
void alClic(QWidget* controllo, std::function<void()> azione);

// Runs `azione` when the user chooses an item of `lista`: a click, Enter or a
// double click. A double click's first click has already chosen the item, so
// the double click does not run it a second time; a mere change of selection
// (arrow keys) runs nothing.
void allaScelta(QListWidget* lista, std::function<void()> azione);
