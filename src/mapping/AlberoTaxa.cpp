#include "mapping/AlberoTaxa.h"

#include "base/AccessoDati.h"
#include "mapping/SqlMappa.h"

namespace AlberoTaxa {

std::vector<GenereAlbero> leggi(const QString& stringaConnessione)
{
    std::vector<GenereAlbero> generi;
    AccessoDati::leggi(stringaConnessione, SqlMappa::alberoTaxa(), [&](const Riga& r) {
        const QString genere = r.testo(QStringLiteral("genere"));
        const QString specie = r.testo(QStringLiteral("specie"));
        if (generi.empty() || generi.back().genere != genere)
            generi.push_back({genere, {}});
        // Rows differing only by the case of a name repeat a species already listed.
        QStringList& elenco = generi.back().specie;
        if (elenco.isEmpty() || elenco.back() != specie)
            elenco << specie;
    });
    return generi;
}

}  // namespace AlberoTaxa
