#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The genera of the map window's taxon tree, each with its species once, in
// the order of the checklist query.
struct GenereAlbero {
    QString genere;
    QStringList specie;
};

namespace AlberoTaxa {

// Reads the checklist through the connection string; throws ErroreDati.
std::vector<GenereAlbero> leggi(const QString& stringaConnessione);

}  // namespace AlberoTaxa
