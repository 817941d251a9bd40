#pragma once

#include <QString>

#include <functional>

// Windows of other subsystems that a window opens: the wizard key of a genus,
// the chorology window of a species, the map window, and the browser window
// for the web map. The roof registers each opener at start-up; until then the
// links do nothing.
namespace Collegamenti {

// Shows the wizard result monitor, lays the characters view out again from
// the wizard database in the main window's txtWizardDB and runs the wizard key.
using AperturaChiaveWizard = std::function<void()>;
// Opens the chorology window on genus and species; `eseguiRicerca` also runs
// its species query, chart and map.
using AperturaCorologia = std::function<void(const QString& genere, const QString& specie, bool eseguiRicerca)>;

// Shows the map window (loaded at start-up, hidden until then).
using AperturaMappa = std::function<void()>;

// The browser window as the map window drives it for the web map.
struct AperturaMappaWeb {
    // Shows the browser, with `titolo` as its caption when not empty, and
    // writes `html` into its document.
    std::function<void(const QString& titolo, const QString& html)> caricaPagina;
    // Shows the browser at the single-point page of longitude x and latitude y;
    // false when the page could not be opened.
    std::function<bool(double x, double y)> apriPunto;
    // Shows the browser at the single-point page of a query string
    // ("txtE=...&txtN=..."), commas read as decimal points.
    std::function<void(const QString& queryString)> vediMappa;
};

void impostaChiaveWizard(AperturaChiaveWizard apertura);
void impostaCorologia(AperturaCorologia apertura);
void impostaMappa(AperturaMappa apertura);
void impostaMappaWeb(AperturaMappaWeb apertura);

void apriChiaveWizard();
void apriCorologia(const QString& genere, const QString& specie, bool eseguiRicerca);
void apriMappa();
void caricaPaginaMappaWeb(const QString& titolo, const QString& html);
bool apriPuntoMappaWeb(double x, double y);
void vediMappaWeb(const QString& queryString);

// The wizard database of a genus, "WizardDB/wizarddbvelin_<genus>.mdb" in the
// program folder, found whatever the case of its name; empty when missing.
QString fileChiaveWizard(const QString& cartellaProgramma, const QString& genere);

}  // namespace Collegamenti
