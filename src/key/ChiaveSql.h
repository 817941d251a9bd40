#pragma once

#include <QString>

#include <array>
#include <vector>

// The key query as text: ticked states become one SELECT over the genus table
// `test`. States of one character are alternatives (Or), characters must all
// match (And).
namespace ChiaveSql {

inline constexpr int LimiteFrammenti = 380;
// Room for every character of the catalogue, so a selection touching all 98
// still gets its And between characters.
inline constexpr int LimiteGruppi = 98;

inline constexpr const char* SqlBase = "SELECT n,genere,notiz,anzahl,distri FROM test where genere<>'' ";

// Fragment of each state (1..374) and of the four subfamily codes (376..379);
// 0, 375 and 380 are empty.
using Frammenti = std::array<QString, LimiteFrammenti + 1>;
Frammenti costruisciFrammenti();

// "[column] ": the fragment from its fifth character, its length minus 15.
QString tokenColonna(const QString& frammento);

// The criteria after the Or/And rewriting, with "*" wildcards; empty when
// nothing is ticked. `stati` are the ticked states in check-box order.
QString criteri(const std::vector<int>& stati);

// The whole statement sent to the database: criteria, host fragment, "*"
// turned into "%", the subfamily fragment and the order.
QString sql(const std::vector<int>& stati, const QString& frammentoOspiti, const QString& filtroSottofamiglia);

}  // namespace ChiaveSql
