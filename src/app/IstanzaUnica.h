#pragma once

#include <QPointer>
#include <QWidget>

// Windows that exist once: created on first reference, reused while open, and
// created afresh after the user closed them (closing deletes the window).
template <typename Finestra>
QPointer<Finestra>& puntatoreIstanza()
{
    static QPointer<Finestra> finestra;
    return finestra;
}

template <typename Finestra>
Finestra* istanzaUnica()
{
    QPointer<Finestra>& finestra = puntatoreIstanza<Finestra>();
    if (!finestra) {
        finestra = new Finestra;
        finestra->setAttribute(Qt::WA_DeleteOnClose);
    }
    return finestra;
}

// The open instance, or null when the window is not loaded.
template <typename Finestra>
Finestra* istanzaCaricata()
{
    return puntatoreIstanza<Finestra>();
}
