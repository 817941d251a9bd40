// The map converts every plotted record: both projections over a million
// positions spread over Europe, reported per conversion.
#include "mapping/modLL_UTM.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr int NumeroPosizioni = 1'000'000;

struct Posizione {
    double latitudine, longitudine;
    modLL_UTM::PosizioneUtm utm;
};

const std::vector<Posizione>& posizioniEuropee()
{
    static const std::vector<Posizione> posizioni = [] {
        std::mt19937 generatore(20261213);
        std::uniform_real_distribution<double> lat(35.0, 71.0), lng(-10.0, 40.0);
        std::vector<Posizione> v;
        v.reserve(NumeroPosizioni);
        for (int i = 0; i < NumeroPosizioni; ++i) {
            Posizione p{lat(generatore), lng(generatore), {}};
            p.utm = modLL_UTM::CalcolaUTM(modLL_UTM::WGS84, p.latitudine, p.longitudine);
            v.push_back(std::move(p));
        }
        return v;
    }();
    return posizioni;
}

void CalcolaUTM(benchmark::State& stato)
{
    const auto& posizioni = posizioniEuropee();
    for (auto _ : stato)
        for (const Posizione& p : posizioni)
            benchmark::DoNotOptimize(modLL_UTM::CalcolaUTM(modLL_UTM::WGS84, p.latitudine, p.longitudine));
    stato.SetItemsProcessed(stato.iterations() * NumeroPosizioni);
}

// Zone text parsed and checked on every call, as the map passes it.
void CalcolaLatLong(benchmark::State& stato)
{
    const auto& posizioni = posizioniEuropee();
    for (auto _ : stato)
        for (const Posizione& p : posizioni)
            benchmark::DoNotOptimize(modLL_UTM::CalcolaLatLong(modLL_UTM::WGS84, p.utm.nord, p.utm.est, p.utm.zona));
    stato.SetItemsProcessed(stato.iterations() * NumeroPosizioni);
}

}  // namespace

BENCHMARK(CalcolaUTM)->Unit(benchmark::kMillisecond);
BENCHMARK(CalcolaLatLong)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
