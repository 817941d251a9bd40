#pragma once

// Start-up: splash, global state, main window. Returns with the event loop
// still to run.
void Main();
