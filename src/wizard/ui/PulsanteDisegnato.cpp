#include "wizard/ui/PulsanteDisegnato.h"

#include "base/ui/Clic.h"

#include <QLabel>

QLabel* pulsanteDisegnato(QWidget* genitore, const QString& nomeEtichetta, const QString& nomeImmagine,
                          const QString& testo, const QRect& posto, std::function<void()> azione, bool aSinistra)
{
    auto* immagine = new QLabel(genitore);
    immagine->setObjectName(nomeImmagine);
    immagine->setGeometry(posto);
    immagine->setStyleSheet(QStringLiteral("background-color: #6a6a6a; border: 1px solid #a8a8a8; border-radius: 4px;"));
    auto* etichetta = new QLabel(testo, genitore);
    etichetta->setObjectName(nomeEtichetta);
    etichetta->setGeometry(posto);
    if (aSinistra) {
        etichetta->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
        etichetta->setIndent(6);
    } else {
        etichetta->setAlignment(Qt::AlignCenter);
    }
    etichetta->setCursor(Qt::PointingHandCursor);
    etichetta->raise();
    alClic(etichetta, azione);
    alClic(immagine, std::move(azione));
    return etichetta;
}
