#include "base/ui/MessaggiErrore.h"

#include "base/AccessoDati.h"

#include <QMessageBox>

void mostraErrore(QWidget* finestra, const std::exception& errore)
{
    QString testo = QString::fromStdString(errore.what());
    if (const auto* dati = dynamic_cast<const ErroreDati*>(&errore))
        testo = dati->messaggio();
    QMessageBox::warning(finestra, QStringLiteral("Velin"), testo, QMessageBox::Ok);
}
