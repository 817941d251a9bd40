#pragma once

#include <QString>
#include <QUrl>

// What the browser window loads for a text given as an address or as a local
// file path. Web addresses written with backslashes ("http:\\host\page.htm")
// are read the way a browser reads them, with forward slashes.
QUrl indirizzoDaNavigare(const QString& indirizzoOFile);

// The terminology page of the program folder.
QString paginaTerminologia(const QString& cartellaProgramma);
