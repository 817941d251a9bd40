#include "app/Globali.h"
#include "app/Main.h"
#include "app/MotoreWeb.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    preparaMotoreWeb();
    QApplication applicazione(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velin"));
    glb().cartellaProgramma = QCoreApplication::applicationDirPath();
    Main();
    return QApplication::exec();
}
