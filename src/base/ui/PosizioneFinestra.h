#pragma once

class QWidget;

// Places a key window by its designed outer rectangle in twips: the frame's
// corner at left,top; the caption bar, if any, counted inside the height.
void posizionaFinestra(QWidget* finestra, int sinistra, int alto, int larghezza, int altezza, bool conTitolo);
