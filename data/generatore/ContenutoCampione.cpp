/*
 * Builds the whole sample content in memory: the real genera and their species, invented genera up
 * to the requested count, then two nameless key rows. Real genera take codings and texts from the
 * curated table, invented ones from a per-subfamily probability model and the vocabulary; zones
 * and years, bibliography and host records follow, in that order. Each random part draws from its
 * own Casuale stream named after the item, so adding a genus leaves the values of the others
 * unchanged. A curated name not found among the real genera throws before anything is built.
 */
#include "ContenutoCampione.h"

#include "Casuale.h"
#include "Curatela.h"
#include "GeneriReali.h"
#include "Vocabolario.h"
#include "key/Catalogo.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

namespace DatiCampione {
namespace {

constexpr char16_t LettereOspiti[] = u"abcdefghilmnop";
// Author given to species marked "?"; the bibliography compares against it to give them no entry.
constexpr QLatin1StringView AutoreInventato("sample data");

QString da(const char* testo) { return QString::fromUtf8(testo); }

// An empty text, as opposed to the Null of a default QString.
QString testoVuoto() { return QStringLiteral(""); }

QString scegliTesto(Casuale& c, std::span<const char* const> elenco) { return da(c.scegli(elenco)); }

// "fera (Linnaeus 1761)", "ursina Meigen 1824" or "aridula ?" (invented).
Specie leggiSpecie(int genere, const QString& voce)
{
    Specie s{genere, voce.section(u' ', 0, 0), {}, {}, {}, {}};
    // Everything after the epithet is the authority; "fera (Linnaeus 1761)" leaves "(Linnaeus
    // 1761)".
    QString resto = voce.section(u' ', 1).trimmed();
    // "?" marks an invented authority: year and parentheses become empty, non-null texts.
    if (resto == u"?") {
        s.autore = AutoreInventato;
        s.anno = testoVuoto();
        s.parentesi = testoVuoto();
        return s;
    }
    const bool parentesi = resto.startsWith(u'(');
    // Drops the first and last character, so "(Linnaeus 1761)" becomes "Linnaeus 1761".
    if (parentesi)
        resto = resto.mid(1, resto.size() - 2);
    // The last word is the year, the rest the author: "Meigen 1824" gives anno "1824" and autore
    // "Meigen".
    s.anno = resto.section(u' ', -1);
    s.autore = resto.section(u' ', 0, -2);
    s.parentesi = parentesi ? QStringLiteral("Y") : QStringLiteral("N");
    return s;
}

QString nomeGenerato(Casuale& c, QSet<QString>& usati)
{
    static constexpr const char* Prefissi[] = {"", "Pseudo", "Para", "Neo", "Micro", "Macro", "Eu", "Proto",
                                               "Hemi", "Meta"};
    static constexpr const char* Radici[] = {"phor", "chaet", "gon", "dex", "tach", "phas", "lyd", "carc",
                                             "win", "erycin", "blond", "sturm", "gymn", "cylindr", "siph",
                                             "act", "leuc", "stom", "thel", "vor", "mein", "drin", "zen",
                                             "ethill", "phryx", "mint", "lesk", "ern", "pelet", "ocypt"};
    static constexpr const char* Finali[] = {"a", "ia", "omyia", "ella", "ina", "ops", "ochaeta", "osoma"};
    // Draws until a name not yet in usati comes out, then records it, so invented names never
    // repeat a real or earlier one.
    for (;;) {
        QString nome = da(c.scegli(Prefissi)) + da(c.scegli(Radici))
                       + da(c.scegli(Radici)) + da(c.scegli(Finali));
        // With the empty prefix the name starts with a root, so the first letter is uppercased in
        // every case.
        nome[0] = nome[0].toUpper();
        if (!usati.contains(nome)) {
            usati.insert(nome);
            return nome;
        }
    }
}

QString epitetoGenerato(Casuale& c)
{
    static constexpr const char* Radici[] = {"rufi", "nigri", "flavi", "albi", "longi", "brevi", "crassi",
                                             "tenui", "grandi", "parvi", "atri", "auri"};
    static constexpr const char* Finali[] = {"cornis", "pennis", "ventris", "frons", "pes", "setosa",
                                             "palpis", "cauda"};
    // Epithets can repeat between calls; the caller rejects duplicates within one genus.
    return da(c.scegli(Radici)) + da(c.scegli(Finali));
}

// Per character and subfamily, the chance of each state: a preferred state,
// then others less and less likely. A quarter of the characters separate the
// subfamilies sharply, the others loosely.
class ModelloCodifiche {
public:
    explicit ModelloCodifiche(std::uint64_t seme)
    {
        for (const Catalogo::Carattere& car : Catalogo::caratteri()) {
            const QString colonna = QLatin1String(car.colonna);
            const int stati = car.ultimoStato - car.primoStato + 1;
            // One stream per key column, shared in turn by the four subfamilies, so each subfamily
            // gets its own shuffle.
            Casuale c(seme, QStringLiteral("carattere:") + colonna);
            // Ratio between the weights of successive states: 0.15 for the sharply separating
            // quarter, 0.5 for the others.
            const double ragione = c.probabilita(0.25) ? 0.15 : 0.5;
            for (QChar sottofamiglia : {u'o', u'T', u'P', u'D'}) {
                std::vector<int> ordine(std::size_t(stati), 0);
                for (int i = 0; i < stati; ++i)
                    ordine[std::size_t(i)] = i;
                // Shuffles the state indices; rank i in ordine is the state that gets the i-th
                // largest weight.
                for (int i = stati - 1; i > 0; --i)
                    std::swap(ordine[std::size_t(i)], ordine[std::size_t(c.intero(0, i))]);
                std::vector<double> pesi(std::size_t(stati), 0.0);
                // The state at rank i gets ragione^i: three states with ratio 0.5 get 1, 0.5 and
                // 0.25, in shuffled order.
                for (int i = 0; i < stati; ++i)
                    pesi[std::size_t(ordine[std::size_t(i)])] = std::pow(ragione, i);
                pesi_[{colonna, sottofamiglia.unicode()}] = pesi;
            }
        }
    }

    QStringList codifica(Casuale& c, QChar sottofamiglia) const
    {
        QStringList valori;
        for (const Catalogo::Carattere& car : Catalogo::caratteri()) {
            const std::vector<double>& pesi = pesi_.at({QLatin1String(car.colonna), sottofamiglia.unicode()});
            const int stati = int(pesi.size());
            QString valore;
            // About 1.5% of codings stay empty.
            if (!c.probabilita(0.015)) {
                const int primo = c.pesato(pesi);
                valore += QChar(u'a' + primo);
                // A second state is drawn from stati-1 values and shifted past primo, so it always
                // differs: with 4 states and primo 1, a draw of 1 becomes 2.
                if (stati > 1 && c.probabilita(0.12)) {
                    int secondo = c.intero(0, stati - 2);
                    if (secondo >= primo)
                        ++secondo;
                    valore += QChar(u'a' + secondo);
                }
            }
            // Puts two letters in alphabetical order: "ca" becomes "ac".
            std::sort(valore.begin(), valore.end());
            valori << valore;
        }
        return valori;
    }

private:
    // Keyed by column and subfamily letter; codifica uses at(), which throws for a subfamily other
    // than o, T, P or D.
    std::map<std::pair<QString, char16_t>, std::vector<double>> pesi_;
};

QString ospitiGenerati(Casuale& c, QChar sottofamiglia)
{
    // About 8% of genera get "-", hosts unknown.
    if (c.probabilita(0.08))
        return QStringLiteral("-");
    struct Scelta { char16_t lettera; double peso; };
    std::vector<Scelta> scelte;
    // Any subfamily other than o, T and P takes the default weights.
    switch (sottofamiglia.unicode()) {
    case u'o': scelte = {{u'a', 0.8}, {u'd', 0.1}, {u'b', 0.05}, {u'c', 0.05}}; break;
    case u'T': scelte = {{u'a', 0.8}, {u'b', 0.1}, {u'm', 0.05}, {u'h', 0.05}}; break;
    case u'P': scelte = {{u'f', 0.9}, {u'c', 0.05}, {u'o', 0.05}}; break;
    default: scelte = {{u'a', 0.5}, {u'b', 0.4}, {u'c', 0.05}, {u'g', 0.05}}; break;
    }
    std::vector<double> pesi;
    for (const Scelta& s : scelte)
        pesi.push_back(s.peso);
    QString lettere(QChar(scelte[std::size_t(c.pesato(pesi))].lettera));
    // The second letter is drawn whether or not it is kept, so the stream is advanced the same way
    // in every case.
    const QChar seconda(scelte[std::size_t(c.pesato(pesi))].lettera);
    // Kept only when different, then sorted: "f" and "c" give "cf".
    if (c.probabilita(0.2) && !lettere.contains(seconda)) {
        lettere += seconda;
        std::sort(lettere.begin(), lettere.end());
    }
    return lettere;
}

// Trimming drops the trailing blank that some years carry, so citations compare equal to their
// untrimmed twins.
QString citazioneDi(const QString& autore, const QString& anno) { return autore + u' ' + anno.trimmed(); }

// The year is the last word; a non-numeric one gives 0 and sorts first.
int annoDi(const QString& citazione) { return citazione.section(u' ', -1).toInt(); }

// A real genus shows only what the curated table says of it, and its own
// original description as reference.
void scriviTestiReali(Genere& g)
{
    g.refer = citazioneDi(g.autore, g.anno);
    // A real genus missing from the curated table keeps only its reference.
    if (const GenereCurato* curato = curatela().genere(g.nomeBase)) {
        g.lenmin = curato->lenmin;
        g.lenmax = curato->lenmax;
        g.distri = curato->distribuzione;
        g.notiz = curato->note;
    }
}

// An invented genus of the large mode gets invented facts and references.
void scriviTestiInventati(Genere& g, std::uint64_t seme)
{
    Casuale c(seme, QStringLiteral("testi:") + g.nomeBase);
    const QChar s = g.sottofamiglia;
    // The minimum length range depends on the subfamily; the maximum adds 2 to 7, so a minimum of
    // 5 and a draw of 3 give lenmax "8".
    const int minimo = s == u'T' ? c.intero(2, 12) : s == u'P' ? c.intero(3, 9) : s == u'D' ? c.intero(5, 12)
                                                                                           : c.intero(4, 11);
    g.lenmin = QString::number(minimo);
    g.lenmax = QString::number(minimo + c.intero(2, 7));
    if (c.probabilita(0.1))
        g.lenmax += QStringLiteral(".5");

    g.distri = scegliTesto(c, Vocabolario::distribuzioni());

    // About 85% of invented genera get notes: a host sentence, then an observation.
    if (!c.probabilita(0.15)) {
        QString ospiti;
        if (g.ospiti == u"-") {
            ospiti = QStringLiteral("Hosts unknown.");
        } else {
            QStringList gruppi;
            for (QChar l : g.ospiti)
                gruppi << Vocabolario::gruppoOspiti(l);
            ospiti = QStringLiteral("Recorded hosts: ") + gruppi.join(QStringLiteral(", ")) + u'.';
        }
        g.notiz = ospiti + u' ' + scegliTesto(c, Vocabolario::osservazioni());
    }

    // The genus's own citation first, then 1 to 3 distinct vocabulary citations; the loop needs
    // that many distinct ones in the vocabulary.
    QStringList voci{citazioneDi(g.autore, g.anno)};
    const int altre = c.intero(1, 3);
    while (voci.size() < altre + 1) {
        const QString v = scegliTesto(c, Vocabolario::citazioni());
        if (!voci.contains(v))
            voci << v;
    }
    // The stable sort orders by year and keeps the drawn order among equal years.
    std::stable_sort(voci.begin(), voci.end(),
                     [](const QString& a, const QString& b) { return annoDi(a) < annoDi(b); });
    g.refer = voci.join(QStringLiteral("; "));
}

QString descrizioneReale(const QString& citazione)
{
    // A real citation takes its reference from the known works, matched by exact text.
    for (const Vocabolario::OperaReale& o : Vocabolario::opereReali()) {
        if (citazione == QString::fromUtf8(o.citazione))
            return da(o.riferimento);
    }
    return QStringLiteral("Original description; its full reference is not in the sample data.");
}

// Adds a real work once per citation; later duplicates are skipped.
void aggiungiVoceReale(std::vector<VoceBibliografica>& bibliografia, QSet<QString>& nomi, const QString& nome)
{
    if (nomi.contains(nome))
        return;
    nomi.insert(nome);
    bibliografia.push_back({nome, descrizioneReale(nome)});
}

void aggiungiVoce(std::vector<VoceBibliografica>& bibliografia, QSet<QString>& nomi, const QString& nome,
                  std::uint64_t seme, int variante = 0)
{
    // A non-zero variante adds the entry even when the name is already present, giving two works
    // cited alike.
    if (variante == 0 && nomi.contains(nome))
        return;
    nomi.insert(nome);
    // The stream is named after the citation and variante, so each entry's journal and pages stay
    // the same whatever else changes.
    Casuale c(seme, QStringLiteral("bibliografia:%1:%2").arg(nome).arg(variante));
    const int pagina = c.intero(1, 400);
    const QString descrizione = QStringLiteral("%1. %2 %3: %4-%5 (sample reference).")
                                    .arg(scegliTesto(c, Vocabolario::argomentiBibliografia()),
                                         scegliTesto(c, Vocabolario::riviste()))
                                    .arg(c.intero(1, 60))
                                    .arg(pagina)
                                    .arg(pagina + c.intero(3, 120));
    QString n = nome;
    // Some short citations come padded with blanks, as fixed-width imports leave them.
    if (bibliografia.size() % 6 == 2)
        n = n.leftJustified(40, u' ');
    bibliografia.push_back({n, descrizione});
}

void generaBibliografia(Contenuto& c, std::uint64_t seme)
{
    QSet<QString> nomi;
    // Vocabulary citations come first, then the duplicate, then genus authorities, then the
    // species authorities of real genera.
    for (const char* citazione : Vocabolario::citazioni())
        aggiungiVoce(c.bibliografia, nomi, da(citazione), seme);
    // Two works cited alike.
    aggiungiVoce(c.bibliografia, nomi, QStringLiteral("Modello 1962"), seme, 1);
    for (const Genere& g : c.generi) {
        if (g.reale)
            aggiungiVoceReale(c.bibliografia, nomi, citazioneDi(g.autore, g.anno));
        else if (!g.autore.isEmpty())
            aggiungiVoce(c.bibliografia, nomi, citazioneDi(g.autore, g.anno), seme);
    }
    for (const Specie& s : c.specie) {
        // Species with the invented author, and every species of an invented genus, get no entry
        // here.
        if (s.autore != AutoreInventato && genereDi(c, s).reale)
            aggiungiVoceReale(c.bibliografia, nomi, citazioneDi(s.autore, s.anno));
    }
}

// Host records only where the curated table knows the association; they cite
// the sample data, not a work that may not report them.
void generaOspiti(Contenuto& c)
{
    // The index i into c.specie is what the host record stores.
    for (std::size_t i = 0; i < c.specie.size(); ++i) {
        const Specie& s = c.specie[i];
        const GenereCurato* curato = curatela().genere(genereDi(c, s).nomeBase);
        if (!curato)
            continue;
        for (const OspiteCurato& o : curato->ospiti) {
            // Curated hosts are matched to the species by epithet within the genus.
            if (o.specie == s.epiteto)
                c.ospiti.push_back({int(i), o.famiglia, o.ospite, QString(AutoreInventato)});
        }
    }
}

void assegnaZoneEAnni(Contenuto& c, const std::vector<QString>& marche, std::uint64_t seme)
{
    int precedente = -1;
    for (Specie& s : c.specie) {
        const Genere& g = genereDi(c, s);
        Casuale cas(seme, QStringLiteral("zona:") + g.nomeBase + u' ' + s.epiteto);
        const GenereCurato* curato = curatela().genere(g.nomeBase);
        // Real unmarked genera are Italian only where the curated list names the epithet,
        // otherwise empty; invented ones draw "i" with chance 0.78 after the first.
        if (!marche[std::size_t(s.genere)].isEmpty())
            s.zona = QStringLiteral("m");
        else if (g.reale)
            s.zona = curato && curato->italiane.contains(s.epiteto) ? QStringLiteral("i") : testoVuoto();
        else if (s.genere != precedente || cas.probabilita(0.78))
            s.zona = QStringLiteral("i");  // the first species of every genus is Italian
        else
            s.zona = QStringLiteral("e");
        // Relies on the species of one genus being adjacent in c.specie, as generaContenuto builds
        // them.
        precedente = s.genere;
        // Some years come with a trailing blank; the checklist trims them.
        if (!s.anno.isEmpty() && cas.probabilita(0.08))
            s.anno += u' ';
    }
}

// Every name of the curated table must be a genus or species of the checklist:
// a slip there would silently drop a curated fact.
void verificaCuratela()
{
    // Returns the epithets of a real genus, or nothing when the name is not a real genus.
    const auto specieDi = [](const QString& genere) {
        QStringList epiteti;
        for (const GenereReale& r : generiReali()) {
            if (genere == da(r.nome)) {
                for (const QString& voce : da(r.specie).split(QStringLiteral("; ")))
                    epiteti << voce.section(u' ', 0, 0);
                return std::optional<QStringList>(epiteti);
            }
        }
        return std::optional<QStringList>();
    };
    const auto fallisci = [](const QString& testo) { throw std::runtime_error(testo.toStdString()); };
    // Every genus of each curated group must be a real genus.
    for (const GruppoCurato& g : curatela().gruppi) {
        for (const QString& nome : g.generi) {
            if (!specieDi(nome))
                fallisci(QStringLiteral("curated group %1: %2 is not a genus of the checklist").arg(g.nome, nome));
        }
    }
    for (const GenereCurato& g : curatela().generi) {
        const std::optional<QStringList> epiteti = specieDi(g.nome);
        if (!epiteti)
            fallisci(QStringLiteral("curated genus %1 is not a genus of the checklist").arg(g.nome));
        // Both the Italian species list and the host species of a curated genus must be among its
        // epithets.
        QStringList citate = g.italiane;
        for (const OspiteCurato& o : g.ospiti)
            citate << o.specie;
        for (const QString& e : citate) {
            if (!epiteti->contains(e))
                fallisci(QStringLiteral("curated genus %1: %2 is not one of its species").arg(g.nome, e));
        }
    }
}

}  // namespace

Contenuto generaContenuto(const Opzioni& opzioni)
{
    const std::uint64_t seme = opzioni.seme;
    Contenuto c;
    std::vector<QString> marche;
    QSet<QString> nomiUsati;
    // Checked before any data is built, so a slip stops generation at once.
    verificaCuratela();

    for (const GenereReale& r : generiReali()) {
        Genere g;
        g.nomeBase = da(r.nome);
        const QString marca = da(r.marca);
        // With a mark, nome is the base, a blank and the mark; the other tables use nomeBase.
        g.nome = marca.isEmpty() ? g.nomeBase : g.nomeBase + u' ' + marca;
        g.sottofamiglia = QLatin1Char(r.sottofamiglia);
        const QString autore = da(r.autore);
        // Authority split as in leggiSpecie: the last word is the year.
        g.autore = autore.section(u' ', 0, -2);
        g.anno = autore.section(u' ', -1);
        // A real genus with no host letters gets "-".
        g.ospiti = *r.ospiti ? da(r.ospiti) : QStringLiteral("-");
        g.reale = true;
        // Index of this genus, taken before push_back, for its species.
        const int indice = int(c.generi.size());
        for (const QString& voce : da(r.specie).split(QStringLiteral("; ")))
            c.specie.push_back(leggiSpecie(indice, voce));
        nomiUsati.insert(g.nomeBase);
        marche.push_back(marca);
        c.generi.push_back(g);
    }

    // One sequential stream for all invented genera: raising numeroGeneri only appends genera, and
    // the earlier ones come out the same.
    Casuale estesi(seme, QStringLiteral("generi generati"));
    const std::vector<double> pesiSottofamiglie{0.45, 0.25, 0.15, 0.15};
    while (int(c.generi.size()) < opzioni.numeroGeneri) {
        Genere g;
        g.nomeBase = g.nome = nomeGenerato(estesi, nomiUsati);
        // Weights 0.45, 0.25, 0.15 and 0.15 for o, T, P and D.
        g.sottofamiglia = QStringView(u"oTPD")[estesi.pesato(pesiSottofamiglie)];
        // The first generiReali().size() entries are the real genera, so the author is borrowed
        // from a random real genus.
        const Genere& modello = c.generi[std::size_t(estesi.intero(0, int(generiReali().size()) - 1))];
        g.autore = modello.autore;
        g.anno = QString::number(estesi.intero(1800, 1990));
        const int indice = int(c.generi.size());
        QStringList epiteti;
        // One to six distinct epithets, each with the borrowed author, a year from 1800 to 2000
        // and a coin-flip parentheses flag.
        const int quante = estesi.intero(1, 6);
        while (epiteti.size() < quante) {
            const QString e = epitetoGenerato(estesi);
            if (!epiteti.contains(e))
                epiteti << e;
        }
        for (const QString& e : epiteti)
            c.specie.push_back({indice, e, modello.autore, QString::number(estesi.intero(1800, 2000)),
                                estesi.probabilita(0.5) ? QStringLiteral("Y") : QStringLiteral("N"), {}});
        marche.push_back({});
        c.generi.push_back(g);
    }
    // Genera from here on are the nameless rows, which get no texts.
    const int conNome = int(c.generi.size());

    // Rows of the key table that carry no genus name: never listed.
    for (int i = 0; i < 2; ++i) {
        Genere g;
        // The first row has empty text, the second a null one, covering both kinds of missing
        // name.
        g.nome = i == 0 ? testoVuoto() : QString();
        g.sottofamiglia = u'o';
        g.ospiti = QStringLiteral("-");
        marche.push_back({});
        c.generi.push_back(g);
    }

    // Random codings only for invented names and for the rows the key never lists.
    const ModelloCodifiche modello(seme);
    for (int i = 0; i < int(c.generi.size()); ++i) {
        Genere& g = c.generi[std::size_t(i)];
        if (g.reale) {
            g.codifiche = curatela().codifiche(g.nomeBase);
            continue;
        }
        // Invented genera use a stream named after the genus, nameless rows one named after their
        // position among those rows.
        Casuale cas(seme, i < conNome ? QStringLiteral("genere:") + g.nomeBase
                                      : QStringLiteral("riga senza nome:%1").arg(i - conNome));
        g.codifiche = modello.codifica(cas, g.sottofamiglia);
        // Nameless rows already hold "-", so only invented genera get generated hosts.
        if (g.ospiti.isEmpty())
            g.ospiti = ospitiGenerati(cas, g.sottofamiglia);
    }

    // Counts species per genus before the texts are written.
    for (const Specie& s : c.specie)
        ++c.generi[std::size_t(s.genere)].numeroSpecie;
    for (int i = 0; i < conNome; ++i) {
        Genere& g = c.generi[std::size_t(i)];
        if (g.reale)
            scriviTestiReali(g);
        else
            scriviTestiInventati(g, seme);
    }
    // These overrides come after the texts so that nothing writes over them.
    for (Genere& g : c.generi) {
        // The genus sheet's edge cases: no references at all, empty references,
        // no minimum length.
        if (g.nomeBase == u"Trafoia")
            g.refer = QString();
        if (g.nomeBase == u"Hypovoria")
            g.refer = testoVuoto();
        if (g.nomeBase == u"Klugia")
            g.lenmin = QString();
    }

    // Zones and year blanks are set before the bibliography, whose citations trim the year back.
    assegnaZoneEAnni(c, marche, seme);
    generaBibliografia(c, seme);
    generaOspiti(c);
    return c;
}

}  // namespace DatiCampione
