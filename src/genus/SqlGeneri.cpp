#include "genus/SqlGeneri.h"

#include "base/TestoSql.h"

namespace SqlGeneri {

QString elencoGeneri()
{
    return QStringLiteral("select * from test where genere<>''") + QStringLiteral(" order by genere");
}

QString dettaglioGenere(const QString& testoCombo)
{
    return QStringLiteral("select * from test where genere<>'' And genere='") + TestoSql::valore(testoCombo)
           + QLatin1Char('\'');
}

QString specieDelGenere(const QString& genere)
{
    return QStringLiteral("select distinct genere, specie,autore,anno,Parentesi,sottofamiglia from dbeuropeo "
                          "where genere='")
           + TestoSql::valore(genere) + QLatin1Char('\'');
}

QString bibliografia(const QString& parola)
{
    return QStringLiteral("select nome,descrizione from tblBiblio where nome like '%") + TestoSql::parolaLike(parola)
           + QStringLiteral("%'") + QLatin1String(TestoSql::Fuga);
}

}  // namespace SqlGeneri
