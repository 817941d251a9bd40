#include "base/ui/Clic.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

#include <memory>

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

void allaScelta(QListWidget* lista, std::function<void()> azione)
{
    struct UltimoClic {
        QElapsedTimer quando;
        const QListWidgetItem* voce = nullptr;
    };
    auto ultimo = std::make_shared<UltimoClic>();
    auto condivisa = std::make_shared<std::function<void()>>(std::move(azione));
    QObject::connect(lista, &QListWidget::itemClicked, lista, [ultimo, condivisa](QListWidgetItem* voce) {
        ultimo->voce = voce;
        ultimo->quando.start();
        (*condivisa)();
    });
    QObject::connect(lista, &QListWidget::itemActivated, lista, [ultimo, condivisa](QListWidgetItem* voce) {
        const bool secondoClic = ultimo->voce == voce && ultimo->quando.isValid()
                                 && ultimo->quando.elapsed() <= QApplication::doubleClickInterval();
        ultimo->voce = nullptr;
        if (!secondoClic)
            (*condivisa)();
    });
}
