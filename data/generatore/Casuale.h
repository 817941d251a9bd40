#pragma once

#include <QString>

#include <cstdint>
#include <iterator>
#include <span>

namespace DatiCampione {

// A small PRNG of our own (xoshiro256**, seeded through splitmix64): the
// sample data must come out identical on every machine and library version,
// which the standard distributions do not promise.
class Casuale {
public:
    explicit Casuale(std::uint64_t seme);
    // A stream of its own for one named part of the data, so that changing
    // one table (or adding a genus) leaves the others as they were.
    Casuale(std::uint64_t seme, const QString& nome);

    std::uint64_t prossimo();
    int intero(int minimo, int massimo);  // both bounds included
    double reale();                       // [0, 1)
    double reale(double minimo, double massimo);
    bool probabilita(double p);
    // Index drawn with the given non-negative weights (at least one positive).
    int pesato(std::span<const double> pesi);

    template <typename Elenco>
    const auto& scegli(const Elenco& elementi) { return elementi[std::size_t(intero(0, int(std::size(elementi)) - 1))]; }

    static std::uint64_t impronta(const QString& testo);  // FNV-1a of the UTF-16 text

private:
    std::uint64_t s_[4];
};

}  // namespace DatiCampione
