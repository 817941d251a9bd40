#pragma once

#include "support/ProgrammaDiProva.h"

#include <QString>
#include <QStringList>

#include <vector>

// A small wizard file written by the test: questions with their answers and
// the letters each species shows.
struct DomandaDiProva {
    QString id;
    QString testo;
    QStringList risposte;  // at most eight
};

struct RigaDiProva {
    QString id;
    QString specie;
    QString check;
};

// Writes "WizardDB/<nome>" in the program folder with the three key tables
// and the given rows; returns its path.
QString creaWizardDiProva(const ProgrammaDiProva& programma, const QString& nome,
                          const std::vector<DomandaDiProva>& domande, const std::vector<RigaDiProva>& righe,
                          const QString& genere = QStringLiteral("Gymnosoma"));

// Rows of a table of a file, each as its values joined by "|", in rowid order.
QStringList righeTabella(const QString& percorso, const QString& sql);
