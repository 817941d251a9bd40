#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Reads a CSV file with Python's csv module, a reader that owes nothing to
// ours; none when Python is not installed.
std::optional<QList<QStringList>> leggiCsvConPython(const QString& file);
