#include "FinestreChiaveDiProva.h"

#include "base/Globali.h"
#include "base/ui/IstanzaUnica.h"
#include "key/ui/ComandiChiave.h"
#include "key/FiltroOspiti.h"
#include "key/FotoStati.h"
#include "key/ui/frmClassicView.h"
#include "key/ui/frmFotoCheck.h"
#include "key/ui/frmHost.h"
#include "key/ui/frmMonitor.h"
#include "key/ui/frmOspiti.h"
#include "base/ui/ImmagineCliccabile.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

frmHost* host() { return istanzaCaricata<frmHost>(); }

void clicOspiti(const QString& nome)
{
    QPushButton* p = host()->findChild<QPushButton*>(nome);
    ASSERT_NE(p, nullptr) << nome.toStdString();
    QTest::mouseClick(p, Qt::LeftButton);
}

}  // namespace

TEST_F(FinestreChiave, FiltroOspiti)
{
    ComandoChiave();
    clic("btnOspiti");
    ASSERT_NE(host(), nullptr);
    EXPECT_TRUE(host()->isVisible());
    EXPECT_EQ(host()->windowTitle(), "Hosts");
    for (int i = 0; i < FiltroOspiti::NumeroGruppi; ++i)
        EXPECT_EQ(host()->gruppo(i)->text(), QLatin1String(FiltroOspiti::gruppi()[i].didascalia));

    // A first group ticks "ONLY KNOWN": the base is like 'z'.
    EXPECT_FALSE(host()->chkInclusi()->isChecked());
    clicOspiti("Command1");
    EXPECT_TRUE(host()->chkInclusi()->isChecked());
    EXPECT_TRUE(host()->gruppo(0)->font().bold());
    EXPECT_EQ(glb().glb_StrSql3Ospiti, " And(([ospiti] like 'z')  Or([ospiti] like '*a*'))");
    EXPECT_EQ(lista(), (QStringList{"Alpha", "Gamma"}));
    clicOspiti("Command9");
    EXPECT_EQ(lista(), (QStringList{"Alpha", "Delta *", "Gamma"}));

    // "ONLY KNOWN" off: genera with no known host join.
    QTest::mouseClick(host()->chkInclusi(), Qt::LeftButton, {}, QPoint(6, host()->chkInclusi()->height() / 2));
    EXPECT_EQ(lista(), (QStringList{"Alpha", "Beta", "Delta *", "Gamma"}));
    QTest::mouseClick(host()->chkInclusi(), Qt::LeftButton, {}, QPoint(6, host()->chkInclusi()->height() / 2));

    // Deselecting every group leaves the base alone, not an empty fragment.
    clicOspiti("Command1");
    clicOspiti("Command9");
    EXPECT_FALSE(host()->gruppo(8)->font().bold());
    EXPECT_EQ(glb().glb_StrSql3Ospiti, " And(([ospiti] like 'z') )");
    EXPECT_EQ(lista(), QStringList{});

    clicOspiti("Command9");
    clicOspiti("Command15");
    EXPECT_TRUE(glb().glb_StrSql3Ospiti.isEmpty());
    EXPECT_FALSE(host()->gruppo(8)->font().bold());
    EXPECT_EQ(lista(), (QStringList{"Alpha", "Beta", "Delta *", "Gamma"}));
}

TEST_F(FinestreChiave, ChiudereGliOspitiTogliIlFiltroSenzaRifareLaChiave)
{
    ComandoChiave();
    clic("btnOspiti");
    clicOspiti("Command9");
    EXPECT_EQ(lista(), (QStringList{"Delta *", "Gamma"}));
    QTest::mouseClick(host()->findChild<QLabel*>("Image2"), Qt::LeftButton);
    EXPECT_EQ(host(), nullptr);
    EXPECT_TRUE(glb().glb_StrSql3Ospiti.isEmpty());
    EXPECT_EQ(lista(), (QStringList{"Delta *", "Gamma"}));
    spunta(3);
    EXPECT_EQ(lista(), (QStringList{"Alpha", "Delta *", "Gamma"}));
}

TEST_F(FinestreChiave, IlPulsanteOspitiTogliIlFiltroAllaProssimaInterrogazione)
{
    ComandoChiave();
    clic("btnOspiti");
    clicOspiti("Command1");
    clic("btnOspiti");
    EXPECT_TRUE(glb().glb_StrSql3Ospiti.isEmpty());
    EXPECT_EQ(lista(), (QStringList{"Alpha", "Gamma"}));
    EXPECT_TRUE(host()->gruppo(0)->font().bold());
    spunta(2);
    EXPECT_EQ(lista(), (QStringList{"Beta", "Delta *", "Gamma"}));
}

class FotoDegliStati : public FinestreChiave {
protected:
    void SetUp() override
    {
        FinestreChiave::SetUp();
        QDir().mkpath(programma.percorso("Digimg"));
        for (int n : {1, 2, 5}) {
            QImage immagine(60 + n, 40, QImage::Format_RGB32);
            immagine.fill(QColor(20 * n, 80, 120));
            ASSERT_TRUE(immagine.save(programma.percorso(QStringLiteral("Digimg/027a%1.jpg").arg(n))));
        }
        ComandoChiave();
        clic("btnAntenna");
    }

    frmFotoCheck* apri()
    {
        QTest::mousePress(vista()->chk(117), Qt::RightButton, {}, QPoint(6, 7));
        return istanzaVisore();
    }

    static frmFotoCheck* istanzaVisore()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* v = qobject_cast<frmFotoCheck*>(w); v && v->isVisible())
                return v;
        }
        return nullptr;
    }
};

TEST_F(FotoDegliStati, SegnoDelleFotoESuggerimento)
{
    EXPECT_FALSE(vista()->chk(117)->icon().isNull()) << "027a has pictures";
    EXPECT_TRUE(vista()->chk(118)->icon().isNull());
    const QString suggerimento = vista()->lblSuggerimento()->text();
    EXPECT_TRUE(vista()->lblSuggerimento()->isVisible());
    EXPECT_TRUE(suggerimento.contains("Clic destro")) << suggerimento.toStdString();
    QTest::mousePress(vista()->chk(118), Qt::RightButton, {}, QPoint(6, 7));
    EXPECT_EQ(istanzaVisore(), nullptr);
    EXPECT_EQ(vista()->lblSuggerimento()->text(), "Nessuna immagine per questo stato.");
    EXPECT_FALSE(vista()->chk(118)->isChecked());
}

TEST_F(FotoDegliStati, NomiDelleFotoESelettori)
{
    EXPECT_EQ(FotoStati::nomeFile("/p/Digimg/", "027a", 3), "/p/Digimg/027a3.jpg");
    frmFotoCheck* v = apri();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isModal());
    EXPECT_FALSE(vista()->chk(117)->isChecked());
    EXPECT_EQ(v->Image1()->pixmap().width(), 61);
    for (int n = 1; n <= 9; ++n) {
        EXPECT_TRUE(v->lblArr(n)->isVisibleTo(v)) << n;
        EXPECT_EQ(v->lblArr(n)->property("Tag").toString(), glb().CartellaImmagini + QStringLiteral("027a%1.jpg").arg(n));
        EXPECT_EQ(v->lblArr(n)->font().bold(), n == 1);
    }
    for (int assente : {3, 4, 6, 9}) {
        EXPECT_EQ(testoDelMessaggio([&] { QTest::mouseClick(v->lblArr(assente), Qt::LeftButton); }), "No image");
        EXPECT_EQ(v->Image1()->pixmap().width(), 61);  // the previous picture stays
    }
    EXPECT_EQ(testoDelMessaggio([&] { QTest::mouseClick(v->lblArr(5), Qt::LeftButton); }), "");
    EXPECT_EQ(v->Image1()->pixmap().width(), 65);
    EXPECT_TRUE(v->lblArr(5)->font().bold());
    EXPECT_FALSE(v->lblArr(1)->font().bold());
}

TEST_F(FotoDegliStati, UnaFotoGuastaNonDiceNulla)
{
    QFile guasta(programma.percorso("Digimg/027a2.jpg"));
    ASSERT_TRUE(guasta.open(QIODevice::WriteOnly | QIODevice::Truncate));
    guasta.write("not a picture");
    guasta.close();
    frmFotoCheck* v = apri();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(testoDelMessaggio([&] { QTest::mouseClick(v->lblArr(2), Qt::LeftButton); }), "");
    EXPECT_EQ(v->Image1()->pixmap().width(), 61);
}

TEST_F(FotoDegliStati, UnClicSullaFotoChiudeERifaLaChiave)
{
    frmFotoCheck* v = apri();
    ASSERT_NE(v, nullptr);
    QPointer<frmFotoCheck> guardia(v);
    vista()->chk(118)->setChecked(true);  // a tick the key has not seen yet
    ASSERT_EQ(lista().size(), 4);
    QTest::mouseClick(v->Image1(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(guardia);
    EXPECT_EQ(lista(), QStringList{});  // no genus of the table codes the antenna
}

TEST_F(FotoDegliStati, PulsantiDiSpostamentoNascosti)
{
    frmFotoCheck* v = apri();
    ASSERT_NE(v, nullptr);
    for (QPushButton* p : {v->btnSx(), v->btnDX(), v->btnSu(), v->btnGiu()})
        EXPECT_FALSE(p->isVisibleTo(v));
    const QRect stirata = v->Image1()->geometry();
    EXPECT_TRUE(v->Image1()->hasScaledContents());

    v->btnDX()->click();
    v->btnGiu()->click();
    EXPECT_FALSE(v->Image1()->hasScaledContents());
    EXPECT_EQ(v->Image1()->pos(), QPoint(FotoStati::pxOrizzontale(148), FotoStati::pxVerticale(148)));
    EXPECT_EQ(v->Image1()->size(), QSize(61, 40) + QSize(2, 2) * v->Image1()->frameWidth());

    // A selector puts the picture back, stretched; the next move goes on from
    // the last moved place.
    QTest::mouseClick(v->lblArr(2), Qt::LeftButton);
    EXPECT_EQ(v->Image1()->geometry(), stirata);
    EXPECT_TRUE(v->Image1()->hasScaledContents());
    v->btnDX()->click();
    EXPECT_EQ(v->Image1()->pos(), QPoint(FotoStati::pxOrizzontale(248), FotoStati::pxVerticale(148)));
}

TEST_F(FinestreChiave, OspitiDiUnaSpecie)
{
    programma.esegui("Velin.mos",
                     {"insert into tblOspiti values ('Exorista', 'larvarum', 'Noctuidae', 'Agrotis segetum', 'Herting 1960')",
                      "insert into tblOspiti values ('Exorista', 'larvarum', 'Erebidae', 'Lymantria dispar', 'Baer 1921')",
                      "insert into tblOspiti values ('Exorista', 'segregata', 'Erebidae', 'Euproctis', 'Baer 1921')",
                      "insert into tblOspiti values ('Exorista', 'o''brieni', 'Sphingidae', 'Sphinx', 'Tschorsnig')"});
    glb().txtGenere = "Exorista";
    glb().txtSpecie = "larvarum";
    frmOspiti* f = istanzaUnica<frmOspiti>();
    EXPECT_EQ(f->windowTitle(), "hosts");
    EXPECT_EQ(f->lblOspiti()->text(), "Ospiti di Exorista larvarum");
    ASSERT_EQ(f->lstOspiti()->count(), 2);
    EXPECT_EQ(f->lstOspiti()->item(0)->text(), "Erebidae, Lymantria dispar, Baer 1921");
    EXPECT_EQ(f->lstOspiti()->item(1)->text(), "Noctuidae, Agrotis segetum, Herting 1960");

    // An apostrophe in a name is a value, not the end of the SQL literal.
    EXPECT_EQ(testoDelMessaggio([f] { f->RiempiOspiti("Exorista", "o'brieni"); }), "");
    ASSERT_EQ(f->lstOspiti()->count(), 1);
    EXPECT_EQ(f->lstOspiti()->item(0)->text(), "Sphingidae, Sphinx, Tschorsnig");

    f->RiempiOspiti("Exorista", "nessuna");
    EXPECT_EQ(f->lstOspiti()->count(), 0);
    EXPECT_EQ(f->lblOspiti()->text(), "Ospiti di Exorista nessuna");

    // Names come padded from the checklist columns; the current species of
    // the main window stays as it was.
    f->RiempiOspiti("Exorista" + QString(14, ' '), "  larvarum" + QString(21, ' '));
    EXPECT_EQ(f->lstOspiti()->count(), 2);
    EXPECT_EQ(f->lblOspiti()->text(), "Ospiti di Exorista larvarum");
    EXPECT_EQ(glb().txtSpecie, "larvarum");
}
