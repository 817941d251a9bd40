#include "support/ProgrammaDiProva.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test program runs with a QApplication (headless under the offscreen
// platform) and with settings and registry kept in a folder of its own.
int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication applicazione(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ProgrammaDiProva::isolaImpostazioni();
    return RUN_ALL_TESTS();
}
