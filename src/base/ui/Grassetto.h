#pragma once

#include <QFont>
#include <QWidget>

// Toggle buttons of the key keep their selected state in their own bold font.
inline bool grassetto(const QWidget* w) { return w->font().bold(); }

inline void impostaGrassetto(QWidget* w, bool attivo)
{
    QFont f = w->font();
    f.setBold(attivo);
    w->setFont(f);
}
