#include "ScritturaDatabase.h"
#include "base/Connessioni.h"
#include "base/DatabaseCampione.h"
#include "key/ChiaveSql.h"
#include "key/RisultatoChiave.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// Keying a typical specimen of a real species with states a specialist is sure
// of must list its genus in the bundled sample database. Random codings under
// real names fail this at once.
TEST(ChiaveSuDatiCampione, SpecieRealiPortanoAlGenere)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    DatiCampione::scriviCartella(cartella.path(), DatiCampione::Opzioni{});
    const QString connessione = Connessioni::stringaTest(cartella.path());

    struct Esemplare {
        const char* specie;
        const char* genere;
        std::vector<int> stati;
    };
    // 1 eye hairy, 2 bare; 3 ocelli present; 62 parafacial bare; 89 vibrissa
    // present; 132 arista bare, 133 plumose; 160 prementum longer than the head;
    // 166 palpus vestigial, 167 reduced; 184 postpronotum with 4 setae, the
    // basal 3 in a line; 258 wing with dark patches; 299 cell r4+5 widely open,
    // 301 closed without petiole, 302..304 petiolate; 333 abdomen black, 335
    // mostly orange, 336 yellow with a median dark stripe; 370 ovipositor
    // without, 371 with a piercing organ; 373 body not metallic, 374 metallic.
    const std::vector<Esemplare> esemplari{
        {"Tachina fera", "Tachina", {2, 3, 89, 132, 299, 336, 373}},
        {"Siphona geniculata", "Siphona", {2, 3, 89, 160, 299, 373}},
        {"Exorista larvarum", "Exorista", {2, 62, 89, 132, 184, 299, 370, 373}},
        {"Compsilura concinnata", "Compsilura", {1, 3, 62, 89, 299, 371, 373}},
        {"Winthemia quadripustulata", "Winthemia", {1, 3, 89, 299, 373}},
        {"Carcelia gnava", "Carcelia", {1, 3, 62, 89, 299, 373}},
        {"Gonia capitata", "Gonia", {2, 3, 89, 299, 370, 373}},
        {"Linnaemya vulpina", "Linnaemya", {3, 89, 132, 299, 373}},
        {"Cylindromyia brassicaria", "Cylindromyia", {2, 166, 304, 371, 373}},
        {"Gymnosoma rotundatum", "Gymnosoma", {2, 166, 302, 335, 373}},
        {"Leucostoma simplex", "Leucostoma", {2, 303, 333, 371, 373}},
        {"Phasia hemiptera", "Phasia", {2, 167, 258, 301, 373}},
        {"Dexia rustica", "Dexia", {2, 3, 89, 133, 299, 373}},
        {"Prosena siberita", "Prosena", {2, 3, 89, 133, 160, 373}},
        {"Voria ruralis", "Voria", {2, 3, 89, 299, 373}},
    };
    for (const Esemplare& e : esemplari) {
        SCOPED_TRACE(e.specie);
        const QStringList generi = RisultatoChiave::leggiGeneri(connessione, ChiaveSql::sql(e.stati, {}, " "));
        EXPECT_TRUE(generi.contains(QLatin1String(e.genere))) << generi.join(", ").toStdString();
    }
}

// The windows mark the bundled sample database by its marker table, and the
// genus sheet its uncurated genera; any other database carries no mark.
TEST(ChiaveSuDatiCampione, ContrassegnoDelDatabaseCampione)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    DatiCampione::scriviCartella(cartella.path(), DatiCampione::Opzioni{});
    const QString campione = Connessioni::stringaTest(cartella.path());
    EXPECT_TRUE(DatabaseCampione::inUso(campione));
    EXPECT_TRUE(DatabaseCampione::genereCurato(campione, "Tachina"));
    EXPECT_TRUE(DatabaseCampione::genereCurato(campione, "tachina"));
    EXPECT_FALSE(DatabaseCampione::genereCurato(campione, "Acemya"));
    EXPECT_FALSE(DatabaseCampione::genereCurato(campione, "Palexorista *"));

    QTemporaryDir altra;
    const QString senzaFile = Connessioni::stringaTest(altra.path());
    EXPECT_FALSE(DatabaseCampione::inUso(senzaFile));
    EXPECT_TRUE(DatabaseCampione::genereCurato(senzaFile, "Acemya"));
}
