#include "app/ui/Main.h"

#include "base/AccessoDati.h"
#include "key/InizializzaCatalogo.h"
#include "app/ui/CollegamentiFinestre.h"
#include "app/ui/frmMain.h"
#include "app/ui/frmSplash.h"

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

}  // namespace

void Main()
{
    registraCollegamenti();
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
