// Writes the schematic species photographs of the sample program folder into
// its Digimg folder: a fixed set, then a few for the first species of every
// genus of the sample checklist (Velin.mos), up to a limit, then every file
// of the figure list that is not there yet.
#include "Disegni.h"
#include "Fotografati.h"
#include "genus/FigureFoto.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int MassimoSpecie = 100;

QString argomento(const QStringList& argomenti, const char* nome)
{
    const int i = argomenti.indexOf(QLatin1String(nome));
    return i >= 0 && i + 1 < argomenti.size() ? argomenti[i + 1] : QString();
}

// The first species of each genus of the Italian fauna in the checklist.
QStringList specieDelCatalogo(const QString& database)
{
    QStringList specie;
    if (!QFile::exists(database))
        return specie;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("catalogo"));
        db.setDatabaseName(database);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("select genere, specie from dbEuropeo where zona='i' order by genere, specie"));
            QString ultimoGenere;
            while (q.next() && specie.size() < MassimoSpecie) {
                const QString genere = q.value(0).toString().trimmed();
                const QString epiteto = q.value(1).toString().trimmed();
                if (genere.isEmpty() || epiteto.isEmpty() || genere == ultimoGenere)
                    continue;
                ultimoGenere = genere;
                specie << genere + QLatin1Char(' ') + epiteto;
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("catalogo"));
    return specie;
}

// Files written by an earlier run are removed first, so a species that left
// the checklist leaves no photographs behind; other pictures of the folder stay.
void rimuoviPrecedenti(QDir& cartella, const QString& elenco)
{
    QFile file(elenco);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString nome = in.readLine();
        if (!nome.isEmpty())
            cartella.remove(nome);
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QString programma = argomento(app.arguments(), "--cartella");
    const QString elenco = argomento(app.arguments(), "--elenco");
    if (programma.isEmpty() || elenco.isEmpty()) {
        std::fprintf(stderr, "usage: velin_fotografie --cartella FOLDER --elenco FILE\n");
        return 2;
    }
    QDir cartella(programma);
    if (!cartella.mkpath(QStringLiteral("Digimg")) || !cartella.cd(QStringLiteral("Digimg"))) {
        std::fprintf(stderr, "cannot create %s/Digimg\n", qPrintable(programma));
        return 1;
    }
    rimuoviPrecedenti(cartella, elenco);

    QList<Fotografati::FileFoto> foto = Fotografati::fotoFisse();
    QSet<QString> giaPresenti;
    for (const Fotografati::FileFoto& f : std::as_const(foto))
        giaPresenti.insert(f.specie.toLower());
    for (const QString& specie : specieDelCatalogo(cartella.filePath(QStringLiteral("../Velin.mos")))) {
        if (!giaPresenti.contains(specie.toLower()))
            foto += Fotografati::fotoDellaSpecie(specie);
    }
    QSet<QString> fileScritti;
    for (const Fotografati::FileFoto& f : std::as_const(foto))
        fileScritti.insert(f.file);
    const QStringList figure = FigureFoto::tabella();
    if (figure.size() != FigureFoto::NumeroFigure) {
        std::fprintf(stderr, "the figure list holds %lld files instead of %d\n", static_cast<long long>(figure.size()),
                     FigureFoto::NumeroFigure);
        return 1;
    }
    for (const QString& file : figure) {
        if (!fileScritti.contains(file)) {
            fileScritti.insert(file);
            foto.append(Fotografati::fotoDelNome(file));
        }
    }

    QFile uscita(elenco);
    if (!uscita.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(elenco));
        return 1;
    }
    QTextStream out(&uscita);
    for (const Fotografati::FileFoto& f : std::as_const(foto)) {
        const QImage immagine = Disegni::disegnaFoto(f.specie, f.parte);
        if (!immagine.save(cartella.filePath(f.file), "JPG", 75)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(f.file));
            return 1;
        }
        out << f.file << '\n';
    }
    std::printf("%lld schematic species photographs in %s\n", static_cast<long long>(foto.size()),
                qPrintable(cartella.path()));
    return 0;
}
