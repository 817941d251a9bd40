#pragma once

#include <QString>

// Building SQL texts by concatenation, as the program does everywhere.
namespace TestoSql {

// A value ready to stand between single quotes: every apostrophe doubled, so a
// name such as "Valle d'Aosta" or "O'Hara" cannot end the literal early.
QString valore(const QString& testo);

// A search word ready to stand inside a LIKE pattern between single quotes:
// its own "%", "_" and "\\" stand for themselves (the statement must end the
// pattern with Fuga), and every apostrophe is doubled.
QString parolaLike(const QString& parola);
// The ESCAPE clause that goes with parolaLike().
inline constexpr const char* Fuga = " escape '\\'";

// Doubles the apostrophe of "Valle d'Aosta" in a finished statement; values
// already passed through valore() are left as they are.
QString raddoppiaValleDAosta(const QString& sql);

}  // namespace TestoSql
