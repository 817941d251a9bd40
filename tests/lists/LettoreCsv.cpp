#include "LettoreCsv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

std::optional<QList<QStringList>> leggiCsvConPython(const QString& file)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        return std::nullopt;
    QProcess processo;
    processo.start(python, {QStringLiteral("-c"),
                            QStringLiteral("import csv, json, sys\n"
                                           "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                           "    print(json.dumps(list(csv.reader(f))))\n"),
                            file});
    if (!processo.waitForFinished(30000) || processo.exitCode() != 0)
        return QList<QStringList>{{QStringLiteral("python failed: ") + QString::fromUtf8(processo.readAllStandardError())}};
    QList<QStringList> righe;
    for (const QJsonValue& riga : QJsonDocument::fromJson(processo.readAllStandardOutput()).array()) {
        QStringList campi;
        for (const QJsonValue& campo : riga.toArray())
            campi << campo.toString();
        righe << campi;
    }
    return righe;
}
