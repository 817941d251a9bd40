#include "base/ui/Ancoraggi.h"

#include <QtMath>

Ancoraggi::Ancoraggi(QWidget* finestra) : finestra_(finestra), progetto_(finestra->size()) {}

void Ancoraggi::aggiungi(QWidget* controllo, double spostaX, double spostaY, double allargaX, double allargaY)
{
    ancore_.append({controllo, controllo->geometry(), spostaX, spostaY, allargaX, allargaY});
}

void Ancoraggi::applica()
{
    // A window smaller than designed keeps the designed places.
    const int dx = qMax(0, finestra_->width() - progetto_.width());
    const int dy = qMax(0, finestra_->height() - progetto_.height());
    for (const Ancora& a : std::as_const(ancore_)) {
        if (!a.controllo)
            continue;
        a.controllo->setGeometry(a.progetto.x() + qRound(dx * a.spostaX), a.progetto.y() + qRound(dy * a.spostaY),
                                 a.progetto.width() + qRound(dx * a.allargaX),
                                 a.progetto.height() + qRound(dy * a.allargaY));
    }
}
