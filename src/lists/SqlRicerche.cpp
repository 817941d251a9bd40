#include "lists/SqlRicerche.h"

#include "base/TestoSql.h"

#include <QStringList>

namespace SqlRicerche {
namespace {

const QString Escape = QStringLiteral(" ESCAPE '\\'");

QString letterale(const QString& valore) { return QLatin1Char('\'') + TestoSql::valore(valore) + QLatin1Char('\''); }

QString contiene(const QString& colonna, const QString& modello)
{
    return colonna + QStringLiteral(" like '%") + modello + QStringLiteral("%'") + Escape;
}

std::optional<QString> numero(const QString& testo)
{
    bool ok = false;
    const int n = testo.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return QString::number(n);
}

const QString SelezioneBase = QStringLiteral(
    "select Genere, specie, Nazione , Regione, Provincia,Autore, Anno, year, Mese from dbFaunistico where ");

}  // namespace

QString letteraleLike(const QString& testo)
{
    QString v = TestoSql::valore(testo);
    v.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    v.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    v.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return v;
}

QString chiaveBibliografia(const QString& autore)
{
    QStringList parti = autore.split(QStringLiteral(" & "));
    for (QString& parte : parti)
        parte = letteraleLike(parte);
    return parti.join(QLatin1Char('%'));
}

QString autoriGeneri()
{
    return QStringLiteral("select distinct autore  from tblAutoritest where autore<>''") + QStringLiteral(" order by autore");
}

QString autoriSpecie()
{
    return QStringLiteral("select distinct autore from DBEuropeo where genere<>''") + QStringLiteral(" order by autore");
}

QString bibliografia(const QString& autore)
{
    return QStringLiteral("select nome,descrizione from tblBiblio where ")
           + contiene(QStringLiteral("nome"), chiaveBibliografia(autore));
}

QString generiAutore(const QString& autore)
{
    return QStringLiteral("select autore,genere, anno from tblAutoriTest where ")
           + contiene(QStringLiteral("autore"), letteraleLike(autore));
}

QString specieAutore(const QString& autore)
{
    return QStringLiteral("select genere, specie, autore from dbEuropeo where ")
           + contiene(QStringLiteral("autore"), letteraleLike(autore)) + QStringLiteral(" order by specie");
}

QString nazioni() { return QStringLiteral("select distinct nazione from dbfaunistico "); }

QString regioni(const QString& nazione)
{
    return QStringLiteral("select distinct regione from dbfaunistico where nazione=") + letterale(nazione);
}

QString province(const QString& regione)
{
    return QStringLiteral("select distinct provincia from dbfaunistico where regione=") + letterale(regione);
}

QString anni() { return QStringLiteral("select distinct Year from dbfaunistico "); }
QString mesi() { return QStringLiteral("select distinct Mese from dbfaunistico "); }
QString progetti() { return QStringLiteral("select distinct osservaz from dbfaunistico "); }

std::optional<QString> condizione(Scelta scelta, const ValoriScelta& v)
{
    const QString nazione = QStringLiteral("Nazione=") + letterale(v.nazione);
    const QString regione = QStringLiteral(" And Regione=") + letterale(v.regione);
    switch (scelta) {
    case Scelta::Nazione:
        return nazione;
    case Scelta::NazioneRegione:
        return nazione + regione;
    case Scelta::NazioneRegioneProvincia:
        return nazione + regione + QStringLiteral(" And Provincia=") + letterale(v.provincia);
    case Scelta::Anno:
        if (const auto anno = numero(v.anno))
            return QStringLiteral("year=") + *anno;
        return std::nullopt;
    case Scelta::Mese:
        if (const auto mese = numero(v.mese))
            return QStringLiteral("Mese=") + *mese;
        return std::nullopt;
    case Scelta::MeseAnno: {
        // The record's year, as the "Anno" option and the year box it is chosen from.
        const auto anno = numero(v.anno);
        const auto mese = numero(v.mese);
        if (!anno || !mese)
            return std::nullopt;
        return QStringLiteral("year=") + *anno + QStringLiteral(" And Mese=") + *mese;
    }
    case Scelta::Progetto:
        return contiene(QStringLiteral("osservaz"), letteraleLike(v.progetto));
    }
    return std::nullopt;
}

QString selezioneRecord(Scelta scelta)
{
    switch (scelta) {
    case Scelta::NazioneRegione:
        return QStringLiteral(
            "select Genere, specie, Nazione , Regione, Provincia,Autore, Anno,year, Mese from dbFaunistico where ");
    case Scelta::NazioneRegioneProvincia:
    case Scelta::Anno:
        return QStringLiteral(
            "select Genere, specie, Nazione , Regione, Provincia,Autore, Anno, year,  Mese from dbFaunistico where ");
    case Scelta::Progetto:
        return QStringLiteral(
            "select Genere, specie, Nazione , Regione, Provincia,Autore, Anno, Mese from dbFaunistico where ");
    case Scelta::Nazione:
    case Scelta::Mese:
    case Scelta::MeseAnno:
        break;
    }
    return SelezioneBase;
}

}  // namespace SqlRicerche
