#include "ProvaGeneri.h"

#include "base/ui/IstanzaUnica.h"
#include "genus/ui/frmBibliografia.h"
#include "genus/ui/frmDettaglioBiblio.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

class Bibliografia : public ProvaGeneri {
protected:
    QStringList cerca(const QString& parola)
    {
        frmBibliografia* b = istanzaUnica<frmBibliografia>();
        b->txtRiferimento()->setText(parola);
        b->RiempiBibliografia();
        b->show();
        QStringList r;
        const auto* lista = b->findChild<QListWidget*>("lstBibliografia");
        for (int i = 0; i < lista->count(); ++i)
            r << lista->item(i)->text();
        return r;
    }
};

}  // namespace

TEST_F(Bibliografia, RicercaPerParteDellaCitazione)
{
    const QString secondo = "Mesnil, 1975 Mesnil, L.P. 1975. A second work of the same year.";
    const QString primo = "Mesnil, 1975 Mesnil, L.P. 1975. Die Fliegen, Larvaevorinae.";
    const QString herting = "Herting, 1984 Herting, B. 1984. Catalogue of Palearctic Tachinidae.";
    const QString aguilar = "D'Aguilar, 1960 D'Aguilar, J. 1960. Notes.";
    const struct {
        const char* parola;
        QStringList attese;
    } casi[] = {
        {"", {aguilar, herting, secondo, primo}},
        {"Mesnil,", {secondo, primo}},
        {"esni", {secondo, primo}},
        {"d'aguilar", {aguilar}},
        {"1984", {herting}},
        {"Villeneuve", {}},
    };
    for (const auto& c : casi)
        EXPECT_EQ(cerca(c.parola), c.attese) << c.parola;
}

TEST_F(Bibliografia, UnaSolaFinestraDelRiferimento)
{
    cerca("Mesnil");
    auto* lista = istanzaCaricata<frmBibliografia>()->findChild<QListWidget*>("lstBibliografia");
    clicSullaRiga(lista, "Mesnil, 1975 Mesnil, L.P. 1975. A");
    frmDettaglioBiblio* dettaglio = istanzaCaricata<frmDettaglioBiblio>();
    ASSERT_NE(dettaglio, nullptr);
    clicSullaRiga(lista, "Mesnil, 1975 Mesnil, L.P. 1975. Die");
    EXPECT_EQ(istanzaCaricata<frmDettaglioBiblio>(), dettaglio);
    EXPECT_EQ(finestre("frmDettaglioBiblio").size(), 1);
    EXPECT_EQ(dettaglio->txtDettaglioBiblio()->toPlainText(),
              "Mesnil, 1975 Mesnil, L.P. 1975. Die Fliegen, Larvaevorinae.");
}

TEST_F(Bibliografia, UnaTabellaMancanteDaUnMessaggio)
{
    programma.esegui("Velin.mos", {"drop table tblBiblio"});
    RispostaMessaggi messaggi;
    EXPECT_TRUE(cerca("Mesnil").isEmpty());
    ASSERT_EQ(messaggi.testi.size(), 1);
    EXPECT_TRUE(messaggi.testi[0].contains("tblBiblio")) << messaggi.testi[0].toStdString();
    EXPECT_TRUE(istanzaCaricata<frmBibliografia>()->isVisible());
}

TEST_F(Bibliografia, LeIconeDiChiusura)
{
    cerca("Herting");
    clicSullaRiga(istanzaCaricata<frmBibliografia>()->findChild<QListWidget*>("lstBibliografia"), "Herting");
    clic(istanzaCaricata<frmBibliografia>()->findChild<QWidget*>("Image1"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(istanzaCaricata<frmBibliografia>(), nullptr);
    ASSERT_NE(istanzaCaricata<frmDettaglioBiblio>(), nullptr);
    clic(istanzaCaricata<frmDettaglioBiblio>()->findChild<QWidget*>("Image1"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(istanzaCaricata<frmDettaglioBiblio>(), nullptr);
}
