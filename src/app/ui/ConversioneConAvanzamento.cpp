#include "app/ui/ConversioneConAvanzamento.h"

#include "base/FileDelMotore.h"
#include "base/jet/CacheJet.h"

#include <QApplication>
#include <QFileInfo>
#include <QProgressDialog>

#include <memory>

namespace {

// Larger files show the dialog at once; smaller ones only if they take a while.
constexpr qint64 FileGrande = qint64(1) << 20;
constexpr int Passi = 1000;

QString convertiConAvanzamento(const QString& fileAccess)
{
    std::unique_ptr<QProgressDialog> dialogo;
    return CacheJet::copiaDi(fileAccess, [&](qint64 fatte, qint64 totale) {
        if (!dialogo) {
            const QFileInfo info(fileAccess);
            dialogo = std::make_unique<QProgressDialog>(
                QStringLiteral("Converting the Access database \"%1\" for this program.\n"
                               "This happens once, and again only when the file changes.")
                    .arg(info.fileName()),
                QString(), 0, Passi, QApplication::activeWindow());
            dialogo->setObjectName(QStringLiteral("dlgConversioneAccess"));
            dialogo->setWindowTitle(QStringLiteral("Velin"));
            dialogo->setWindowModality(Qt::ApplicationModal);
            dialogo->setCancelButton(nullptr);
            dialogo->setAutoClose(false);
            dialogo->setMinimumDuration(info.size() >= FileGrande ? 0 : 500);
        }
        dialogo->setValue(totale > 0 ? int(fatte * Passi / totale) : Passi);
    });
}

}  // namespace

void registraConversioneAccess() { FileDelMotore::impostaConvertitore(convertiConAvanzamento); }
