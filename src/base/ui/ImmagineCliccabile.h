#pragma once

#include <QLabel>

// A picture that acts on a left click, as the key's small close pictures and
// the state picture do.
class ImmagineCliccabile : public QLabel {
    Q_OBJECT
public:
    explicit ImmagineCliccabile(QWidget* genitore = nullptr) : QLabel(genitore) {}

signals:
    void clic();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
};
