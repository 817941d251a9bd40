#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What the composer reads and writes: the genera and species it offers from
// the main database, and one question of a wizard file with its answers and
// the answers of one species.
namespace DomandeWizard {

inline constexpr int Risposte = 8;

struct Domanda {
    QString testo;
    std::array<QString, Risposte> risposte;
    QString check;  // letters of the species' answers, e.g. "ach"
};

// Genera with more than four European species; `filtroSottofamiglia` is
// appended after the grouping (a single blank for none).
QString sqlGeneri(const QString& filtroSottofamiglia);
QStringList generi(const QString& connessioneMain, const QString& filtroSottofamiglia);
QStringList specie(const QString& connessioneMain, const QString& genere);

// The question `id` of the file; the species' letters only when both genus
// and species are given. A file that does not exist yet reads as empty.
Domanda CaricaDomanda(const QString& percorso, const QString& id, const QString& genere, const QString& specie);

bool EsisteDomanda(const QString& percorso, const QString& id);
bool EsistonoRisposte(const QString& percorso, const QString& id);
bool EsisteSpecie(const QString& percorso, const QString& id, const QString& genere, const QString& specie);

// Each save replaces the stored rows by the given content in one transaction:
// when any step fails, the rows stored before are left as they were.
void SalvaTestoDomanda(const QString& percorso, const QString& id, const QString& testo);
void SalvaRisposte(const QString& percorso, const QString& id, const std::array<QString, Risposte>& risposte);
void SalvaCaratteriSpecie(const QString& percorso, const QString& id, const QString& genere, const QString& specie,
                          const QString& check);
// The three saves as one transaction.
void salvaTutto(const QString& percorso, const QString& id, const Domanda& domanda, const QString& genere,
                const QString& specie);

// "a" for box 1 ... "h" for box 8, in that order; empty when none is ticked.
QString LettereSelezionate(const std::array<bool, Risposte>& spunte);
// The boxes whose letter occurs in `check`, whatever its case.
std::array<bool, Risposte> spunteDaLettere(const QString& check);

// The number shown by the question caption: the integer value of its first
// ten characters (leading digits; 0 when there are none).
int numeroDaDidascalia(const QString& didascalia);
// A typed question number: whole and at least 1, else nothing.
std::optional<int> numeroDigitato(const QString& testo);
QString identificativo(int numero);  // "D" + number

}  // namespace DomandeWizard
