#include "DatiListe.h"

#include "base/Connessioni.h"
#include "base/Globali.h"
#include "lists/RicercheBibliografiche.h"
#include "lists/SqlRicerche.h"
#include "support/ProgrammaDiProva.h"

#include <gtest/gtest.h>

namespace {

using namespace RicercheBibliografiche;
using SqlRicerche::Scelta;

const QString NessunGenereTesto = QString::fromUtf8(NessunGenere);

SqlRicerche::ValoriScelta luogo(const QString& nazione, const QString& regione = {}, const QString& provincia = {})
{
    return {nazione, regione, provincia, {}, {}, {}};
}

SqlRicerche::ValoriScelta data(const QString& anno, const QString& mese) { return {{}, {}, {}, anno, mese, {}}; }

SqlRicerche::ValoriScelta progetto(const QString& testo) { return {{}, {}, {}, {}, {}, testo}; }

class Ricerche : public ::testing::Test {
protected:
    void SetUp() override { programma.preparaDatiPredefiniti(istruzioniDatiListe()); }

    static QString test() { return Connessioni::stringaTestFissa(glb().cartellaProgramma); }

    // Genus and species of the records a panel search lists.
    static QStringList taxa(Scelta scelta, const SqlRicerche::ValoriScelta& valori)
    {
        const auto condizione = SqlRicerche::condizione(scelta, valori);
        if (!condizione)
            return {QStringLiteral("(no condition)")};
        QStringList r;
        for (const QString& riga : record(glb().StrConnessione, SqlRicerche::selezioneRecord(scelta) + *condizione))
            r << riga.section(QLatin1Char('\t'), 0, 1).replace(QLatin1Char('\t'), QLatin1Char(' ')) + " "
                     + riga.section(QLatin1Char('\t'), 3, 3);
        return r;
    }

    ProgrammaDiProva programma;
};

}  // namespace

TEST(SqlRicerche, ChiaveDelleReferenzeEModelliLetterali)
{
    const struct {
        const char* autore;
        const char* chiave;
    } casi[] = {
        {"Mesnil", "Mesnil"},
        {"Mesnil & Shima", "Mesnil%Shima"},
        {"O'Hara & D'Aguilar", "O''Hara%D''Aguilar"},
        {"Mesnil&Shima", "Mesnil&Shima"},
        {"100%_a\\b", "100\\%\\_a\\\\b"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(SqlRicerche::chiaveBibliografia(QString::fromUtf8(c.autore)), QString::fromUtf8(c.chiave)) << c.autore;
    EXPECT_EQ(SqlRicerche::generiAutore("Mesnil & Shima"),
              "select autore,genere, anno from tblAutoriTest where autore like '%Mesnil & Shima%' ESCAPE '\\'");
}

TEST_F(Ricerche, LaE_CommercialeValeSoloPerLeReferenze)
{
    const QString& c = glb().StrConnessione;
    EXPECT_EQ(riferimenti(c, "Mesnil & Shima"),
              QStringList({"Mesnil & Shima, 1979 Mesnil, L.P. & Shima, H. 1979. New genera.",
                           "Mesnil, Shima & Herting, 1980 A joint paper."}));
    EXPECT_EQ(generiAutore(c, "Mesnil & Shima"), QStringList({"Betamyia\t Mesnil & Shima 1979"}));
    EXPECT_EQ(specieAutore(test(), "Mesnil & Shima"), QStringList());
}

TEST_F(Ricerche, ListeOrdinateEAutoriConApostrofo)
{
    const QString& c = glb().StrConnessione;
    EXPECT_EQ(generiAutore(c, "Mesnil"), QStringList({"Alfamyia\t Mesnil 1950", "Betamyia\t Mesnil & Shima 1979",
                                                      "Zetamyia\t Mesnil 1939"}));
    EXPECT_EQ(specieAutore(test(), "Mesnil"), QStringList({"prima\t\tZetamyia", "seconda\t\tAlfamyia"}));
    EXPECT_EQ(riferimenti(c, "O'Hara"), QStringList({"O'Hara, 1996 O'Hara, J.E. 1996. A revision."}));
    EXPECT_EQ(generiAutore(c, "O'Hara"), QStringList({"Gammamyia\t O'Hara 1996"}));
    EXPECT_EQ(specieAutore(test(), "o'hara"), QStringList({"terza\t\tGammamyia"}));
    EXPECT_EQ(riferimenti(c, "Mesnil").first(), "Mesnil & Shima, 1979 Mesnil, L.P. & Shima, H. 1979. New genera.");
}

TEST_F(Ricerche, AutoriSenzaGeneriOSpecie)
{
    const QString& c = glb().StrConnessione;
    EXPECT_EQ(generiAutore(c, "Herting"), QStringList({NessunGenereTesto}));
    EXPECT_EQ(specieAutore(test(), "Villeneuve"), QStringList());
    // The user's wildcards stand for themselves.
    EXPECT_EQ(generiAutore(c, "Mes%il"), QStringList({NessunGenereTesto}));
    EXPECT_EQ(generiAutore(c, "_esnil"), QStringList({NessunGenereTesto}));
    EXPECT_EQ(riferimenti(c, "%"), QStringList());
}

TEST_F(Ricerche, AutoriDelleDueCaselle)
{
    const QString& c = glb().StrConnessione;
    EXPECT_EQ(valori(c, SqlRicerche::autoriGeneri(), "autore"),
              QStringList({"Mesnil", "Mesnil & Shima", "O'Hara", "Villeneuve"}));
    EXPECT_EQ(valori(c, SqlRicerche::autoriSpecie(), "autore"), QStringList({"Herting", "Mesnil", "O'Hara"}));
}

TEST_F(Ricerche, OgniOpzioneDelPannelloTrovaISuoiRecord)
{
    const struct {
        const char* nome;
        Scelta scelta;
        SqlRicerche::ValoriScelta valori;
        QStringList attesi;
    } casi[] = {
        {"country", Scelta::Nazione, luogo("Francia"), {"Exorista larvarum Provence-Alpes-Côte d'Azur"}},
        {"country and region", Scelta::NazioneRegione, luogo("Italia", "Valle d'Aosta"),
         {"Acemya rufitibia Valle d'Aosta"}},
        {"country, region, province", Scelta::NazioneRegioneProvincia,
         luogo("Italia", "Piemonte", "TO"),
         {"Acemya acuticornis Piemonte", "Phryxe vulgaris Piemonte"}},
        {"year", Scelta::Anno, data("1990", ""),
         {"Acemya acuticornis Piemonte", "Acemya rufitibia Valle d'Aosta",
          "Exorista larvarum Provence-Alpes-Côte d'Azur"}},
        {"month", Scelta::Mese, data("", "7"), {"Acemya acuticornis Piemonte", "Acemya rufitibia Valle d'Aosta"}},
        // The record's own year, not the year its source was published.
        {"month and year", Scelta::MeseAnno, data("1990", "6"),
         {"Acemya acuticornis Piemonte", "Exorista larvarum Provence-Alpes-Côte d'Azur"}},
        {"project", Scelta::Progetto, progetto("Alpi"),
         {"Acemya acuticornis Piemonte", "Acemya rufitibia Valle d'Aosta"}},
        {"project with a literal %", Scelta::Progetto, progetto("100%"), {"Linnaemya vulpina Lazio"}},
        {"project with a literal _", Scelta::Progetto, progetto("Progetto_Alpi"), {}},
        {"year that is no number", Scelta::Anno, data("1990 or 1=1", ""), {"(no condition)"}},
        {"month missing", Scelta::MeseAnno, data("1990", ""), {"(no condition)"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(taxa(c.scelta, c.valori), c.attesi);
    }
}

TEST_F(Ricerche, RigaDiUnRecordEScelteDelPannello)
{
    EXPECT_EQ(record(glb().StrConnessione,
                     SqlRicerche::selezioneRecord(Scelta::Mese) + *SqlRicerche::condizione(Scelta::Mese, data("", "5"))),
              QStringList({"Exorista\tlarvarum\t\t\t\tBellini\t1971 5"}));
    const QString& c = glb().StrConnessione;
    EXPECT_EQ(scelte(c, SqlRicerche::nazioni(), "nazione"), QStringList({"Francia", "Italia"}));
    EXPECT_EQ(scelte(c, SqlRicerche::regioni("Italia"), "regione"), QStringList({"Lazio", "Piemonte", "Valle d'Aosta"}));
    EXPECT_EQ(scelte(test(), SqlRicerche::province("Valle d'Aosta"), "provincia"), QStringList({"AO"}));
    EXPECT_EQ(scelte(c, SqlRicerche::anni(), "year"), QStringList({"1970", "1985", "1990", "1991", "2001", "2005"}));
    EXPECT_EQ(scelte(c, SqlRicerche::mesi(), "mese"), QStringList({"5", "6", "7", "9"}));
    EXPECT_EQ(scelte(c, SqlRicerche::progetti(), "osservaz"),
              QStringList({"100% campionato", "Progetto 1000", "Progetto Alpi Occidentali", "Projet_Sud"}));
}
