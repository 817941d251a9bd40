#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <stdexcept>

struct StatoGlobale;

// A wizard database read for the key: its answers take the place of the
// states, its questions the place of the characters. Arrays are indexed as
// the key's (answers and boxes from 1, question texts from 0).
struct CatalogoWizard {
    static constexpr int LimiteRisposte = 380;  // fragments of one query
    static constexpr int LimiteRigheRisposte = 150;
    static constexpr int LimiteDomande = 101;
    static constexpr int RispostePerDomanda = 8;

    std::array<QString, 401> TestoStato;
    std::array<QString, 101> NomeCarattere;
    std::array<bool, 401> PrimoStato{};
    int NumeroStatiWizard = 0;
    int NumeroDomandeWizard = 0;
    std::array<int, 151> RisposteDomanda{};
    // Of the box showing an answer: its letter, " - " and its question, e.g. "b - D3".
    std::array<QString, 401> CodiceRisposta;
    // The answer letter of each box.
    std::array<QString, 401> tag;
};

// A wizard file larger than the key can show.
class ErroreLimitiWizard : public std::runtime_error {
public:
    explicit ErroreLimitiWizard(const QString& messaggio) : std::runtime_error(messaggio.toStdString()) {}
};

namespace CaricamentoWizard {

// Reads the questions and answers of a wizard file. Throws ErroreDati when the
// file or a table cannot be read, ErroreLimitiWizard beyond the limits.
CatalogoWizard CaricaCatalogoWizard(const QString& percorso);

// Puts the answers, questions and first-answer flags in place of the key's
// state texts, character names and first-state flags.
void applica(const CatalogoWizard& catalogo, StatoGlobale& g);

// Every `Specie` of tblTest in question order (once per question described).
QStringList specieDescritte(const QString& percorso);

}  // namespace CaricamentoWizard
