// Phenology and altitude chart of one genus on the large generated database
// (data generator: --generi 10000 --record 1000000), with one statement each
// against the statement per month or per class they replace. The folder of
// that database is given in VELIN_CARTELLA_GRANDE.
#include "base/AccessoDati.h"
#include "base/Connessioni.h"
#include "mapping/DisegnoQuote.h"
#include "mapping/Fenologia.h"
#include "mapping/QuoteAltitudinali.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

const QString TutteLeSpecie = QStringLiteral("all species");

struct Genere {
    QString nome;
    int record = 0;
};

struct Base {
    QString connessione;
    // Argument 0: the genus with the most records (the slowest chart);
    // 1: the median genus.
    std::vector<Genere> generi;
};

Base base;

const QString& genere(const benchmark::State& stato) { return base.generi[stato.range(0)].nome; }

void FenologiaUnaIstruzione(benchmark::State& stato)
{
    for (auto _ : stato)
        benchmark::DoNotOptimize(Fenologia::conteggiAnno(base.connessione, genere(stato), TutteLeSpecie, QString()));
}

void FenologiaDodiciIstruzioni(benchmark::State& stato)
{
    for (auto _ : stato)
        benchmark::DoNotOptimize(
            Fenologia::conteggiPerMese(base.connessione, genere(stato), TutteLeSpecie, QString()));
}

// Counted and drawn into the picture the window keeps.
void QuoteUnaIstruzione(benchmark::State& stato)
{
    QImage immagine(DisegnoQuote::Dimensione, QImage::Format_RGB32);
    for (auto _ : stato) {
        const auto conteggi = QuoteAltitudinali::conteggi(base.connessione, genere(stato), TutteLeSpecie);
        immagine.fill(Qt::white);
        QPainter pittore(&immagine);
        DisegnoQuote::disegna(pittore, conteggi);
    }
}

// The first way: 40 statements for the maximum, then 50 for the bars.
void QuotePerClasse(benchmark::State& stato)
{
    QImage immagine(DisegnoQuote::Dimensione, QImage::Format_RGB32);
    for (auto _ : stato) {
        int massimo = 0;
        for (int q = 100; q <= QuoteAltitudinali::QuotaMassimaScala; q += 100)
            AccessoDati::leggi(base.connessione, QuoteAltitudinali::istruzioneClasse(genere(stato), TutteLeSpecie, q),
                               [&](const Riga& r) { massimo = std::max(massimo, r.valore(QStringLiteral("numero")).toInt()); });
        benchmark::DoNotOptimize(massimo);
        const auto conteggi = QuoteAltitudinali::conteggiPerClasse(base.connessione, genere(stato), TutteLeSpecie);
        immagine.fill(Qt::white);
        QPainter pittore(&immagine);
        DisegnoQuote::disegna(pittore, conteggi);
    }
}

}  // namespace

BENCHMARK(FenologiaUnaIstruzione)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FenologiaDodiciIstruzioni)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(QuoteUnaIstruzione)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(QuotePerClasse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication applicazione(argc, argv);
    const QString cartella = qEnvironmentVariable("VELIN_CARTELLA_GRANDE");
    if (cartella.isEmpty()) {
        std::fprintf(stderr, "Set VELIN_CARTELLA_GRANDE to the folder of a database written by "
                             "velin_dati_campione --generi 10000 --record 1000000.\n");
        return 1;
    }
    base.connessione = Connessioni::stringaProduzione(cartella);
    try {
        std::vector<Genere> perNumero;
        AccessoDati::leggi(base.connessione,
                           QStringLiteral("SELECT genere, count(*) AS n FROM dbFaunistico WHERE genere<>'' "
                                          "GROUP BY genere ORDER BY count(*) DESC"),
                           [&](const Riga& r) {
                               perNumero.push_back({r.testo(QStringLiteral("genere")),
                                                    r.valore(QStringLiteral("n")).toInt()});
                           });
        if (perNumero.empty())
            throw ErroreDati(QStringLiteral("The database has no records."), cartella, ErroreDati::FileNonLeggibile);
        base.generi = {perNumero.front(), perNumero[perNumero.size() / 2]};
    } catch (const ErroreDati& errore) {
        std::fprintf(stderr, "%s\n", qPrintable(errore.messaggio()));
        return 1;
    }
    for (std::size_t i = 0; i < base.generi.size(); ++i)
        std::printf("Genus %zu: %s, %d records\n", i, qPrintable(base.generi[i].nome), base.generi[i].record);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
