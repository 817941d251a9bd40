#include "app/MotoreWeb.h"

#include <QByteArray>
#include <QCoreApplication>

#include <unistd.h>

namespace {

void aggiungiOpzioneChromium(const QByteArray& opzione)
{
    QByteArray opzioni = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (opzioni.split(' ').contains(opzione))
        return;
    if (!opzioni.isEmpty())
        opzioni += ' ';
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", opzioni + opzione);
}

}  // namespace

void preparaMotoreWeb()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const bool amministratore = ::geteuid() == 0;
    if (amministratore) {
        if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        aggiungiOpzioneChromium("--no-sandbox");
    }
    if (amministratore || qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        aggiungiOpzioneChromium("--disable-gpu");
}
