#pragma once

class QWidget;

// The main window as the parent of every child window: child windows stay in
// front of it and close with it. The roof registers it at start-up; until then
// (and in tests of a single window) it is null and windows stand alone.
QWidget* areaLavoro();
void impostaAreaLavoro(QWidget* finestra);
