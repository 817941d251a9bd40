#pragma once

#include <QString>
#include <QStringList>

// Texts of the genus sheet: the checklist rows, what a click on a row hands
// over, the references and the body-length line.
namespace SchedaGenere {

// One checklist row: the genus in a 22-character column (a name shorter than
// 7 characters is followed by only 15 spaces), two spaces, the epithet in a
// 30-character column, then author and year, in parentheses when `parentesi`
// is "Y".
QString rigaSpecie(const QString& genere, const QString& specie, const QString& autore,
                   const QString& anno, const QString& parentesi);

// The first piece of a text split at single spaces: the genus name without a
// trailing mark, or the first word of a reference.
QString primaParola(const QString& testo);

// The reference items of a `Refer` text, split at "; "; none for an empty text.
QStringList vociRiferimenti(const QString& refer);

// "body length: " followed by the range in millimetres; a missing bound
// contributes nothing.
QString testoDimensioni(const QString& lenmin, const QString& lenmax);

// The order of a sorted list box: alphabetical, without regard to case.
void ordinaComeElenco(QStringList& righe);

}  // namespace SchedaGenere
