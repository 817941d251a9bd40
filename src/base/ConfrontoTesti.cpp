#include "base/ConfrontoTesti.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QString>
#include <QVariant>

#include <sqlite3.h>

namespace ConfrontoTesti {
namespace {

QString testoSqlite(sqlite3_value* valore)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(valore)), sqlite3_value_bytes(valore));
}

// The length of the character starting at `i`: two code units for a surrogate pair.
qsizetype lunghezzaCarattere(QStringView testo, qsizetype i)
{
    return i + 1 < testo.size() && testo[i].isHighSurrogate() && testo[i + 1].isLowSurrogate() ? 2 : 1;
}

// Both texts already case-folded.
bool somigliaPiegati(QStringView testo, QStringView modello, QChar fuga)
{
    qsizetype t = 0;
    qsizetype m = 0;
    // Where the last "%" was met, to try it again over one more character.
    qsizetype dopoPercento = -1;
    qsizetype ripresa = 0;
    while (t < testo.size()) {
        if (m < modello.size()) {
            const QChar c = modello[m];
            if (c == QLatin1Char('%') && c != fuga) {
                dopoPercento = ++m;
                ripresa = t;
                continue;
            }
            if (c == QLatin1Char('_') && c != fuga) {
                t += lunghezzaCarattere(testo, t);
                ++m;
                continue;
            }
            qsizetype letterale = m;
            if (!fuga.isNull() && c == fuga && m + 1 < modello.size())
                letterale = m + 1;
            if (testo[t] == modello[letterale]) {
                ++t;
                m = letterale + 1;
                continue;
            }
        }
        if (dopoPercento < 0)
            return false;
        m = dopoPercento;
        ripresa += lunghezzaCarattere(testo, ripresa);
        t = ripresa;
    }
    while (m < modello.size() && modello[m] == QLatin1Char('%') && modello[m] != fuga)
        ++m;
    return m == modello.size();
}

int collazione(void*, int lunghezzaA, const void* a, int lunghezzaB, const void* b)
{
    return confronta(QString::fromUtf8(static_cast<const char*>(a), lunghezzaA),
                     QString::fromUtf8(static_cast<const char*>(b), lunghezzaB));
}

// like(pattern, text[, escape]), as SQLite calls it for "text LIKE pattern".
void funzioneLike(sqlite3_context* contesto, int argomenti, sqlite3_value** valori)
{
    for (int i = 0; i < argomenti; ++i) {
        if (sqlite3_value_type(valori[i]) == SQLITE_NULL) {
            sqlite3_result_null(contesto);
            return;
        }
    }
    QChar fuga;
    if (argomenti == 3) {
        const QString testoFuga = testoSqlite(valori[2]);
        if (testoFuga.size() != 1) {
            sqlite3_result_error(contesto, "ESCAPE expression must be a single character", -1);
            return;
        }
        fuga = testoFuga.at(0).toCaseFolded();
    }
    sqlite3_result_int(contesto, somiglia(testoSqlite(valori[1]), testoSqlite(valori[0]), fuga) ? 1 : 0);
}

}  // namespace

int confronta(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive); }

bool somiglia(QStringView testo, QStringView modello, QChar fuga)
{
    return somigliaPiegati(testo.toString().toCaseFolded(), modello.toString().toCaseFolded(), fuga.toCaseFolded());
}

void registra(const QSqlDatabase& db)
{
    const QVariant maniglia = db.driver()->handle();
    if (qstrcmp(maniglia.typeName(), "sqlite3*") != 0)
        return;
    sqlite3* connessione = *static_cast<sqlite3* const*>(maniglia.data());
    if (!connessione)
        return;
    sqlite3_create_collation(connessione, "NOCASE", SQLITE_UTF8, nullptr, collazione);
    for (int argomenti : {2, 3})
        sqlite3_create_function(connessione, "like", argomenti, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                funzioneLike, nullptr, nullptr);
}

}  // namespace ConfrontoTesti
