#include "key/Catalogo.h"

#include <QSet>
#include <QString>
#include <gtest/gtest.h>

#include <vector>

namespace {

QString it(int stato) { return Catalogo::testoStato(stato, false); }
QString en(int stato) { return Catalogo::testoStato(stato, true); }

// Characters as the user counts them, not UTF-8 bytes: "più" is three.
qsizetype caratteri(const QString& testo) { return testo.toUcs4().size(); }

}  // namespace

TEST(Catalogo, StatiContiguiAttraversoICaratteri)
{
    int atteso = 1;
    for (const Catalogo::Carattere& c : Catalogo::caratteri()) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(c.primoStato, atteso);
        EXPECT_GE(c.ultimoStato - c.primoStato, 1);  // two to nine states
        EXPECT_LE(c.ultimoStato - c.primoStato, 8);
        for (int s = c.primoStato; s <= c.ultimoStato; ++s)
            EXPECT_EQ(Catalogo::carattereDiStato(s).numero, c.numero);
        atteso = c.ultimoStato + 1;
    }
    EXPECT_EQ(atteso, Catalogo::NumeroStati + 1);
    for (int s = 1; s <= Catalogo::NumeroStati; ++s)
        EXPECT_EQ(Catalogo::testiStati()[s - 1].stato, s);
    EXPECT_THROW(Catalogo::carattereDiStato(375), std::out_of_range);
}

TEST(Catalogo, PrimiStatiDeiNovantottoCaratteri)
{
    const std::vector<int> primi{
        1,   3,   5,   14,  23,  25,  27,  30,  33,  42,  48,  52,  57,  62,  68,  76,  78,  81,  87,  89,
        91,  94,  97,  100, 103, 108, 117, 120, 123, 130, 132, 134, 143, 148, 155, 161, 163, 166, 171, 174,
        176, 178, 180, 187, 191, 196, 201, 206, 208, 214, 216, 219, 222, 228, 234, 236, 243, 245, 247, 249,
        251, 253, 255, 257, 259, 261, 263, 265, 268, 270, 272, 277, 279, 284, 289, 293, 296, 299, 308, 311,
        313, 316, 322, 325, 327, 331, 333, 337, 342, 344, 348, 351, 354, 357, 362, 366, 370, 373};
    ASSERT_EQ(primi.size(), 98u);
    const QSet<int> attesi(primi.begin(), primi.end());
    for (int s = 0; s <= Catalogo::LimiteStati; ++s)
        EXPECT_EQ(Catalogo::primoStato(s), attesi.contains(s)) << "state " << s;
}

TEST(Catalogo, LettereECodiciDegliStati)
{
    EXPECT_EQ(Catalogo::letteraDiStato(13), QChar('i'));
    EXPECT_EQ(Catalogo::letteraDiStato(14), QChar('a'));

    const struct {
        int stato;
        const char* codice;
    } casi[] = {{1, "001a"}, {4, "002b"}, {13, "003i"}, {171, "039a"}, {251, "061a"}, {252, "061b"}, {374, "098b"}};
    for (const auto& caso : casi)
        EXPECT_EQ(Catalogo::codiceStato(caso.stato), QString::fromLatin1(caso.codice)) << "state " << caso.stato;
}

TEST(Catalogo, TestiCitatiAllaLettera)
{
    const struct {
        int stato;
        const char* italiano;  // nullptr: only the English text is fixed
        const char* inglese;   // nullptr: only the Italian text is fixed
    } casi[] = {
        {1, "Occhio pubescente; con peli, in genere folti, più lunghi del diametro di 3 ommatidi",
         "pubescent; ommatrichia, generally abundant, longer than the diameter of 3 eye facets"},
        {2, "Occhio glabro o quasi: i peli, se presenti, non sono piu lunghi della somma del diametro di 2 ommatidi",
         "bare or nearly bare: ommatrichia, if present, not longer than diameter of 2 eye facets"},
        {3, "ocelli presenti", "present"},
        {4, "ocelli mancanti, oppure quelli posteriori molto ridotti", "missing, or posterior ones very reduced"},
        {5, "Vertice nel punto più stretto largo circa 1/10 della larghezza di un occhio in visione dorsale (fr/occh)",
         "frons at its norrowest point about 1/10 of an eye in dorsal view [= fr/eye 1/10]"},
        {6, "vr/occh 1/8 - 1/6", "1/8 <= fr/eye <= 1/6"},
        {8, nullptr, "fr/eye approx 1/2"},
        {12, "vr/occh  circa 1.5", nullptr},
        {13, "vr/occh circa 2, o più", "fr/eye >= 2"},
        {17, nullptr, "fr/occh approx 1/2"},
        {21, "vr/occh circa 1.5", nullptr},
        {24, "mancanti o molto corte ed esili, non distinguibili dalle setole postoculari", nullptr},
        {26, "mancanti o molto corte ed esili, non distinguibili dalle setole postoculari postoculari", nullptr},
        {33, "setole frontali discendenti sul parafacciale fino al livello del margine superiore dello scapo",
         "frontal setae reaching the upper margin of scape"},
        {34, "...discendenti fino a circa metà dello scapo", "frontal setae reaching the middle of scape"},
        {35, "...fino al margine superiore del pedicello", nullptr},
        {117, "pedicello nero o uniformemente marrone scuro", "pedicel black or uniformly dark brown"},
        {118, "pedicello marrone chiaro, giallastro o parzialmente giallo",
         "pedicel light brown, yellowish or partly yellow"},
        {119, "pedicello giallo o arancione", "pedicel yellow or orange"},
        {370, "ovopositore senza organo perforante", "ovipositor lacking a piercing organ"},
        {371, "ovopositore con organo perforante", "ovipositor with a piercing organ"},
        {372, "addome o post-addome femminile caratterizzato da particolari strutture",
         "female abdomen or postabdomen characterized by peculiar structures"},
        {373, "corpo non metallico", "body non metallic"},
        {374, "corpo metallico", "body metallic coloured"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.stato);
        if (caso.italiano) {
            EXPECT_EQ(it(caso.stato), QString::fromUtf8(caso.italiano));
        }
        if (caso.inglese) {
            EXPECT_EQ(en(caso.stato), QString::fromUtf8(caso.inglese));
        }
    }

    bool misura = false;
    for (int s = 1; s <= Catalogo::NumeroStati; ++s)
        misura = misura || it(s).contains(QStringLiteral("lungo più di 2 - massimo 4 volte il suo diametro"));
    EXPECT_TRUE(misura);
}

TEST(Catalogo, MaschioEFemminaDifferisconoSoloDoveDocumentato)
{
    const struct {
        int maschio;
        int femmina;
    } coppie[] = {{3, 4}, {5, 6}, {12, 13}};
    // Male state whose text differs from its female counterpart.
    const QSet<int> diversiItaliano{12, 24};
    const QSet<int> diversiInglese{8};

    for (const auto& coppia : coppie) {
        const Catalogo::Carattere& m = Catalogo::caratteri()[coppia.maschio - 1];
        const Catalogo::Carattere& f = Catalogo::caratteri()[coppia.femmina - 1];
        ASSERT_EQ(m.ultimoStato - m.primoStato, f.ultimoStato - f.primoStato);
        for (int k = 0; k <= m.ultimoStato - m.primoStato; ++k) {
            const int sm = m.primoStato + k;
            const int sf = f.primoStato + k;
            SCOPED_TRACE(sm);
            EXPECT_EQ(it(sm) == it(sf), !diversiItaliano.contains(sm));
            EXPECT_EQ(en(sm) == en(sf), !diversiInglese.contains(sm));
        }
    }
}

TEST(Catalogo, LunghezzeEForma)
{
    for (int s = 1; s <= Catalogo::NumeroStati; ++s) {
        SCOPED_TRACE(s);
        EXPECT_GE(caratteri(it(s)), 6);
        EXPECT_LE(caratteri(it(s)), 187);
        EXPECT_GE(caratteri(en(s)), 3);
        EXPECT_LE(caratteri(en(s)), 297);
        for (const QString& t : {it(s), en(s)})
            EXPECT_EQ(t, t.trimmed());
        // A continuation needs the sentence before it; English always names its subject.
        if (Catalogo::primoStato(s)) {
            EXPECT_FALSE(it(s).startsWith(QStringLiteral("...")));
        }
        EXPECT_FALSE(en(s).startsWith(QStringLiteral("...")));
    }
    EXPECT_TRUE(it(0).isEmpty());
    EXPECT_TRUE(en(375).isEmpty());
}

TEST(Catalogo, NessunTestoRipetutoNelloStessoCarattere)
{
    for (const Catalogo::Carattere& c : Catalogo::caratteri()) {
        SCOPED_TRACE(c.numero);
        QSet<QString> italiani, inglesi;
        for (int s = c.primoStato; s <= c.ultimoStato; ++s) {
            EXPECT_FALSE(italiani.contains(it(s))) << "state " << s;
            EXPECT_FALSE(inglesi.contains(en(s))) << "state " << s;
            italiani.insert(it(s));
            inglesi.insert(en(s));
        }
    }
}

TEST(Catalogo, NomiDeiCaratteriConSpaziFinali)
{
    const struct {
        int numero;
        const char* italiano;
        const char* inglese;
    } casi[] = {
        {1, "Occhio", "eye"},
        {15, "Ampiezza (=larghezza) del parafacciale ", "width of parafacial"},
        {94, "Lunghezza T5", "tergites 5 length "},
        {98, "Colore generale del corpo", "general body colour"},
    };
    for (const auto& caso : casi) {
        EXPECT_EQ(Catalogo::nomeCarattere(caso.numero, false), QString::fromUtf8(caso.italiano));
        EXPECT_EQ(Catalogo::nomeCarattere(caso.numero, true), QString::fromUtf8(caso.inglese));
    }
}
