#include "base/Globali.h"
#include "base/Impostazioni.h"
#include "base/ui/IstanzaUnica.h"
#include "app/ui/Main.h"
#include "app/ui/frmAboutNEW.h"
#include "app/ui/frmAttesa.h"
#include "app/ui/frmMain.h"
#include "app/ui/frmSplash.h"
#include "mapping/ui/frmMainGis.h"
#include "support/ProgrammaDiProva.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(frmSplash, SiChiudeAlQuintoScatto)
{
    QPointer<frmSplash> splash = new frmSplash;
    splash->show();
    EXPECT_TRUE(splash->Timer2()->isActive());
    EXPECT_EQ(splash->Timer2()->interval(), 1000);
    for (int scatto = 1; scatto <= 4; ++scatto)
        splash->Timer2_Timer();
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    splash->Timer2_Timer();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(splash);
}

TEST(frmSplash, ClicSullImmagineChiudeEPortaAvantiLaPrincipale)
{
    QWidget principale;
    QPointer<frmSplash> splash = new frmSplash;
    splash->setFinestraPrincipale(&principale);
    splash->show();
    auto* immagine = splash->findChild<QLabel*>(QStringLiteral("Image1"));
    ASSERT_NE(immagine, nullptr);
    QTest::mouseClick(immagine, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(splash);
    EXPECT_TRUE(principale.isVisible());
}

TEST(frmSplash, DiceCheIDatiSonoDiEsempio)
{
    ProgrammaDiProva p;
    glb().VersioneProgramma = QStringLiteral("1.3");
    frmSplash splash;
    frmAboutNEW about;
    for (QWidget* finestra : {static_cast<QWidget*>(&splash), static_cast<QWidget*>(&about)}) {
        EXPECT_EQ(finestra->findChild<QLabel*>(QStringLiteral("lblVELINVERSION"))->text(), "1.3");
        EXPECT_TRUE(finestra->findChild<QLabel*>(QStringLiteral("lblDatiCampione"))->text().contains("SAMPLE DATA"));
        EXPECT_TRUE(finestra->findChild<QLabel*>(QStringLiteral("Label2"))->isHidden());
    }
    EXPECT_EQ(about.windowTitle(), "Velin - About");
    auto* chiudi = about.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    ASSERT_NE(chiudi, nullptr);
    EXPECT_EQ(chiudi->text(), "CLOSE");
    EXPECT_TRUE(chiudi->isDefault());
}

TEST(frmAttesa, SiChiudeAlPrimoScatto)
{
    frmAttesa attesa;
    QTimer::singleShot(0, &attesa, [&] {
        EXPECT_TRUE(attesa.Timer1()->isActive());
        attesa.Timer1_Timer();
    });
    attesa.exec();
    EXPECT_FALSE(attesa.Timer1()->isActive());
    EXPECT_FALSE(attesa.isVisible());
}

TEST(frmMain, CaricamentoDocumentoEImpostazione)
{
    ProgrammaDiProva p;
    Impostazioni::scrivi(QStringLiteral("Settings"), QStringLiteral("OldBarraTitolo_2"), QStringLiteral("stale"));
    frmMain principale;
    EXPECT_EQ(principale.windowTitle(), "Velin ");
    const QList<QMdiSubWindow*> documenti = principale.areaDocumenti()->subWindowList();
    ASSERT_EQ(documenti.size(), 1);
    EXPECT_EQ(documenti.first()->widget()->windowTitle(), "Document 1");
    const QString colore =
        Impostazioni::leggi(QStringLiteral("Settings"), QStringLiteral("OldBarraTitolo_2")).toString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,3} \\d{1,3} \\d{1,3}$")).match(colore).hasMatch())
        << colore.toStdString();
    principale.nuovoDocumento();
    EXPECT_EQ(principale.areaDocumenti()->subWindowList().last()->widget()->windowTitle(), "Document 2");
    EXPECT_TRUE(principale.File1().isEmpty()) << "no WizardDB folder: empty list, no error";
}

TEST(Main, AvvioCompletoConSplashEFinestraPrincipale)
{
    ProgrammaDiProva p;
    Main();
    frmMain* principale = finestraPrincipale();
    ASSERT_NE(principale, nullptr);
    EXPECT_TRUE(principale->isVisible());
    EXPECT_EQ(glb().VersioneProgramma, "1.3");
    EXPECT_TRUE(glb().Option1);
    frmSplash* splash = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<frmSplash*>(w))
            splash = s;
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    // The map window is loaded but not shown; what failed to load waits for its showing.
    frmMainGis* mappa = istanzaCaricata<frmMainGis>();
    ASSERT_NE(mappa, nullptr);
    EXPECT_FALSE(mappa->isVisible());
    EXPECT_EQ(splash->findChild<QLabel*>(QStringLiteral("lblVELINVERSION"))->text(), "1.3")
        << "the splash is built before the version is known";
    // No database in this program folder: said once, at start, with what to do.
    auto* avviso = principale->findChild<QMessageBox*>(QStringLiteral("msgDatabaseIlleggibile"));
    ASSERT_NE(avviso, nullptr);
    EXPECT_TRUE(avviso->text().contains("Velin.mos")) << avviso->text().toStdString();
    EXPECT_TRUE(avviso->text().contains("reinstall Velin")) << avviso->text().toStdString();
    avviso->close();
    splash->close();
    impostaFinestraPrincipale(nullptr);
    delete principale;
}
