#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The sample questions of the wizard files: characters a tachinid specialist
// looks at, marked as samples; the answers of each species are generated.
namespace WizardCampione {

inline constexpr const char* Marca = "[Esempio] ";

struct Domanda {
    QString testo;
    QStringList risposte;
};

// The genera that get a sample file (each has more than four European species).
QStringList generi();

// Questions of a genus, in order D1, D2, ...
std::vector<Domanda> domande(const QString& genere);

// The letters a species shows for a question of `risposte` answers: one
// letter, now and then two, always the same for the same names.
QString lettere(const QString& genere, const QString& specie, int domanda, int risposte);

}  // namespace WizardCampione
