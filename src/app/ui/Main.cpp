#include "app/ui/Main.h"

#include "base/AccessoDati.h"
#include "base/Collegamenti.h"
#include "key/InizializzaCatalogo.h"
#include "records/ui/FrmDBFaunistico.h"
#include "app/ui/FinestraCorologia.h"
#include "app/ui/frmMain.h"
#include "app/ui/frmSplash.h"

#include <QAction>

#include <QApplication>
#include <QMessageBox>

namespace {

void mostraErroreGlobale(const QString& descrizione, int numero)
{
    QMessageBox::information(nullptr, QString(),
                             QStringLiteral("Global error...") + descrizione + QLatin1Char(' ')
                                 + QString::number(numero),
                             QMessageBox::Ok);
}

// Links between windows of different subsystems.
void registraCollegamenti(frmMain* principale)
{
    Collegamenti::impostaCorologia([](const QString& genere, const QString& specie, bool eseguiRicerca) {
        finestraCorologia()->apriTaxon(genere, specie, eseguiRicerca);
    });
    // The map window opens as from the main window's menu.
    Collegamenti::impostaMappa([principale] {
        if (QAction* mappa = principale->voce(QStringLiteral("VelinGis")))
            mappa->trigger();
    });
}

}  // namespace

void Main()
{
    auto* splash = new frmSplash;
    for (int volta = 0; volta < 2; ++volta) {
        splash->show();
        splash->repaint();
    }
    try {
        splash->repaint();
        InizializzaCatalogo();
        auto* principale = new frmMain;
        principale->setAttribute(Qt::WA_DeleteOnClose);
        impostaFinestraPrincipale(principale);
        registraCollegamenti(principale);
        QObject::connect(principale, &QObject::destroyed, qApp, &QCoreApplication::quit);
        principale->show();
        splash->setFinestraPrincipale(principale);
        splash->show();
        splash->raise();
    } catch (const ErroreDati& e) {
        mostraErroreGlobale(e.messaggio(), e.numero());
    } catch (const std::exception& e) {
        mostraErroreGlobale(QString::fromStdString(e.what()), 0);
    }
}
