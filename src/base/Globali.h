#pragma once

#include <QString>
#include <array>

// State shared by every window for the whole run: the program's globals and
// the hidden fields of the main window that other windows read and write.
struct StatoGlobale {
    // Globals of the start-up module.
    QString VersioneProgramma;
    QString StrConnessione;
    QString CartellaImmagini;
    QString glb_StrSql3Ospiti;
    std::array<QString, 401> TestoStato;
    std::array<QString, 101> NomeCarattere;
    std::array<bool, 401> PrimoStato{};
    std::array<QString, 401> CodiceStato;
    bool CarattereGrande = false;

    // Hidden fields of the main window.
    QString lblLingua;     // "I" or "E"; only "E" selects English
    bool Option1 = false;  // production data source
    bool Option2 = false;  // test data source
    QString txtGenere;
    QString txtSpecie;
    QString txtWizardDB;

    // Folder of the executable (without trailing separator); tests point it elsewhere.
    QString cartellaProgramma;
};

StatoGlobale& glb();

// Clears everything back to the state at program start, keeping the program folder.
void azzeraStatoGlobale();
