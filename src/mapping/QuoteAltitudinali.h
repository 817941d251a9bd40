#pragma once

#include <QString>

#include <array>

// Records of a taxon per 100 m altitude class, 100 to 5000 m: a record
// belongs to class q when its range [quota m, aquota m] covers q.
namespace QuoteAltitudinali {

inline constexpr int NumeroClassi = 50;
inline constexpr int PassoClassi = 100;
// The scale is set by the classes up to this altitude only.
inline constexpr int QuotaMassimaScala = 4000;

using Conteggi = std::array<int, NumeroClassi>;  // index i: class (i + 1) * 100 m

constexpr int quotaClasse(int indice) { return (indice + 1) * PassoClassi; }

// The count of one class, as the chart first asked for it.
QString istruzioneClasse(const QString& genere, const QString& specie, int quota);
// One statement for every class: the taxon's records grouped by their
// altitude range (columns quota, aquota, numero).
QString istruzioneIntervalli(const QString& genere, const QString& specie);

// Every class with one statement per class.
Conteggi conteggiPerClasse(const QString& stringaConnessione, const QString& genere, const QString& specie);
// Every class from the one statement. Data errors reach the caller (ErroreDati).
Conteggi conteggi(const QString& stringaConnessione, const QString& genere, const QString& specie);

// The largest count among the classes up to 4000 m.
int massimo(const Conteggi& conteggi);

}  // namespace QuoteAltitudinali
