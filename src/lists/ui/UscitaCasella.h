#pragma once

#include <QObject>

#include <functional>

class QComboBox;

// The moment a user leaves a choice box: focus gone to another control of the
// window. Opening the box's own drop-down list or switching to another
// program does not count.
class UscitaCasella : public QObject {
public:
    UscitaCasella(QComboBox* casella, std::function<void()> allUscita);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    std::function<void()> allUscita_;
};

// Enter in the box while it holds text.
void allInvio(QComboBox* casella, std::function<void()> azione);
