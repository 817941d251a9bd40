#include "Vocabolario.h"

namespace DatiCampione::Vocabolario {
namespace {

constexpr const char* TipiMontani[] = {"Monte", "Bosco", "Valle", "Colle", "Piano", "Lago", "Torrente",
                                       "Passo", "Pian", "Faggeta", "Rifugio", "Sorgente"};
constexpr const char* TipiPianura[] = {"Bosco", "Pineta", "Oasi", "Palude", "Fiume", "Canale", "Podere",
                                       "Golena", "Riserva naturale", "Cascina"};
// Names that agree with every kind of place ("Bosco", "Valle", "Riserva naturale" ...).
constexpr const char* NomiLuogo[] = {
    "Grande", "Verde", "dei Faggi", "del Lupo", "San Martino", "Santa Maria", "Sant'Angelo", "delle Fate",
    "del Sole", "della Croce", "dei Pini", "di Mezzo", "delle Rose", "San Giorgio", "Sant'Antonio", "del Prete",
    "Cerreto", "delle Querce", "dell'Orso", "San Pietro", "del Castello", "del Mulino", "della Madonna",
    "delle Ginestre", "dei Larici", "San Michele", "Sant'Elia", "del Conte"};
constexpr const char* InformaliPianura[] = {
    "bosco misto di latifoglie", "prato da sfalcio", "macchia mediterranea", "margine di bosco",
    "lungo il sentiero", "sponda del torrente", "querceto", "incolto con ombrellifere", "vigneto abbandonato",
    "oliveto", "pineta costiera", "duna consolidata", "radura", "canneto", "giardino privato",
    "ai margini del coltivo"};
constexpr const char* InformaliCollina[] = {
    "bosco misto di latifoglie", "faggeta matura", "prato da sfalcio", "margine di bosco", "lungo il sentiero",
    "sponda del torrente", "castagneto", "querceto", "incolto con ombrellifere", "radura", "pascolo",
    "forra umida", "ai margini del coltivo"};
constexpr const char* InformaliMontagna[] = {
    "faggeta matura", "prateria alpina", "margine di bosco", "lungo il sentiero", "sponda del torrente",
    "radura", "pressi del rifugio", "pascolo", "lariceto", "abetina", "forra umida"};
constexpr const char* Iniziali[] = {"A.", "B.", "C.", "D.", "E.", "F.", "G.", "L.", "M.", "N.", "P.", "R.", "S.",
                                    "T.", "V."};
constexpr const char* Cognomi[] = {
    "Rossi", "Bianchi", "Ferrari", "Romano", "Colombo", "Ricci", "Marino", "Greco", "Bruno", "Gallo", "Conti",
    "De Luca", "Costa", "Giordano", "Mancini", "Rizzo", "Lombardi", "Moretti", "Barbieri", "Fontana",
    "Santoro", "Mariani", "Rinaldi", "Caruso", "Ferrara", "Galli", "Martini", "Leone", "Longo", "Gentile",
    "D'Angelo", "Villa", "Fabbri", "Serra"};
constexpr const char* Metodi[] = {"retino", "retino da sfalcio", "trappola Malaise", "a vista su fiori",
                                  "allevato da ospite", "trappola luminosa", "trappola a caduta",
                                  "trappola cromotropica gialla", "a vista su foglie", "trappola a finestra"};
constexpr const char* Collezioni[] = {"coll. privata", "Museo Civico di Storia Naturale", "coll. Rossi",
                                      "coll. Bianchi", "Museo di Zoologia", "coll. Istituto di Entomologia",
                                      "coll. Ferrari", "Museo Regionale di Scienze Naturali"};
constexpr const char* Piante[] = {"Heracleum sphondylium", "Daucus carota", "Foeniculum vulgare",
                                  "Angelica sylvestris", "Pastinaca sativa", "Achillea millefolium",
                                  "Euphorbia cyparissias", "Mentha longifolia", "Senecio nemorensis",
                                  "Solidago virgaurea", "Eupatorium cannabinum", "Thymus serpyllum",
                                  "Origanum vulgare", "Rubus ulmifolius", "Sambucus ebulus", "Chaerophyllum hirsutum"};
constexpr Ospite Ospiti[] = {
    {'a', "Noctuidae", "Mamestra brassicae"},       {'a', "Noctuidae", "Agrotis segetum"},
    {'a', "Noctuidae", "Autographa gamma"},         {'a', "Erebidae", "Lymantria dispar"},
    {'a', "Erebidae", "Euproctis chrysorrhoea"},    {'a', "Lasiocampidae", "Malacosoma neustria"},
    {'a', "Notodontidae", "Thaumetopoea pityocampa"}, {'a', "Notodontidae", "Thaumetopoea processionea"},
    {'a', "Pieridae", "Pieris brassicae"},          {'a', "Tortricidae", "Tortrix viridana"},
    {'a', "Geometridae", "Operophtera brumata"},    {'a', "Sphingidae", "Sphinx ligustri"},
    {'a', "Nymphalidae", "Aglais urticae"},         {'a', "Crambidae", "Ostrinia nubilalis"},
    {'b', "Scarabaeidae", "Melolontha melolontha"}, {'b', "Cerambycidae", "Cerambyx cerdo"},
    {'b', "Chrysomelidae", "Chrysomela populi"},    {'c', "Chrysomelidae", "Gastrophysa viridula"},
    {'c', "Scarabaeidae", "Amphimallon solstitiale"}, {'c', "Coccinellidae", "Coccinella septempunctata"},
    {'d', "Diprionidae", "Diprion pini"},           {'d', "Diprionidae", "Neodiprion sertifer"},
    {'d', "Tenthredinidae", "Nematus ribesii"},     {'e', "Vespidae", "Polistes dominula"},
    {'f', "Pentatomidae", "Nezara viridula"},       {'f', "Pentatomidae", "Palomena prasina"},
    {'f', "Pentatomidae", "Graphosoma lineatum"},   {'f', "Pentatomidae", "Dolycoris baccarum"},
    {'f', "Scutelleridae", "Eurygaster maura"},     {'f', "Coreidae", "Coreus marginatus"},
    {'g', "Acrididae", "Calliptamus italicus"},     {'g', "Acrididae", "Locusta migratoria"},
    {'h', "Tettigoniidae", "Tettigonia viridissima"}, {'h', "Gryllidae", "Gryllus campestris"},
    {'i', "Forficulidae", "Forficula auricularia"}, {'l', "Bacillidae", "Bacillus rossius"},
    {'m', "Tipulidae", "Tipula paludosa"},          {'n', "Lithobiidae", "Lithobius forficatus"},
    {'o', "Mantidae", "Mantis religiosa"},          {'p', "Oligotomidae", "Haploembia solieri"},
};
constexpr const char* Progetti[] = {"Progetto Faggete Appenniniche", "Monitoraggio Malaise 2004",
                                    "Inventario Aree Protette", "Progetto Boschi Planiziali",
                                    "Censimento Ditteri Alpini", "Progetto Dune Costiere"};

// Sample citations: the names are those of dipterists and the years plausible,
// the works they stand for are not real ones.
constexpr const char* Citazioni[] = {
    "Herting 1960", "Herting 1984", "Herting & Dely-Draskovits 1993", "Tschorsnig & Herting 1994",
    "Tschorsnig & Richter 1998", "Mesnil 1962", "Mesnil 1975", "Cerretti 2010", "Cerretti & Tschorsnig 2010",
    "Zimin 1966", "Richter 2004", "Andersen 1996", "Belshaw 1993", "O'Hara 2013", "Ziegler 2011",
    "Dupuis 1963", "Draber-Mońko 2004", "Kugler 1980", "Villeneuve 1924", "D'Aguilar 1957", "Bergström 2007",
    "Tschorsnig 2017"};
constexpr const char* Argomenti[] = {
    "Notes on the Tachinidae of the West Palaearctic region",
    "A revision of the West Palaearctic genera of the tribe Goniini",
    "Host records of parasitoid flies from Central Europe",
    "Contributions to the knowledge of the Italian tachinid fauna",
    "Keys to the genera of the Palaearctic Tachinidae",
    "New and little known species of Tachinidae",
    "The tachinid flies of the Mediterranean islands",
    "Phenology and altitudinal distribution of Tachinidae in the Alps",
    "Checklist of the Tachinidae of southern Europe",
    "Comparative morphology of the male terminalia of Tachinidae"};
constexpr const char* Riviste[] = {"Sample Entomological Journal", "Bulletin of Sample Dipterology",
                                   "Sample Studies in Diptera", "Proceedings of the Sample Society"};

constexpr const char* Distribuzioni[] = {
    "Palaearctic",
    "West Palaearctic, from the Iberian Peninsula to the Caucasus",
    "Europe, North Africa and the Near East",
    "Holarctic",
    "Palaearctic and Oriental regions",
    "Widespread in the Old World",
    "Central and southern Europe",
    "Mediterranean basin",
    "Europe to Central Asia and Mongolia",
    "Cosmopolitan, most species in the tropics",
    "Europe and Siberia to the Far East",
    "Southern Palaearctic, mainly in steppe and desert areas"};
constexpr const char* Osservazioni[] = {
    "Adults frequently visit flowers of Apiaceae in summer.",
    "Most species are univoltine; adults fly from late spring to early autumn.",
    "The female lays incubated eggs on the host.",
    "The female lays microtype eggs on the food plant of the host.",
    "Species identification relies mainly on the male terminalia.",
    "Several species are used in biological control.",
    "Adults are found mainly in woodland clearings and along forest edges.",
    "Often collected with Malaise traps in montane meadows.",
    "A difficult genus; some species are known from few specimens only.",
    "Males perch on sunlit leaves and defend small territories."};

}  // namespace

std::span<const char* const> tipiLuogoMontano() { return TipiMontani; }
std::span<const char* const> tipiLuogoPianura() { return TipiPianura; }
std::span<const char* const> nomiLuogo() { return NomiLuogo; }
std::span<const char* const> descrizioniInformali(int quota)
{
    if (quota < 500)
        return InformaliPianura;
    return quota < 1300 ? std::span<const char* const>(InformaliCollina) : std::span<const char* const>(InformaliMontagna);
}
std::span<const char* const> iniziali() { return Iniziali; }
std::span<const char* const> cognomi() { return Cognomi; }
std::span<const char* const> metodiRaccolta() { return Metodi; }
std::span<const char* const> collezioni() { return Collezioni; }
std::span<const char* const> piante() { return Piante; }
std::span<const Ospite> ospiti() { return Ospiti; }
std::span<const char* const> progetti() { return Progetti; }
std::span<const char* const> citazioni() { return Citazioni; }
std::span<const char* const> argomentiBibliografia() { return Argomenti; }
std::span<const char* const> riviste() { return Riviste; }
std::span<const char* const> distribuzioni() { return Distribuzioni; }
std::span<const char* const> osservazioni() { return Osservazioni; }

QString gruppoOspiti(QChar lettera)
{
    switch (lettera.unicode()) {
    case u'a': return QStringLiteral("Lepidoptera");
    case u'b': return QStringLiteral("Coleoptera (larvae)");
    case u'c': return QStringLiteral("Coleoptera (adults)");
    case u'd': return QStringLiteral("Hymenoptera Symphyta");
    case u'e': return QStringLiteral("Hymenoptera Apocrita");
    case u'f': return QStringLiteral("Hemiptera Heteroptera");
    case u'g': return QStringLiteral("Orthoptera Caelifera");
    case u'h': return QStringLiteral("Orthoptera Ensifera");
    case u'i': return QStringLiteral("Dermaptera");
    case u'l': return QStringLiteral("Phasmatodea");
    case u'm': return QStringLiteral("Diptera (larvae)");
    case u'n': return QStringLiteral("Lithobiomorpha");
    case u'o': return QStringLiteral("Mantodea");
    case u'p': return QStringLiteral("Embioptera");
    default: return {};
    }
}

}  // namespace DatiCampione::Vocabolario
