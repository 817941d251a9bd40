#include "DisegnoStato.h"

#include "key/Catalogo.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList argomenti = app.arguments();
    const int i = argomenti.indexOf(QStringLiteral("--cartella"));
    if (i < 0 || i + 1 >= argomenti.size()) {
        std::fprintf(stderr, "usage: velin_immagini_stati --cartella DIGIMG_FOLDER\n");
        return 2;
    }
    const QDir cartella(argomenti[i + 1]);
    if (!QDir().mkpath(cartella.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(cartella.path()));
        return 1;
    }
    for (int stato = 1; stato <= Catalogo::NumeroStati; ++stato) {
        const int totale = DisegnoStato::numeroFoto(stato);
        for (int n = 1; n <= totale; ++n) {
            const QString file = cartella.filePath(Catalogo::codiceStato(stato) + QString::number(n) + ".jpg");
            if (!DisegnoStato::disegna(stato, n, totale).save(file, "JPG", 80)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
    }
    return 0;
}
