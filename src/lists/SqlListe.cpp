#include "lists/SqlListe.h"

#include "base/TestoSql.h"

namespace SqlListe {
namespace {

QString letterale(const QString& valore) { return QLatin1Char('\'') + TestoSql::valore(valore) + QLatin1Char('\''); }

}  // namespace

QString nazioni()
{
    return QStringLiteral("Select distinct nazione from dbFaunistico where nazione <>'' order by nazione");
}

QString regioni(const QString& nazione)
{
    return QStringLiteral("Select distinct regione from dbFaunistico where nazione=") + letterale(nazione)
           + QStringLiteral(" and regione <>'' order by regione");
}

QString province(const QString& regione)
{
    return TestoSql::raddoppiaValleDAosta(QStringLiteral("Select distinct provincia from dbFaunistico where regione=")
                                          + letterale(regione)
                                          + QStringLiteral("  and provincia <> '' order by provincia"));
}

QString filtro(const QString& nazione, const QString& regione, const QString& provincia)
{
    if (nazione.isEmpty())
        return {};
    if (regione.isEmpty() && provincia.isEmpty())
        return QStringLiteral(" where nazione=") + letterale(nazione);
    if (!regione.isEmpty() && provincia.isEmpty())
        return QStringLiteral(" where nazione=") + letterale(nazione) + QStringLiteral(" and regione=")
               + letterale(regione);
    if (!regione.isEmpty())
        return QStringLiteral(" where nazione=") + letterale(nazione) + QStringLiteral(" and regione=")
               + letterale(regione) + QStringLiteral(" and provincia=") + letterale(provincia);
    return {};
}

QString checklist(const QString& nazione, const QString& regione, const QString& provincia)
{
    return TestoSql::raddoppiaValleDAosta(
        QStringLiteral("SELECT [dbFaunistico].[Genere], [dbFaunistico].[Specie], count(*) AS numero From dbFaunistico ")
        + filtro(nazione, regione, provincia) + QStringLiteral(" GROUP BY [genere], [specie];"));
}

}  // namespace SqlListe
