// Reading the points posted to the web map page and writing the map page.
#include "mapping/PaginaMappa.h"
#include "mapping/PagineMappaWeb.h"
#include "mapping/PuntiRicevuti.h"
#include "mapping/PuntiWeb.h"

#include <QUrl>
#include <benchmark/benchmark.h>

namespace {

// Points spread over the West Palaearctic, with the digits a UTM conversion gives.
QString puntiDiProva(int quanti)
{
    QString punti;
    for (int i = 0; i < quanti; ++i)
        punti = PuntiWeb::aggiungi(punti, -10.123456789012 + (i % 500) * 0.0912345678901,
                                   35.987654321098 + (i / 500) * 1.0123456789012);
    return punti;
}

void BM_LetturaCarico(benchmark::State& stato)
{
    const QByteArray carico = PagineMappaWeb::caricoDaPunti(puntiDiProva(int(stato.range(0)))).toLatin1();
    for (auto _ : stato) {
        const PuntiRicevuti::Esito esito = PuntiRicevuti::leggiCarico(carico);
        benchmark::DoNotOptimize(esito.punti.data());
    }
    stato.SetBytesProcessed(stato.iterations() * carico.size());
}
BENCHMARK(BM_LetturaCarico)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_LetturaModulo(benchmark::State& stato)
{
    const QByteArray corpo =
        "txtArea=" + PagineMappaWeb::caricoDaPunti(puntiDiProva(int(stato.range(0)))).toLatin1().toPercentEncoding();
    for (auto _ : stato) {
        const PuntiRicevuti::Esito esito = PuntiRicevuti::leggiModulo(corpo);
        benchmark::DoNotOptimize(esito.punti.data());
    }
    stato.SetBytesProcessed(stato.iterations() * corpo.size());
}
BENCHMARK(BM_LetturaModulo)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PaginaMappa(benchmark::State& stato)
{
    const QByteArray carico = PagineMappaWeb::caricoDaPunti(puntiDiProva(int(stato.range(0)))).toLatin1();
    const QList<PuntiRicevuti::Punto> punti = PuntiRicevuti::leggiCarico(carico).punti;
    for (auto _ : stato)
        benchmark::DoNotOptimize(PaginaMappa::paginaMappa(punti).data());
}
BENCHMARK(BM_PaginaMappa)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
