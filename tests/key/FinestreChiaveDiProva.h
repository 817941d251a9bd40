#pragma once

#include "GeneriDiProva.h"
#include "support/ProgrammaDiProva.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

class QAbstractButton;
class frmClassicView;
class frmMonitor;

// The key windows over the small genus table; every window of the key is
// closed again after each test.
class FinestreChiave : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    frmMonitor* monitor() const;
    frmClassicView* vista() const;
    QStringList lista() const;
    QString rigaConteggio() const;

    void clic(const QString& pulsante) const;  // a button of the monitor
    void spunta(int stato) const;              // a left click on the state's box

    ProgrammaDiProva programma;
};

// Runs `azione` and closes the message box it opens, returning its text
// (empty when none opened).
QString testoDelMessaggio(const std::function<void()>& azione);
