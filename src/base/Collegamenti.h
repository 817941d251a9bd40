#pragma once

#include <QString>

#include <functional>

// Windows of other subsystems that a window opens: the wizard key of a genus,
// the chorology window of a species and the map window. The roof registers
// each opener at start-up; until then the links do nothing.
namespace Collegamenti {

// Shows the wizard result monitor, lays the characters view out again from
// the wizard database in the main window's txtWizardDB and runs the wizard key.
using AperturaChiaveWizard = std::function<void()>;
// Opens the chorology window on genus and species; `eseguiRicerca` also runs
// its species query, chart and map.
using AperturaCorologia = std::function<void(const QString& genere, const QString& specie, bool eseguiRicerca)>;

// Shows the map window.
using AperturaMappa = std::function<void()>;

void impostaChiaveWizard(AperturaChiaveWizard apertura);
void impostaCorologia(AperturaCorologia apertura);
void impostaMappa(AperturaMappa apertura);

void apriChiaveWizard();
void apriCorologia(const QString& genere, const QString& specie, bool eseguiRicerca);
void apriMappa();

// The wizard database of a genus, "WizardDB/wizarddbvelin_<genus>.mdb" in the
// program folder, found whatever the case of its name; empty when missing.
QString fileChiaveWizard(const QString& cartellaProgramma, const QString& genere);

}  // namespace Collegamenti
