#include "records/SchemaDati.h"

#include "key/Catalogo.h"

namespace SchemaDati {
namespace {

QString testo(const QString& nome) { return nome + QStringLiteral(" TEXT COLLATE NOCASE"); }

QString tabellaGeneri()
{
    QStringList colonne{testo("genere"), testo("subfam"), testo("ospiti")};
    for (const Catalogo::Carattere& c : Catalogo::caratteri())
        colonne << testo(QStringLiteral("[%1]").arg(QLatin1String(c.colonna)));
    for (const char* nome : {"n", "notiz", "anzahl", "distri", "Refer", "lenmin", "lenmax"})
        colonne << testo(QLatin1String(nome));
    return QStringLiteral("CREATE TABLE test (%1)").arg(colonne.join(QStringLiteral(", ")));
}

}  // namespace

QStringList istruzioniCreazione()
{
    return {
        tabellaGeneri(),
        QStringLiteral(
            "CREATE TABLE dbFaunistico (id INTEGER PRIMARY KEY, genere TEXT COLLATE NOCASE, "
            "specie TEXT COLLATE NOCASE, nazione TEXT COLLATE NOCASE, regione TEXT COLLATE NOCASE, "
            "provincia TEXT COLLATE NOCASE, [località] TEXT COLLATE NOCASE, "
            "[loc informale] TEXT COLLATE NOCASE, da_gg TEXT COLLATE NOCASE, da_mm TEXT COLLATE NOCASE, "
            "da_aaaa TEXT COLLATE NOCASE, a_gg TEXT COLLATE NOCASE, a_mm TEXT COLLATE NOCASE, "
            "a_aaaa TEXT COLLATE NOCASE, day INTEGER, mese INTEGER, month, year INTEGER, "
            "[quota m] INTEGER, [aquota m] INTEGER, raccoglitore TEXT COLLATE NOCASE, "
            "come TEXT COLLATE NOCASE, collezione TEXT COLLATE NOCASE, pianta TEXT COLLATE NOCASE, "
            "ospiti TEXT COLLATE NOCASE, [Rif Bibl] TEXT COLLATE NOCASE, Autore TEXT COLLATE NOCASE, "
            "Anno INTEGER, osservaz TEXT COLLATE NOCASE, UTM_E NUMERIC, UTM_N NUMERIC, "
            "fuso TEXT COLLATE NOCASE)"),
        QStringLiteral("CREATE INDEX idxFaunisticoTaxon ON dbFaunistico (genere, specie)"),
        QStringLiteral("CREATE TABLE tblDinamica (mese INTEGER, quantita NUMERIC)"),
        QStringLiteral(
            "CREATE TABLE dbEuropeo (genere TEXT COLLATE NOCASE, specie TEXT COLLATE NOCASE, "
            "autore TEXT COLLATE NOCASE, anno TEXT COLLATE NOCASE, Parentesi TEXT COLLATE NOCASE, "
            "sottofamiglia TEXT COLLATE NOCASE, zona TEXT COLLATE NOCASE)"),
        QStringLiteral("CREATE INDEX idxEuropeoGenere ON dbEuropeo (genere)"),
        QStringLiteral("CREATE TABLE tblBiblio (nome TEXT COLLATE NOCASE, descrizione TEXT COLLATE NOCASE)"),
        QStringLiteral(
            "CREATE TABLE tblOspiti (genere TEXT COLLATE NOCASE, specie TEXT COLLATE NOCASE, "
            "Famiglia TEXT COLLATE NOCASE, Ospite TEXT COLLATE NOCASE, RifBibl TEXT COLLATE NOCASE)"),
        QStringLiteral(
            "CREATE TABLE tblAutoriTest (autore TEXT COLLATE NOCASE, genere TEXT COLLATE NOCASE, "
            "anno TEXT COLLATE NOCASE)"),
    };
}

}  // namespace SchemaDati
