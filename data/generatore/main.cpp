#include "app/SchemaDati.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace {

bool scriviDatabase(const QString& file)
{
    QFile::remove(file);
    bool riuscito = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), file);
        db.setDatabaseName(file);
        if (!db.open())
            return false;
        QSqlQuery q(db);
        for (const QString& istruzione : SchemaDati::istruzioniCreazione()) {
            if (!q.exec(istruzione)) {
                std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
                riuscito = false;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(file);
    return riuscito;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList argomenti = app.arguments();
    const int i = argomenti.indexOf(QStringLiteral("--cartella"));
    if (i < 0 || i + 1 >= argomenti.size()) {
        std::fprintf(stderr, "usage: velin_dati_campione --cartella FOLDER\n");
        return 2;
    }
    const QString cartella = argomenti[i + 1];
    for (const char* nome : {"Velin.mos", "Velin.mdb"}) {
        if (!scriviDatabase(cartella + QLatin1Char('/') + QLatin1String(nome)))
            return 1;
    }
    return 0;
}
