#include "genus/LettureGeneri.h"

#include "base/AccessoDati.h"
#include "genus/SchedaGenere.h"
#include "genus/SqlGeneri.h"

#include <algorithm>

namespace LettureGeneri {

QStringList generi(const QString& stringaConnessione)
{
    QStringList nomi;
    AccessoDati::leggi(stringaConnessione, SqlGeneri::elencoGeneri(),
                       [&](const Riga& r) { nomi << r.testo(QStringLiteral("genere")); });
    return nomi;
}

std::optional<DettaglioGenere> dettaglio(const QString& stringaConnessione, const QString& testoCombo)
{
    std::optional<DettaglioGenere> trovato;
    AccessoDati::leggi(stringaConnessione, SqlGeneri::dettaglioGenere(testoCombo), [&](const Riga& r) {
        trovato = DettaglioGenere{r.testo(QStringLiteral("genere")), r.testo(QStringLiteral("Distri")),
                                  r.testo(QStringLiteral("Notiz")),  r.testo(QStringLiteral("Refer")),
                                  r.testo(QStringLiteral("lenmin")), r.testo(QStringLiteral("lenmax"))};
    });
    return trovato;
}

SpecieDelGenere specie(const QString& stringaConnessione, const QString& genere)
{
    SpecieDelGenere risultato;
    AccessoDati::leggi(stringaConnessione, SqlGeneri::specieDelGenere(genere), [&](const Riga& r) {
        risultato.sottofamiglia = r.testo(QStringLiteral("sottofamiglia"));
        const QString g = r.testo(QStringLiteral("genere"));
        const QString s = r.testo(QStringLiteral("specie"));
        risultato.righe.push_back({SchedaGenere::rigaSpecie(g, s, r.testo(QStringLiteral("autore")),
                                                            r.testo(QStringLiteral("anno")),
                                                            r.testo(QStringLiteral("Parentesi"))),
                                   g, s});
    });
    std::stable_sort(risultato.righe.begin(), risultato.righe.end(), [](const RigaSpecie& a, const RigaSpecie& b) {
        return a.testo.compare(b.testo, Qt::CaseInsensitive) < 0;
    });
    return risultato;
}

QStringList bibliografia(const QString& stringaConnessione, const QString& parola)
{
    QStringList righe;
    AccessoDati::leggi(stringaConnessione, SqlGeneri::bibliografia(parola), [&](const Riga& r) {
        QString nome = r.testo(QStringLiteral("nome"));
        while (nome.endsWith(QLatin1Char(' ')))
            nome.chop(1);
        righe << nome + QLatin1Char(' ') + r.testo(QStringLiteral("descrizione"));
    });
    SchedaGenere::ordinaComeElenco(righe);
    return righe;
}

}  // namespace LettureGeneri
