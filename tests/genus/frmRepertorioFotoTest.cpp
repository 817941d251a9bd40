#include "ProvaGeneri.h"

#include "base/Globali.h"
#include "base/ui/IstanzaUnica.h"
#include "base/Collegamenti.h"
#include "base/Impostazioni.h"
#include "genus/ui/frmRepertorioFoto.h"
#include "key/ui/frmOspiti.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

namespace {

class RepertorioFoto : public ProvaGeneri {
protected:
    frmRepertorioFoto* apri(const QString& nome)
    {
        auto* r = new frmRepertorioFoto(nome);
        r->show();
        return r;
    }
    static void avanti(frmRepertorioFoto* r) { clic(r->findChild<QPushButton*>("cmdAVANTI")); }
    static void indietro(frmRepertorioFoto* r) { clic(r->findChild<QPushButton*>("cdmINDIETRO")); }
};

}  // namespace

TEST_F(RepertorioFoto, TreFotoAvantiEIndietro)
{
    frmRepertorioFoto* r = apri("Acemya acuticornis");
    QStringList voci;
    for (int i = 0; i < r->lstListaFoto()->count(); ++i)
        voci << r->lstListaFoto()->item(i)->text();
    EXPECT_EQ(voci, QStringList({"ala", "antenna (F)", "capo"})) << "file names of any case, alphabetical";
    const QString ala = "Acemya acuticornis_ala.JPG";
    const QString antenna = "ACEMYA ACUTICORNIS_antenna (F).jpg";
    const QString capo = "acemya acuticornis_capo.jpg";
    EXPECT_EQ(r->fotoInVista(), ala);
    EXPECT_EQ(r->lblFotoInVista()->text(), "1 of 3");
    EXPECT_LE(r->findChild<QListWidget*>("lstOspiti")->geometry().bottom(), r->height()) << "host list in view";

    indietro(r);
    EXPECT_EQ(r->txtCONT()->text(), "1");
    EXPECT_EQ(r->fotoInVista(), ala);
    const QString dopoAvanti[] = {antenna, capo, ala};
    for (const QString& attesa : dopoAvanti) {
        avanti(r);
        EXPECT_EQ(r->fotoInVista(), attesa);
    }
    avanti(r);
    avanti(r);
    EXPECT_EQ(r->txtCONT()->text(), "3");
    indietro(r);
    EXPECT_EQ(r->txtCONT()->text(), "2");
    EXPECT_EQ(r->fotoInVista(), antenna);
    EXPECT_EQ(r->lblFotoInVista()->text(), "2 of 3");
}

TEST_F(RepertorioFoto, SenzaFotoIPulsantiNonFannoNulla)
{
    frmRepertorioFoto* r = apri("Tachina fera");
    EXPECT_EQ(r->lstListaFoto()->count(), 0);
    EXPECT_EQ(r->fotoInVista(), "");
    RispostaMessaggi messaggi;
    avanti(r);
    indietro(r);
    EXPECT_EQ(r->fotoInVista(), "");
    EXPECT_EQ(r->txtCONT()->text(), "1");
    EXPECT_TRUE(messaggi.testi.isEmpty());
}

TEST_F(RepertorioFoto, UnaFotoSparitaDaUnMessaggioESiContinua)
{
    frmRepertorioFoto* r = apri("Acemya acuticornis");
    ASSERT_TRUE(QFile::remove(QDir(glb().CartellaImmagini).filePath("ACEMYA ACUTICORNIS_antenna (F).jpg")));
    RispostaMessaggi messaggi;
    avanti(r);
    ASSERT_EQ(messaggi.testi.size(), 1);
    EXPECT_TRUE(messaggi.testi[0].contains("ACEMYA ACUTICORNIS_antenna (F).jpg")) << messaggi.testi[0].toStdString();
    EXPECT_EQ(r->fotoInVista(), "Acemya acuticornis_ala.JPG");
    avanti(r);
    EXPECT_EQ(r->fotoInVista(), "acemya acuticornis_capo.jpg");
    EXPECT_TRUE(r->isVisible());
}

TEST_F(RepertorioFoto, OspitiIlleggibiliDannoUnMessaggio)
{
    programma.esegui("Velin.mos", {"drop table tblOspiti"});
    glb().txtGenere = "Acemya";
    glb().txtSpecie = "acuticornis";
    frmRepertorioFoto* r = apri("Acemya acuticornis");
    RispostaMessaggi messaggi;
    r->caricaHost();
    ASSERT_EQ(messaggi.testi.size(), 1);
    EXPECT_TRUE(messaggi.testi[0].startsWith("The hosts of Acemya acuticornis could not be read."))
        << messaggi.testi[0].toStdString();
    EXPECT_EQ(r->findChild<QListWidget*>("lstOspiti")->count(), 0);
    avanti(r);
    EXPECT_EQ(r->txtCONT()->text(), "2");
}

TEST_F(RepertorioFoto, UnClicSullaFotoChiudeLaFinestra)
{
    QPointer<frmRepertorioFoto> r = apri("Acemya acuticornis");
    clic(r->findChild<QLabel*>("Image1"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(r.isNull());
}

TEST_F(RepertorioFoto, CollegamentiAgliOspitiEAllaCorologia)
{
    frmRepertorioFoto* acuticornis = apri("Acemya acuticornis");
    frmRepertorioFoto* pyrrhocera = apri("Acemya pyrrhocera");
    // The last species clicked on the sheet does not change an older window's hosts.
    glb().txtGenere = "Acemya";
    glb().txtSpecie = "pyrrhocera";
    auto* ospiti = acuticornis->findChild<QLabel*>("lblOspiti");
    ospiti->show();
    clic(ospiti);
    ASSERT_NE(istanzaCaricata<frmOspiti>(), nullptr);
    EXPECT_EQ(istanzaCaricata<frmOspiti>()->lstOspiti()->count(), 2);
    ospiti = pyrrhocera->findChild<QLabel*>("lblOspiti");
    ospiti->show();
    clic(ospiti);
    EXPECT_EQ(istanzaCaricata<frmOspiti>()->lstOspiti()->count(), 1);
    EXPECT_EQ(glb().txtSpecie, "pyrrhocera") << "the main window's species is not rewritten";
    glb().txtSpecie = "acuticornis";
    clic(ospiti);
    EXPECT_EQ(istanzaCaricata<frmOspiti>()->lstOspiti()->count(), 1);
    EXPECT_EQ(glb().txtSpecie, "acuticornis");

    QStringList aperture;
    Collegamenti::impostaCorologia([&](const QString& g, const QString& s, bool ricerca) {
        aperture << g + "|" + s + "|" + (ricerca ? "ricerca" : "solo nomi");
    });
    auto* pulsante = acuticornis->findChild<QPushButton*>("btnFenologia");
    pulsante->show();
    clic(pulsante);
    auto* etichetta = acuticornis->findChild<QLabel*>("lblFenologia");
    etichetta->show();
    clic(etichetta);
    EXPECT_EQ(aperture, QStringList({"Acemya|acuticornis|ricerca", "Acemya|acuticornis|solo nomi"}));
    Collegamenti::impostaCorologia({});
}

TEST_F(RepertorioFoto, ICollegamentiAllaCorologiaSoloConTutteLeFunzioni)
{
    for (bool tutte : {false, true}) {
        SCOPED_TRACE(tutte);
        Impostazioni::attivaTutteLeFunzioni(tutte);
        frmRepertorioFoto* r = apri("Acemya acuticornis");
        EXPECT_EQ(r->findChild<QPushButton*>("btnFenologia")->isVisible(), tutte);
        EXPECT_EQ(r->findChild<QLabel*>("lblFenologia")->isVisible(), tutte);
        EXPECT_FALSE(r->findChild<QPushButton*>("btnOspiti")->isVisible());
    }
    Impostazioni::attivaTutteLeFunzioni(false);
}
