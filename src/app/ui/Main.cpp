#include "app/ui/Main.h"

#include "base/AccessoDati.h"
#include "base/Globali.h"
#include "key/InizializzaCatalogo.h"
#include "app/VerificaDatabase.h"
#include "app/ui/CollegamentiFinestre.h"
#include "app/ui/ConversioneConAvanzamento.h"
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

// Not modal: the main window stays usable behind it.
void segnalaProblemaDatabase(QWidget* finestra, const QString& problema)
{
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Velin"), problema, QMessageBox::Ok, finestra);
    box->setObjectName(QStringLiteral("msgProblemaDatabase"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

}  // namespace

void Main()
{
    registraCollegamenti();
    registraConversioneAccess();
    auto* splash = new frmSplash;
    for (int volta = 0; volta < 2; ++volta) {
        splash->show();
        splash->repaint();
    }
    try {
        splash->repaint();
        InizializzaCatalogo();
        const QString problema = VerificaDatabase::problema(glb().StrConnessione);
        auto* principale = new frmMain;
        principale->setAttribute(Qt::WA_DeleteOnClose);
        impostaFinestraPrincipale(principale);
        QObject::connect(principale, &QObject::destroyed, qApp, &QCoreApplication::quit);
        principale->show();
        splash->setFinestraPrincipale(principale);
        splash->show();
        splash->raise();
        if (!problema.isEmpty())
            segnalaProblemaDatabase(principale, problema);
    } catch (const ErroreDati& e) {
        mostraErroreGlobale(e.messaggio(), e.numero());
    } catch (const std::exception& e) {
        mostraErroreGlobale(QString::fromStdString(e.what()), 0);
    }
}
