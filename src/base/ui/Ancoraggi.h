#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

// Controls that follow their window's size. Each keeps its designed place and
// moves and grows by a share of what the window has beyond its designed size:
// a list with allargaY 0.6 gets six tenths of the extra height, the controls
// under it move down by the same amount (spostaY 0.6).
class Ancoraggi {
public:
    // The window's present size is its designed size.
    explicit Ancoraggi(QWidget* finestra);

    void aggiungi(QWidget* controllo, double spostaX, double spostaY, double allargaX, double allargaY);
    // Call from the window's resizeEvent.
    void applica();

private:
    struct Ancora {
        QPointer<QWidget> controllo;
        QRect progetto;
        double spostaX, spostaY, allargaX, allargaY;
    };
    QWidget* finestra_;
    QSize progetto_;
    QList<Ancora> ancore_;
};
