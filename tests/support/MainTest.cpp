#include "support/ProgrammaDiProva.h"

#ifdef VELIN_TEST_FINESTRE
#include "app/ui/CollegamentiFinestre.h"
#include "app/ui/ConversioneConAvanzamento.h"

#include <QApplication>
using Applicazione = QApplication;
#else
#include <QGuiApplication>
using Applicazione = QGuiApplication;
#endif
#include <gtest/gtest.h>

// Every test program runs with an application object (headless under the
// offscreen platform) and with settings and registry kept in a folder of its own.
// Tests of logic get a QGuiApplication, tests of windows a QApplication and the
// program's links between windows.
int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    Applicazione applicazione(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ProgrammaDiProva::isolaImpostazioni();
#ifdef VELIN_TEST_FINESTRE
    // Windows are wired to each other as the program wires them at start-up,
    // and read Access files through their converted copy.
    registraCollegamenti();
    registraConversioneAccess();
#endif
    return RUN_ALL_TESTS();
}
