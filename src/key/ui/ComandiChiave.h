#pragma once

// Commands of the main window that open and drive the key.

// Shows the characters-and-states window, then the result monitor.
void ComandoChiave();

// Flips the large-font mode of the state captions, lays out every section
// again (the legs section is left on screen) and shows both key windows.
void ComandoDimensioneCarattere();
