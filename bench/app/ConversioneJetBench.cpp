// Converting an Access file, and opening it again once its copy is in the
// cache, beside opening an SQLite file directly with the same query.
#include "base/AccessoDati.h"
#include "base/Connessioni.h"
#include "base/FileDelMotore.h"
#include "base/jet/CacheJet.h"
#include "base/jet/ConversioneJet.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString nwind = QStringLiteral(VELIN_FIXTURES "/jet/nwind.mdb");
const QString query = QStringLiteral("select count(*) as n from [Order Details] where Quantity >= 40");

bool senzaFile(benchmark::State& stato)
{
    if (QFileInfo(nwind).isFile())
        return false;
    stato.SkipWithError("the shared Access test files are absent");
    return true;
}

void leggiConteggio(const QString& stringaConnessione)
{
    int n = 0;
    AccessoDati::leggi(stringaConnessione, query, [&](const Riga& r) { n = r.valore(QStringLiteral("n")).toInt(); });
    benchmark::DoNotOptimize(n);
}

void BM_ConversioneNwind(benchmark::State& stato)
{
    if (senzaFile(stato))
        return;
    QTemporaryDir dir;
    const QString copia = dir.filePath(QStringLiteral("nwind.sqlite"));
    for (auto _ : stato)
        ConversioneJet::converti(nwind, copia);
}
BENCHMARK(BM_ConversioneNwind)->Unit(benchmark::kMillisecond);

// The production file is nwind.mdb; its copy is made before timing starts.
void BM_SecondaAperturaDallaCache(benchmark::State& stato)
{
    if (senzaFile(stato))
        return;
    QTemporaryDir cache;
    QTemporaryDir programma;
    CacheJet::impostaCartella(cache.path());
    FileDelMotore::impostaConvertitore([](const QString& file) { return CacheJet::copiaDi(file); });
    QFile::copy(nwind, programma.filePath(QStringLiteral("Velin.mos")));
    const QString stringa = Connessioni::stringaProduzione(programma.path());
    leggiConteggio(stringa);
    for (auto _ : stato)
        leggiConteggio(stringa);
    FileDelMotore::impostaConvertitore({});
    CacheJet::impostaCartella(QString());
}
BENCHMARK(BM_SecondaAperturaDallaCache)->Unit(benchmark::kMicrosecond);

// The same converted tables as an SQLite Velin.mos: the cost the cache must match.
void BM_AperturaSqlite(benchmark::State& stato)
{
    if (senzaFile(stato))
        return;
    QTemporaryDir programma;
    ConversioneJet::converti(nwind, programma.filePath(QStringLiteral("Velin.mos")));
    const QString stringa = Connessioni::stringaProduzione(programma.path());
    for (auto _ : stato)
        leggiConteggio(stringa);
}
BENCHMARK(BM_AperturaSqlite)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication applicazione(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
