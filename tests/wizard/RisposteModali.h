#pragma once

#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <memory>

// Answers every message box that opens while it lives (Yes where there is a
// Yes, else OK, or No when told), keeping the texts in order.
class RisposteModali {
public:
    explicit RisposteModali(QMessageBox::StandardButton risposta = QMessageBox::Yes);
    ~RisposteModali();
    QStringList testi;

private:
    std::unique_ptr<QTimer> timer_;
};
