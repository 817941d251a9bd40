#pragma once

#include <QRect>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

// A caption over a picture that acts as a button: the picture is a raised grey
// plate, and both answer the click. The caption is centred, or set flush left
// with a small indent when `aSinistra`.
QLabel* pulsanteDisegnato(QWidget* genitore, const QString& nomeEtichetta, const QString& nomeImmagine,
                          const QString& testo, const QRect& posto, std::function<void()> azione,
                          bool aSinistra = false);
