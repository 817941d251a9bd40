#pragma once

// Rebuilds the global state: version, update key, data source, state texts,
// character names and first-state flags. Every call rebuilds all it sets;
// errors reach the caller.
void InizializzaCatalogo();

// Records the program's version under Software\VELIN_UPDATE, value "V".
void AggiornaChiaveRegistro();
