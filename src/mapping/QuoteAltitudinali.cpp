#include "mapping/QuoteAltitudinali.h"

#include "base/AccessoDati.h"
#include "base/TestoSql.h"
#include "mapping/StatoMappa.h"

#include <QMetaType>

#include <algorithm>
#include <limits>
#include <optional>

namespace QuoteAltitudinali {
namespace {

QString condizioneTaxon(const QString& genere, const QString& specie)
{
    QString sql = QStringLiteral("genere='") + TestoSql::valore(genere) + u'\'';
    if (specie != StatoMappa::tutteLeSpecie())
        sql += QStringLiteral(" and specie='") + TestoSql::valore(specie) + u'\'';
    return sql;
}

// An altitude as the engine orders it against a number: Null matches no
// class, any text sorts above every number.
std::optional<double> quotaConfrontabile(const QVariant& valore)
{
    if (valore.isNull())
        return std::nullopt;
    switch (valore.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return valore.toDouble();
    default:
        return std::numeric_limits<double>::infinity();
    }
}

}  // namespace

QString istruzioneClasse(const QString& genere, const QString& specie, int quota)
{
    const QString q = QString::number(quota);
    return QStringLiteral("SELECT count(*) AS numero From dbFaunistico WHERE ") + condizioneTaxon(genere, specie) +
           QStringLiteral(" and (dbfaunistico.[quota m]<=") + q + QStringLiteral(" and dbfaunistico.[aquota m]>=") +
           q + QStringLiteral(");");
}

QString istruzioneIntervalli(const QString& genere, const QString& specie)
{
    return QStringLiteral("SELECT [quota m] AS quota, [aquota m] AS aquota, count(*) AS numero From dbFaunistico "
                          "WHERE ") +
           condizioneTaxon(genere, specie) + QStringLiteral(" GROUP BY [quota m], [aquota m]");
}

Conteggi conteggiPerClasse(const QString& stringaConnessione, const QString& genere, const QString& specie)
{
    Conteggi risultato{};
    for (int i = 0; i < NumeroClassi; ++i)
        AccessoDati::leggi(stringaConnessione, istruzioneClasse(genere, specie, quotaClasse(i)),
                           [&](const Riga& r) { risultato[i] = r.valore(QStringLiteral("numero")).toInt(); });
    return risultato;
}

Conteggi conteggi(const QString& stringaConnessione, const QString& genere, const QString& specie)
{
    Conteggi risultato{};
    AccessoDati::leggi(stringaConnessione, istruzioneIntervalli(genere, specie), [&](const Riga& r) {
        const auto da = quotaConfrontabile(r.valore(QStringLiteral("quota")));
        const auto a = quotaConfrontabile(r.valore(QStringLiteral("aquota")));
        if (!da || !a)
            return;
        const int numero = r.valore(QStringLiteral("numero")).toInt();
        for (int i = 0; i < NumeroClassi; ++i)
            if (*da <= quotaClasse(i) && *a >= quotaClasse(i))
                risultato[i] += numero;
    });
    return risultato;
}

int massimo(const Conteggi& conteggi)
{
    return *std::max_element(conteggi.begin(), conteggi.begin() + QuotaMassimaScala / PassoClassi);
}

}  // namespace QuoteAltitudinali
