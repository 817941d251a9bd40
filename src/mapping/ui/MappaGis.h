#pragma once

#include "mapping/gis/DisegnoMappa.h"
#include "mapping/gis/StratiMappa.h"

#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <optional>

class QEventLoop;
class QLabel;
class QPainter;
class QToolButton;

// The map: the layers and symbols of StratiMappa in geographic coordinates,
// zoomed with the wheel around the pointer, panned by dragging, with a
// "whole map" button and a status line with the pointer's position.
class MappaGis : public QWidget {
    Q_OBJECT
public:
    explicit MappaGis(QWidget* genitore = nullptr);

    StratiMappa& strati() { return strati_; }
    const StratiMappa& strati() const { return strati_; }

    // Layers: throws ErroreStrato; the view is not redrawn until ridisegna().
    void aggiungiStrato(const QString& formato, const QString& file, const QString& nome);
    bool attivaStrato(const QString& nome, bool visibile);
    // Redraws the layers (after a layer switch).
    void ridisegna();
    // Shows the symbols just inserted or erased.
    void aggiorna();
    // Ends any prompt in progress.
    void azzera();

    // The part of the map in view (x = longitude, y = latitude).
    QRectF vistaCorrente() const { return vista_; }
    void impostaVista(const QRectF& finestra);
    void tuttaLaMappa();

    // Shows the prompt and waits for a click on the map; empty when the user
    // presses Esc or the right button, or the prompt is ended by azzera().
    std::optional<QPointF> chiediPunto(const QString& invito);
    // The second corner of a rectangle dragged from `primo`.
    std::optional<QPointF> chiediAngolo(const QString& invito, const QPointF& primo);
    bool invitoInCorso() const { return attesa_ != nullptr; }
    // A text in the status line, until the pointer moves.
    void scriviStato(const QString& testo);
    QString stato() const;
    QString invito() const;

    // Draws `finestra` of the map onto `destinazione` of any device.
    void disegnaFinestra(QPainter& p, const QRectF& finestra, const QRectF& destinazione, int latoSimbolo);

signals:
    // A click (not a drag) on the map at a map position.
    void clicSullaMappa(double x, double y);
    void posizioneCursore(double x, double y);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QRectF areaMappa() const;
    QPointF inMappa(const QPointF& pixel) const;
    void adattaProporzioni();
    void terminaInvito(std::optional<QPointF> risultato);

    StratiMappa strati_;
    SimboliDisegnati simboli_;
    QRectF vista_{-180, -90, 360, 180};
    QImage fondo_;  // the layers of the current view, drawn once per view
    QLabel* lblStato_;
    QToolButton* btnTuttaLaMappa_;

    std::optional<QPointF> premuto_;
    QRectF vistaAllaPressione_;
    bool trascinato_ = false;

    QEventLoop* attesa_ = nullptr;
    QString invito_;
    std::optional<QPointF> primoAngolo_;
    std::optional<QPointF> cursore_;
    std::optional<QPointF> scelto_;
};
