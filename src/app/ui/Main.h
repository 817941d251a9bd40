#pragma once

// Start-up: splash, global state, main window, the map window loaded hidden.
// Returns with the event loop still to run.
void Main();
