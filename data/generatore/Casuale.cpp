/*
 * Implements the deterministic generator declared in the header. The four state words are filled
 * from one seed, each call to prossimo advances them, and every other draw (integer, real, chance,
 * weighted index) is built on prossimo, so the same seed and the same sequence of calls give the
 * same values on any machine.
 */
#include "Casuale.h"

namespace DatiCampione {
namespace {

std::uint64_t splitmix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t ruota(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Casuale::Casuale(std::uint64_t seme)
{
    // Each state word takes the next splitmix output, advancing the local copy of the seed each
    // time.
    for (std::uint64_t& s : s_)
        s = splitmix(seme);
}

// The name's hash is xored into the seed, so one seed yields a separate stream for each name.
Casuale::Casuale(std::uint64_t seme, const QString& nome) : Casuale(seme ^ impronta(nome)) {}

std::uint64_t Casuale::prossimo()
{
    const std::uint64_t risultato = ruota(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = ruota(s_[3], 45);
    return risultato;
}

int Casuale::intero(int minimo, int massimo)
{
    // The width is computed in 64 bits, so even the full int range (2^32 values) does not
    // overflow.
    const auto ampiezza = std::uint64_t(std::int64_t(massimo) - minimo + 1);
    // Multiplying the 64-bit draw by the width and keeping the high 64 bits gives a value in [0,
    // ampiezza) without a modulo; intero(1, 6) takes the top of draw*6, 0 to 5, then adds 1.
    const auto prodotto = static_cast<unsigned __int128>(prossimo()) * ampiezza;
    return minimo + int(std::uint64_t(prodotto >> 64));
}

// Keeps the top 53 bits and scales them by 2^-53, so the result is below 1.
double Casuale::reale() { return double(prossimo() >> 11) * 0x1.0p-53; }

double Casuale::reale(double minimo, double massimo) { return minimo + (massimo - minimo) * reale(); }

bool Casuale::probabilita(double p) { return reale() < p; }

int Casuale::pesato(std::span<const double> pesi)
{
    double totale = 0;
    for (double p : pesi)
        totale += p;
    // Walks the cumulative weights: with {0.8, 0.1, 0.1} and soglia 0.85, the first weight leaves
    // 0.05, which is below 0.1, so index 1.
    double soglia = reale() * totale;
    for (std::size_t i = 0; i < pesi.size(); ++i) {
        if (soglia < pesi[i])
            return int(i);
        soglia -= pesi[i];
    }
    // Rounding can leave soglia past every weight; then the last positive weight wins, never a
    // zero-weight index.
    for (std::size_t i = pesi.size(); i-- > 0;) {
        if (pesi[i] > 0)
            return int(i);
    }
    return 0;
}

std::uint64_t Casuale::impronta(const QString& testo)
{
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (QChar c : testo) {
        h ^= c.unicode();
        h *= 0x100000001B3ull;
    }
    return h;
}

}  // namespace DatiCampione
