#pragma once

#include <QtGlobal>

// The loading-progress bar under the browser. It takes a maximum above its
// minimum and a value between the two; the browser may report anything (a
// negative progress at the end of a load, a zero maximum), so a value the bar
// refuses is dropped together with the rest of that update.
struct StatoAvanzamento {
    int minimo = 0;
    int massimo = 100;
    int valore = 0;

    friend bool operator==(const StatoAvanzamento&, const StatoAvanzamento&) = default;
};

StatoAvanzamento aggiornaAvanzamento(StatoAvanzamento barra, qint32 progresso, qint32 massimo);
