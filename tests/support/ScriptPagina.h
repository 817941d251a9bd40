#pragma once

#include <QEventLoop>
#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>

// Waiting on a web view in tests and benchmarks: the engine answers later,
// in the event loop.
namespace ScriptPagina {

inline constexpr int AttesaMassimaMs = 60000;

// Waits for the page being loaded; true when it loaded well.
inline bool attendiCaricamento(QWebEngineView* vista)
{
    bool riuscito = false;
    QEventLoop ciclo;
    QTimer::singleShot(AttesaMassimaMs, &ciclo, &QEventLoop::quit);
    QObject::connect(vista, &QWebEngineView::loadFinished, &ciclo, [&](bool ok) {
        riuscito = ok;
        ciclo.quit();
    });
    ciclo.exec();
    return riuscito;
}

// The value the script gives in the page; invalid when it does not answer in time.
inline QVariant eseguiScript(QWebEngineView* vista, const QString& script)
{
    QVariant risultato;
    QEventLoop ciclo;
    QTimer::singleShot(AttesaMassimaMs, &ciclo, &QEventLoop::quit);
    vista->page()->runJavaScript(script, [&](const QVariant& valore) {
        risultato = valore;
        ciclo.quit();
    });
    ciclo.exec();
    return risultato;
}

}  // namespace ScriptPagina
