#include "lists/RicercheBibliografiche.h"

#include "base/AccessoDati.h"
#include "genus/SchedaGenere.h"
#include "lists/SqlRicerche.h"

#include <algorithm>

namespace RicercheBibliografiche {
namespace {

QString senzaBlanchiFinali(QString testo)
{
    while (testo.endsWith(QLatin1Char(' ')))
        testo.chop(1);
    return testo;
}

QStringList ordinate(QStringList righe)
{
    SchedaGenere::ordinaComeElenco(righe);
    return righe;
}

}  // namespace

QStringList valori(const QString& stringaConnessione, const QString& sql, const QString& colonna)
{
    QStringList risultato;
    AccessoDati::leggi(stringaConnessione, sql, [&](const Riga& r) {
        const QString v = senzaBlanchiFinali(r.testo(colonna));
        if (!v.isEmpty())
            risultato << v;
    });
    return risultato;
}

QStringList scelte(const QString& stringaConnessione, const QString& sql, const QString& colonna)
{
    QStringList v = valori(stringaConnessione, sql, colonna);
    v.removeDuplicates();
    std::stable_sort(v.begin(), v.end(), [](const QString& a, const QString& b) {
        bool na = false, nb = false;
        const double x = a.toDouble(&na), y = b.toDouble(&nb);
        if (na && nb)
            return x < y;
        if (na != nb)
            return na;
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return v;
}

QStringList riferimenti(const QString& stringaConnessione, const QString& autore)
{
    QStringList righe;
    AccessoDati::leggi(stringaConnessione, SqlRicerche::bibliografia(autore), [&](const Riga& r) {
        righe << senzaBlanchiFinali(r.testo(QStringLiteral("nome"))) + QLatin1Char(' ')
                     + r.testo(QStringLiteral("descrizione"));
    });
    return ordinate(righe);
}

QStringList generiAutore(const QString& stringaConnessione, const QString& autore)
{
    QStringList righe;
    AccessoDati::leggi(stringaConnessione, SqlRicerche::generiAutore(autore), [&](const Riga& r) {
        righe << senzaBlanchiFinali(r.testo(QStringLiteral("genere"))) + QStringLiteral("\t ")
                     + r.testo(QStringLiteral("autore")) + QLatin1Char(' ') + r.testo(QStringLiteral("anno"));
    });
    if (righe.isEmpty())
        return {QString::fromUtf8(NessunGenere)};
    return ordinate(righe);
}

QStringList specieAutore(const QString& stringaConnessioneTest, const QString& autore)
{
    QStringList righe;
    AccessoDati::leggi(stringaConnessioneTest, SqlRicerche::specieAutore(autore), [&](const Riga& r) {
        righe << senzaBlanchiFinali(r.testo(QStringLiteral("specie"))) + QStringLiteral("\t\t")
                     + r.testo(QStringLiteral("genere"));
    });
    return ordinate(righe);
}

QStringList record(const QString& stringaConnessione, const QString& sql)
{
    QStringList righe;
    const QLatin1Char tab('\t');
    AccessoDati::leggi(stringaConnessione, sql, [&](const Riga& r) {
        righe << senzaBlanchiFinali(r.testo(QStringLiteral("genere"))) + tab + r.testo(QStringLiteral("specie")) + tab
                     + r.testo(QStringLiteral("nazione")) + tab + r.testo(QStringLiteral("regione")) + tab
                     + r.testo(QStringLiteral("provincia")) + tab + r.testo(QStringLiteral("autore")) + tab
                     + r.testo(QStringLiteral("anno")) + QLatin1Char(' ') + r.testo(QStringLiteral("mese"));
    });
    return ordinate(righe);
}

}  // namespace RicercheBibliografiche
