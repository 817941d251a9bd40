#pragma once

// Registers, once at start-up, which window opens which window of another
// subsystem (the links registry) and wires the key's windows to each other.
void registraCollegamenti();
