#include "WizardDiProva.h"

#include "base/AccessoDati.h"
#include "wizard/CreazioneWizard.h"
#include "wizard/SchemaWizard.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString connessione(const QString& cartella, const QString& relativo)
{
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0; data source=") + cartella + QStringLiteral("\\") + relativo;
}

}  // namespace

TEST(CreazioneWizard, CreaCatalogSuUnFileEsistenteDaIlRapporto)
{
    ProgrammaDiProva programma;
    const QString c = connessione(programma.cartella(), "WizardDBVelin_Tachina.mdb");
    ASSERT_NO_THROW(CreazioneWizard::CreateDatabaseX(c));
    EXPECT_TRUE(QFile::exists(programma.percorso("WizardDBVelin_Tachina.mdb")));
    EXPECT_EQ(CreazioneWizard::messaggioDatabaseCreato(c), "Il database WizardDBVelin_Tachina.mdb è stato creato correttamente.");
    try {
        CreazioneWizard::CreateDatabaseX(c);
        FAIL() << "an existing file was created again";
    } catch (const ErroreCatalogo& e) {
        EXPECT_EQ(e.numero(), CreazioneWizard::GiaEsistente);
        EXPECT_TRUE(CreazioneWizard::rapportoErrore(e).startsWith(
            "Il DataBase per questo genere non può essere creato, ne esiste già una copia \nDescrizione: "));
        EXPECT_TRUE(CreazioneWizard::rapportoErrore(e).endsWith("\nSource: Velin catalog\n"));
    }
}

TEST(CreazioneWizard, PreparaSlaveTableCreaDueTabelle)
{
    ProgrammaDiProva programma;
    const QString c = connessione(programma.cartella(), "WizardDB\\WizardDBVelin_Phasia.mdb");
    QDir().mkpath(programma.percorso("WizardDB"));
    ASSERT_NO_THROW(CreazioneWizard::CreateDatabaseX(c));
    for (const char* tabella : {"tblDomandona", "tblDomandeChk"}) {
        ASSERT_NO_THROW(CreazioneWizard::CreateTableX(c, tabella));
        EXPECT_EQ(CreazioneWizard::messaggioTabellaCreata(c, tabella),
                  QStringLiteral("La tabella %1 è stata creata correttamente nel database WizardDBVelin_Phasia.mdb")
                      .arg(tabella));
    }
    EXPECT_EQ(CreazioneWizard::tabellePresenti(c), (QStringList{"tblDomandeChk", "tblDomandona"}));
    EXPECT_THROW(CreazioneWizard::CreateTableX(c, "tblDomandona"), ErroreCatalogo);
    // The question table comes with its columns, ready for the composer.
    EXPECT_NO_THROW(righeTabella(programma.percorso("WizardDB/WizardDBVelin_Phasia.mdb"),
                                 "select IDDomandona, TestoDomandona from tblDomandona"));
}

TEST(CreazioneWizard, TabellePresentiSoloQuelleDellUtente)
{
    ProgrammaDiProva programma;
    programma.esegui("x.mdb", {"create table tblTest (n integer primary key autoincrement, s text)",
                                         "insert into tblTest (s) values ('a')", "create table Altra (x)",
                                         "create index i on Altra (x)", "create view Vista as select * from Altra"});
    const QString c = connessione(programma.cartella(), "x.mdb");
    EXPECT_EQ(CreazioneWizard::tabellePresenti(c), (QStringList{"Altra", "tblTest"}));
    EXPECT_EQ(CreazioneWizard::messaggioTabellePresenti({"Altra", "tblTest"}),
              "Tabelle presenti nel DataBase : \nAltra\ntblTest");
}

TEST(CreazioneWizard, CreaColonnaRinominaLaSecondaColonna)
{
    ProgrammaDiProva programma;
    programma.esegui("p.mdb", {"create table Tachina (a, b, c)", "create table Sola (ID integer primary key)"});
    const QString c = connessione(programma.cartella(), "p.mdb");
    ASSERT_NO_THROW(CreazioneWizard::CreateColonna(c, "Tachina"));
    EXPECT_EQ(righeTabella(programma.percorso("p.mdb"), "select name from pragma_table_info('Tachina')"),
              (QStringList{"a", "Colonna1", "c"}));
    EXPECT_THROW(CreazioneWizard::CreateColonna(c, "Sola"), ErroreCatalogo);
    EXPECT_THROW(CreazioneWizard::CreateColonna(c, "Assente"), ErroreCatalogo);
}

TEST(CreazioneWizard, FileUsabileConLeTreTabelle)
{
    ProgrammaDiProva programma;
    const QString percorso = programma.percorso("Nuova/WizardDB/WizardDBVelin_Siphona.mdb");
    ASSERT_NO_THROW(SchemaWizard::creaFileUsabile(percorso));
    EXPECT_EQ(CreazioneWizard::tabellePresenti("Data Source=" + percorso),
              (QStringList{"tblDomandine", "tblDomandona", "tblTest"}));
    EXPECT_THROW(SchemaWizard::creaFileUsabile(percorso), ErroreDati);
    EXPECT_TRUE(QFile::exists(percorso)) << "a failed second creation leaves the first file alone";
}
