#pragma once

#include <QString>

#include <optional>
#include <vector>

struct StatoGlobale;

// Where the boxes and headings of one section go on the canvas, in canvas units
// (see Tela.h). Rows are 500 units; each character's heading takes the row
// above its first state.
namespace DisposizioneCaratteri {

struct Posizione {
    int sinistra;
    int alto;
};

struct Casella {
    int stato;
    QString didascalia;
    QString suggerimento;  // the whole state text
    QString tag;           // "chk" + state number, read by the key query
    int dimensioneCarattere;
    std::optional<Posizione> posizione;  // absent when the heading rows ran out
    int larghezza;
    int altezza;
};

struct Titolo {
    int indice;  // lblCar index within the section, from 0
    QString didascalia;
    Posizione posizione;
    int larghezza;
    int altezza;
    int dimensioneCarattere;
};

struct Disposizione {
    std::vector<Casella> caselle;
    std::vector<Titolo> titoli;
};

// States `primo`..`ultimo`; `numero` is the character of the first one and
// `offset` is subtracted from every top. Reads the state texts, character
// names, first-state flags and font mode of `g`, and writes its state codes.
Disposizione calcola(int primo, int ultimo, int numero, int offset, StatoGlobale& g);

// The caption of a state box: in large-font mode the first 100 characters and
// "      ..." whatever the length; otherwise the text, cut at 150 characters.
QString didascaliaStato(const QString& testo, bool carattereGrande);

}  // namespace DisposizioneCaratteri
