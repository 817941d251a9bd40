#include "DomandeCampione.h"

#include "base/AccessoDati.h"
#include "base/Connessioni.h"
#include "base/TestoSql.h"
#include "wizard/FileWizard.h"
#include "wizard/SchemaWizard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <exception>

namespace {

int uso()
{
    std::fprintf(stderr, "usage: velin_wizard_campione --cartella FOLDER --elenco FILE\n");
    return 2;
}

QString q(const QString& testo) { return QStringLiteral("'") + TestoSql::valore(testo) + QStringLiteral("'"); }

// One genus: its questions and, for every European species of the sample
// checklist, the letters of each question.
QString scriviGenere(const QString& cartella, const QString& genere)
{
    const QStringList specie = [&] {
        QStringList elenco;
        AccessoDati::leggi(Connessioni::stringaTestFissa(cartella),
                           QStringLiteral("select specie from dbEuropeo where genere=") + q(genere)
                               + QStringLiteral(" order by specie"),
                           [&](const Riga& r) { elenco << r.testo(QStringLiteral("specie")); });
        return elenco;
    }();
    if (specie.size() <= 4)
        throw std::runtime_error(QStringLiteral("the sample checklist has only %1 species of %2")
                                     .arg(specie.size())
                                     .arg(genere)
                                     .toStdString());

    const QString percorso = FileWizard::percorso(cartella, FileWizard::nomeFile(genere));
    QFile::remove(percorso);
    SchemaWizard::creaFileUsabile(percorso);

    QStringList istruzioni;
    const auto domande = WizardCampione::domande(genere);
    for (size_t n = 0; n < domande.size(); ++n) {
        const QString id = QStringLiteral("D%1").arg(n + 1);
        const WizardCampione::Domanda& d = domande[n];
        istruzioni << QStringLiteral("insert into tblDomandona (IDDomandona, TestoDomandona) values (%1, %2)")
                          .arg(q(id), q(d.testo));
        QStringList valori{q(id)};
        for (int i = 0; i < 8; ++i)
            valori << q(i < d.risposte.size() ? d.risposte.at(i) : QString());
        istruzioni << QStringLiteral("insert into tblDomandine values (%1)").arg(valori.join(QStringLiteral(", ")));
        for (const QString& s : specie)
            istruzioni << QStringLiteral("insert into tblTest (IDDomandona, Genere, Specie, [Check]) values (%1, %2, %3, %4)")
                              .arg(q(id), q(genere), q(s),
                                   q(WizardCampione::lettere(genere, s, int(n + 1), int(d.risposte.size()))));
    }
    AccessoDati::eseguiInTransazione(FileWizard::stringaConnessione(percorso), istruzioni);
    return percorso;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList argomenti = app.arguments();
    QString cartella;
    QString elenco;
    for (qsizetype i = 1; i + 1 < argomenti.size(); i += 2) {
        if (argomenti[i] == u"--cartella")
            cartella = argomenti[i + 1];
        else if (argomenti[i] == u"--elenco")
            elenco = argomenti[i + 1];
        else
            return uso();
    }
    if (cartella.isEmpty() || elenco.isEmpty())
        return uso();
    try {
        QStringList scritti;
        for (const QString& genere : WizardCampione::generi())
            scritti << scriviGenere(cartella, genere);
        QFile file(elenco);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            throw std::runtime_error("the list of written files cannot be saved");
        QTextStream(&file) << scritti.join(QLatin1Char('\n')) << '\n';
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velin_wizard_campione: %s\n", e.what());
        return 1;
    }
    return 0;
}
