#include "ScritturaDatabase.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

namespace {

int uso()
{
    std::fprintf(stderr, "usage: velin_dati_campione --cartella FOLDER [--generi N] [--record N]\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList argomenti = app.arguments();
    QString cartella;
    DatiCampione::Opzioni opzioni;
    for (qsizetype i = 1; i < argomenti.size(); i += 2) {
        if (i + 1 >= argomenti.size())
            return uso();
        const QString& nome = argomenti[i];
        const QString& valore = argomenti[i + 1];
        bool numero = true;
        if (nome == u"--cartella")
            cartella = valore;
        else if (nome == u"--generi")
            opzioni.numeroGeneri = valore.toInt(&numero);
        else if (nome == u"--record")
            opzioni.numeroRecord = valore.toInt(&numero);
        else
            return uso();
        if (!numero)
            return uso();
    }
    if (cartella.isEmpty())
        return uso();
    try {
        DatiCampione::scriviCartella(cartella, opzioni);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velin_dati_campione: %s\n", e.what());
        return 1;
    }
    return 0;
}
