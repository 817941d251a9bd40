#include "base/Globali.h"
#include "base/jet/CacheJet.h"
#include "app/ui/Main.h"
#include "app/ui/frmMain.h"
#include "app/ui/frmSplash.h"
#include "support/ProgrammaDiProva.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

template <typename T>
T* finestraDiPrimoLivello(const QString& nome)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<T*>(w); f && f->objectName() == nome && f->isVisible())
            return f;
    return nullptr;
}

}  // namespace

// An Access database of another application in place of Velin.mos: the program
// converts it once with its progress shown, starts, and names the missing tables.
TEST(Main, AvvioConUnDatabaseAccessSenzaLeTabelleDelProgramma)
{
    const QString nwind = QStringLiteral(VELIN_FIXTURES "/jet/nwind.mdb");
    if (!QFileInfo(nwind).isFile())
        GTEST_SKIP() << "the shared Access test files are absent (" << VELIN_FIXTURES << "/jet)";
    ProgrammaDiProva p;
    QTemporaryDir cache;
    CacheJet::impostaCartella(cache.path());
    ASSERT_TRUE(QFile::copy(nwind, p.percorso("Velin.mos")));

    bool avanzamentoVisto = false;
    QTimer osservatore;
    osservatore.setInterval(0);
    QObject::connect(&osservatore, &QTimer::timeout, [&] {
        if (finestraDiPrimoLivello<QProgressDialog>(QStringLiteral("dlgConversioneAccess")))
            avanzamentoVisto = true;
    });
    osservatore.start();
    Main();
    osservatore.stop();

    EXPECT_TRUE(avanzamentoVisto) << "a 3 MB file shows its progress at once";
    EXPECT_EQ(QDir(cache.path()).entryList({"*.sqlite"}, QDir::Files).size(), 1);
    frmMain* principale = finestraPrincipale();
    ASSERT_NE(principale, nullptr);
    EXPECT_TRUE(principale->isVisible());
    auto* avviso = principale->findChild<QMessageBox*>(QStringLiteral("msgTabelleMancanti"));
    ASSERT_NE(avviso, nullptr);
    EXPECT_TRUE(avviso->isVisible());
    EXPECT_TRUE(avviso->text().contains(p.percorso("Velin.mos"))) << avviso->text().toStdString();
    EXPECT_TRUE(avviso->text().contains("test, dbFaunistico, tblDinamica, dbEuropeo, tblBiblio, tblOspiti, "
                                        "tblAutoriTest"));
    EXPECT_EQ(principale->findChild<QMessageBox*>(QStringLiteral("msgDatabaseIlleggibile")), nullptr)
        << "a readable file is not called unreadable";
    avviso->close();

    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<frmSplash*>(w))
            s->close();
    impostaFinestraPrincipale(nullptr);
    delete principale;
    CacheJet::impostaCartella(QString());
}
