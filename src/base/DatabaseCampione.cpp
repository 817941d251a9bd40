#include "base/DatabaseCampione.h"

#include "base/AccessoDati.h"

#include <QHash>
#include <QSet>

namespace DatabaseCampione {
namespace {

struct Contrassegno {
    bool campione = false;
    QSet<QString> nonCurati;  // lower case
};

const Contrassegno& contrassegno(const QString& stringaConnessione)
{
    static QHash<QString, Contrassegno> letti;
    const auto trovato = letti.constFind(stringaConnessione);
    if (trovato != letti.cend())
        return *trovato;
    Contrassegno c;
    try {
        AccessoDati::leggi(stringaConnessione,
                           QStringLiteral("select %1, %2 from %3")
                               .arg(QLatin1String(ColonnaGenere), QLatin1String(ColonnaCurato), QLatin1String(Tabella)),
                           [&](const Riga& r) {
                               if (r.testo(QLatin1String(ColonnaCurato)) != u"Y")
                                   c.nonCurati.insert(r.testo(QLatin1String(ColonnaGenere)).toLower());
                           });
        c.campione = true;
    } catch (const ErroreDati&) {
        // No marker table, or no readable database: not the sample.
    }
    return *letti.insert(stringaConnessione, c);
}

}  // namespace

bool inUso(const QString& stringaConnessione) { return contrassegno(stringaConnessione).campione; }

bool genereCurato(const QString& stringaConnessione, const QString& genere)
{
    return !contrassegno(stringaConnessione).nonCurati.contains(genere.section(u' ', 0, 0).toLower());
}

}  // namespace DatabaseCampione
