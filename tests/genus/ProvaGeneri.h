#pragma once

#include "support/ProgrammaDiProva.h"

#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

class QListWidget;
class QWidget;

// Answers with OK every message box that opens while it lives, keeping the texts.
class RispostaMessaggi {
public:
    RispostaMessaggi();
    ~RispostaMessaggi();
    QStringList testi;

private:
    std::unique_ptr<QTimer> timer_;
};

// A program folder with a few genera, species, references, hosts and three
// photographs of Acemya acuticornis; the genus windows are closed after each test.
class ProvaGeneri : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a small picture into Digimg, of a colour of its own.
    void scriviFoto(const QString& nome, const QColor& colore);

    // A user's click on the row of `lista` whose text begins with `inizio`.
    static void clicSullaRiga(QListWidget* lista, const QString& inizio);
    static void clic(QWidget* controllo);

    // Top-level windows named `nome` that are open now.
    static QList<QWidget*> finestre(const QString& nome);

    ProgrammaDiProva programma;
};
