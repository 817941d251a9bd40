#include "base/Collegamenti.h"

#include <QDir>
#include <QFileInfo>

namespace Collegamenti {
namespace {

AperturaChiaveWizard& chiaveWizard()
{
    static AperturaChiaveWizard apertura;
    return apertura;
}

AperturaCorologia& corologia()
{
    static AperturaCorologia apertura;
    return apertura;
}

AperturaMappa& mappa()
{
    static AperturaMappa apertura;
    return apertura;
}

// The entry of `cartella` named `nome` without regard to case.
QString voceSenzaMaiuscole(const QDir& cartella, const QString& nome)
{
    const QStringList voci = cartella.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString& voce : voci) {
        if (voce.compare(nome, Qt::CaseInsensitive) == 0)
            return voce;
    }
    return {};
}

}  // namespace

void impostaChiaveWizard(AperturaChiaveWizard apertura) { chiaveWizard() = std::move(apertura); }
void impostaCorologia(AperturaCorologia apertura) { corologia() = std::move(apertura); }
void impostaMappa(AperturaMappa apertura) { mappa() = std::move(apertura); }

void apriChiaveWizard()
{
    if (chiaveWizard())
        chiaveWizard()();
}

void apriCorologia(const QString& genere, const QString& specie, bool eseguiRicerca)
{
    if (corologia())
        corologia()(genere, specie, eseguiRicerca);
}

void apriMappa()
{
    if (mappa())
        mappa()();
}

QString fileChiaveWizard(const QString& cartellaProgramma, const QString& genere)
{
    const QDir programma(cartellaProgramma);
    const QString wizard = voceSenzaMaiuscole(programma, QStringLiteral("wizarddb"));
    if (wizard.isEmpty())
        return {};
    const QDir cartella(programma.filePath(wizard));
    const QString file = voceSenzaMaiuscole(cartella, QStringLiteral("wizarddbvelin_") + genere + QStringLiteral(".mdb"));
    if (file.isEmpty() || !QFileInfo(cartella.filePath(file)).isFile())
        return {};
    return cartella.filePath(file);
}

}  // namespace Collegamenti
