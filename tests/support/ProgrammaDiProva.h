#pragma once

#include <QStringList>
#include <QTemporaryDir>

// A throw-away program folder: the globals point at it, and it holds the
// databases a test writes into it.
class ProgrammaDiProva {
public:
    ProgrammaDiProva();
    ~ProgrammaDiProva();

    QString cartella() const { return cartella_.path(); }
    QString percorso(const QString& relativo) const;

    // Creates `nome` (e.g. "Velin.mos") with every table of the main database,
    // then runs `istruzioni` on it.
    void creaDatabase(const QString& nome, const QStringList& istruzioni = {});
    // Runs statements on an existing database of the folder.
    void esegui(const QString& nome, const QStringList& istruzioni);
    // Writes the production and test files and selects the production source.
    void preparaDatiPredefiniti(const QStringList& istruzioni = {});

    // Settings file and registry roots of the whole test program, in a temporary folder.
    static void isolaImpostazioni();

private:
    QTemporaryDir cartella_;
    QString cartellaPrecedente_;
};
