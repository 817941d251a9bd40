#include "base/ui/Clic.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

namespace {

class FiltroClic : public QObject {
public:
    FiltroClic(QWidget* bersaglio, std::function<void()> azione)
        : QObject(bersaglio), bersaglio_(bersaglio), azione_(std::move(azione))
    {
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (oggetto == bersaglio_ && evento->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(evento);
            if (mouse->button() == Qt::LeftButton && bersaglio_->rect().contains(mouse->position().toPoint()))
                azione_();
        }
        return false;
    }

private:
    QWidget* bersaglio_;
    std::function<void()> azione_;
};

}  // namespace

void alClic(QWidget* controllo, std::function<void()> azione)
{
    QWidget* bersaglio = controllo;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(controllo))
        bersaglio = area->viewport();
    bersaglio->installEventFilter(new FiltroClic(bersaglio, std::move(azione)));
}
