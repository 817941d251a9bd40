#include "WizardDiProva.h"

#include "base/TestoSql.h"
#include "wizard/SchemaWizard.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

namespace {

QString q(const QString& testo) { return QStringLiteral("'") + TestoSql::valore(testo) + QStringLiteral("'"); }

void esegui(const QString& percorso, const QStringList& istruzioni)
{
    const QString nome = QStringLiteral("wizard-di-prova");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(percorso);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        for (const QString& istruzione : istruzioni)
            EXPECT_TRUE(query.exec(istruzione)) << istruzione.toStdString() << ": "
                                                << query.lastError().text().toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);
}

}  // namespace

QString creaWizardDiProva(const ProgrammaDiProva& programma, const QString& nome,
                          const std::vector<DomandaDiProva>& domande, const std::vector<RigaDiProva>& righe,
                          const QString& genere)
{
    const QString percorso = programma.percorso(QStringLiteral("WizardDB/") + nome);
    SchemaWizard::creaFileUsabile(percorso);
    QStringList istruzioni;
    for (const DomandaDiProva& d : domande) {
        istruzioni << QStringLiteral("insert into tblDomandona values (%1, %2)").arg(q(d.id), q(d.testo));
        QStringList valori{q(d.id)};
        for (int i = 0; i < 8; ++i)
            valori << (i < d.risposte.size() ? q(d.risposte.at(i)) : QStringLiteral("NULL"));
        istruzioni << QStringLiteral("insert into tblDomandine values (%1)").arg(valori.join(QStringLiteral(", ")));
    }
    for (const RigaDiProva& r : righe)
        istruzioni << QStringLiteral("insert into tblTest values (%1, %2, %3, %4)")
                          .arg(q(r.id), q(genere), q(r.specie), q(r.check));
    esegui(percorso, istruzioni);
    return percorso;
}

QStringList righeTabella(const QString& percorso, const QString& sql)
{
    QStringList righe;
    const QString nome = QStringLiteral("wizard-lettura");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(percorso);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        while (query.next()) {
            QStringList valori;
            for (int i = 0; i < query.record().count(); ++i)
                valori << query.value(i).toString();
            righe << valori.join(QLatin1Char('|'));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);
    return righe;
}
