#include "base/ui/AreaLavoro.h"

#include <QPointer>
#include <QWidget>

namespace {

QPointer<QWidget>& area()
{
    static QPointer<QWidget> finestra;
    return finestra;
}

}  // namespace

QWidget* areaLavoro() { return area(); }

void impostaAreaLavoro(QWidget* finestra) { area() = finestra; }
