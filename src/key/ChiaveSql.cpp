#include "key/ChiaveSql.h"

#include "key/Catalogo.h"

namespace ChiaveSql {

Frammenti costruisciFrammenti()
{
    Frammenti f;
    for (int s = 1; s <= Catalogo::NumeroStati; ++s)
        f[s] = QStringLiteral(" Or([") + QLatin1String(Catalogo::carattereDiStato(s).colonna)
               + QStringLiteral("] like '*") + Catalogo::letteraDiStato(s) + QStringLiteral("*')");
    f[376] = QStringLiteral(" Or([subfam] like '*o*')");
    f[377] = QStringLiteral(" Or([subfam] like '*T*')");
    f[378] = QStringLiteral(" Or([subfam] like '*P*')");
    f[379] = QStringLiteral(" Or([subfam] like '*D*')");
    return f;
}

QString tokenColonna(const QString& frammento)
{
    if (frammento.size() < 15)
        return {};
    return frammento.mid(4, frammento.size() - 15);
}

QString criteri(const std::vector<int>& stati)
{
    static const Frammenti frammento = costruisciFrammenti();

    QString crit;
    std::vector<QString> colonne{QString()};
    for (int s : stati) {
        if (s < 1 || s > LimiteFrammenti || frammento[s].isEmpty())
            continue;
        crit += frammento[s];
        colonne.push_back(tokenColonna(frammento[s]));
    }

    // Boxes are read in state order and a character's states are contiguous,
    // so each touched character appears once, in order.
    std::vector<QString> gruppi;
    for (size_t idx = 1; idx < colonne.size(); ++idx) {
        if (colonne[idx] != colonne[idx - 1] && !colonne[idx].isEmpty())
            gruppi.push_back(colonne[idx]);
    }
    if (gruppi.size() > static_cast<size_t>(LimiteGruppi))
        gruppi.resize(LimiteGruppi);

    for (const QString& g : gruppi) {
        const QString cerca = QStringLiteral(" Or(") + g;
        const qsizetype pos = crit.indexOf(cerca);
        if (pos >= 0)
            crit.replace(pos, cerca.size(), QStringLiteral(" And ") + g);
    }
    crit.replace(QStringLiteral(" And "), QStringLiteral(")And(("));
    const qsizetype primo = crit.indexOf(QStringLiteral(")And(("));
    if (primo >= 0)
        crit.replace(primo, 6, QStringLiteral(" And(("));
    if (!crit.isEmpty())
        crit += QLatin1Char(')');
    return crit;
}

QString sql(const std::vector<int>& stati, const QString& frammentoOspiti, const QString& filtroSottofamiglia)
{
    QString testo = QLatin1String(SqlBase) + criteri(stati) + frammentoOspiti;
    testo.replace(QLatin1Char('*'), QLatin1Char('%'));
    return testo + filtroSottofamiglia + QStringLiteral(" order by genere");
}

}  // namespace ChiaveSql
