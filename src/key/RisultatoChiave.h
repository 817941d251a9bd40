#pragma once

#include <QString>
#include <QStringList>

// What the key query gives back to the result monitor.
namespace RisultatoChiave {

// "terminal taxa  ", 122 blanks, " selected: " and the count: one long line,
// the count far to the right of the words.
QString rigaConteggio(int numero);

// Runs the key query and collects the `genere` of every row, in the order the
// database returns them. Throws ErroreDati as the data access does.
QStringList leggiGeneri(const QString& stringaConnessione, const QString& sql);

}  // namespace RisultatoChiave
