#include "ProvaGeneri.h"

#include "base/Globali.h"
#include "genus/ui/frmFotoViewer.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class FotoViewer : public ProvaGeneri {
protected:
    void SetUp() override
    {
        ProvaGeneri::SetUp();
        scriviFoto(QStringLiteral("billaea adelpha_antenna.jpg"), Qt::red);
        scriviFoto(QStringLiteral("billaea adelpha_scuto (bande nere).jpg"), Qt::green);
        scriviFoto(QStringLiteral("zeuxia aberrans_antenna.jpg"), Qt::blue);
        scriviFoto(QStringLiteral("gymnosoma desertorum_sincerco (M).jpg"), Qt::yellow);
        viewer = new frmFotoViewer;
        viewer->show();
    }

    void scrivi(const QString& testo)
    {
        viewer->Text1()->clear();
        QTest::keyClicks(viewer->Text1(), testo);
    }
    void invio() { QTest::keyClick(viewer->Text1(), Qt::Key_Return); }
    void premi(const char* nome) { clic(viewer->findChild<QPushButton*>(nome)); }
    QString nome() const { return viewer->lblNomeFoto()->text(); }

    frmFotoViewer* viewer = nullptr;
};

}  // namespace

TEST_F(FotoViewer, DueEInvioMostraLaFiguraEIlSuoNome)
{
    EXPECT_EQ(viewer->windowTitle(), "Visualizza foto digitali come da richiamo nel testo");
    EXPECT_EQ(viewer->fotoInVista(), "") << "the placeholder at opening";
    scrivi("2");
    invio();
    EXPECT_EQ(viewer->fotoInVista(), "billaea adelpha_scuto (bande nere).jpg");
    EXPECT_EQ(nome(), "billaea adelpha_scuto (bande nere).jpg");
}

TEST_F(FotoViewer, LeFigure54E55MostranoLaStessaFoto)
{
    for (const char* figura : {"54", "55"}) {
        scrivi(figura);
        premi("btnOK");
        EXPECT_EQ(viewer->fotoInVista(), "zeuxia aberrans_antenna.jpg") << figura;
    }
}

TEST_F(FotoViewer, NumeriFuoriElencoNonCambianoNulla)
{
    scrivi("1");
    invio();
    for (const char* figura : {"0", "674"}) {
        scrivi(figura);
        premi("btnOK");
        EXPECT_EQ(viewer->fotoInVista(), "billaea adelpha_antenna.jpg") << figura;
        EXPECT_EQ(nome(), "billaea adelpha_antenna.jpg") << figura;
    }
}

TEST_F(FotoViewer, ConLaCasellaVuotaIPulsantiNonFannoNulla)
{
    for (const char* pulsante : {"btnOK", "btnAvanti", "btnDietro"}) {
        premi(pulsante);
        EXPECT_EQ(viewer->Text1()->text(), "") << pulsante;
        EXPECT_EQ(viewer->fotoInVista(), "") << pulsante;
        EXPECT_EQ(nome(), "") << pulsante;
    }
}

TEST_F(FotoViewer, IlPassoOltreLeEstremitaContaSoltanto)
{
    scrivi("673");
    invio();
    premi("btnAvanti");
    EXPECT_EQ(viewer->Text1()->text(), "674");
    EXPECT_EQ(viewer->fotoInVista(), "gymnosoma desertorum_sincerco (M).jpg");
    premi("btnAvanti");
    EXPECT_EQ(viewer->Text1()->text(), "675");

    scrivi("1");
    invio();
    premi("btnDietro");
    EXPECT_EQ(viewer->Text1()->text(), "0");
    EXPECT_EQ(viewer->fotoInVista(), "billaea adelpha_antenna.jpg");
    premi("btnAvanti");
    EXPECT_EQ(viewer->Text1()->text(), "1");
    premi("btnAvanti");
    EXPECT_EQ(viewer->Text1()->text(), "2");
    EXPECT_EQ(viewer->fotoInVista(), "billaea adelpha_scuto (bande nere).jpg");
}

TEST_F(FotoViewer, TestoNonNumericoEFileMancanteDannoUnAvviso)
{
    scrivi("2");
    invio();
    scrivi("due");
    for (const char* pulsante : {"btnOK", "btnAvanti", "btnDietro"}) {
        premi(pulsante);
        EXPECT_EQ(viewer->Text1()->text(), "due") << pulsante;
        EXPECT_TRUE(nome().contains("not a figure number")) << nome().toStdString();
        EXPECT_EQ(viewer->fotoInVista(), "billaea adelpha_scuto (bande nere).jpg");
    }

    scrivi("3");
    invio();
    EXPECT_EQ(viewer->fotoInVista(), "") << "the placeholder instead of the previous figure";
    EXPECT_TRUE(nome().contains("billaea adelpha_tibia posteriore dx (F).jpg")) << nome().toStdString();
    EXPECT_TRUE(nome().contains("missing")) << nome().toStdString();

    premi("btnDietro");
    EXPECT_EQ(viewer->fotoInVista(), "billaea adelpha_scuto (bande nere).jpg") << "the window stays usable";
    EXPECT_EQ(nome(), "billaea adelpha_scuto (bande nere).jpg");
}
