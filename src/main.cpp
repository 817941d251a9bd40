#include "base/Globali.h"
#include "base/Impostazioni.h"
#include "app/ui/Main.h"
#include "app/MotoreWeb.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    preparaMotoreWeb();
    QApplication applicazione(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velin"));
    glb().cartellaProgramma = QCoreApplication::applicationDirPath();
    if (QCoreApplication::arguments().contains(QStringLiteral("--all-features")))
        Impostazioni::attivaTutteLeFunzioni();
    Main();
    return QApplication::exec();
}
