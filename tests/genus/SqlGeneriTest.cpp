#include "base/Collegamenti.h"
#include "genus/SqlGeneri.h"
#include "key/ElencoOspiti.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SqlGeneri, TestiDelleInterrogazioni)
{
    EXPECT_EQ(SqlGeneri::elencoGeneri(), "select * from test where genere<>'' order by genere");
    EXPECT_EQ(SqlGeneri::dettaglioGenere("Acemya"), "select * from test where genere<>'' And genere='Acemya'");
    EXPECT_EQ(SqlGeneri::specieDelGenere("Acemya"),
              "select distinct genere, specie,autore,anno,Parentesi,sottofamiglia from dbeuropeo where "
              "genere='Acemya'");
    EXPECT_EQ(SqlGeneri::bibliografia("Mesnil,"), "select nome,descrizione from tblBiblio where nome like '%Mesnil,%' escape '\\'");
    EXPECT_EQ(ElencoOspiti::sql("Tachina", "fera"),
              "select * from tblOspiti where genere='Tachina' and  specie='fera' order by famiglia");
}

TEST(SqlGeneri, GliApostrofiRestanoNelValore)
{
    EXPECT_EQ(SqlGeneri::dettaglioGenere("O'Hara *"), "select * from test where genere<>'' And genere='O''Hara *'");
    EXPECT_EQ(SqlGeneri::bibliografia("D'Aguilar"),
              "select nome,descrizione from tblBiblio where nome like '%D''Aguilar%' escape '\\'");
    EXPECT_EQ(ElencoOspiti::sql("d'X", "o'y"),
              "select * from tblOspiti where genere='d''X' and  specie='o''y' order by famiglia");
}

TEST(Collegamenti, ChiaveWizardDelGenereSenzaRiguardoAlleMaiuscole)
{
    QTemporaryDir programma;
    ASSERT_TRUE(QDir(programma.path()).mkdir("WizardDB"));
    QFile file(programma.filePath("WizardDB/WizardDBVelin_Tachina.mdb"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(Collegamenti::fileChiaveWizard(programma.path(), "tachina"), file.fileName());
    EXPECT_EQ(Collegamenti::fileChiaveWizard(programma.path(), "Acemya"), "");
    EXPECT_EQ(Collegamenti::fileChiaveWizard(programma.filePath("assente"), "Tachina"), "");
}
