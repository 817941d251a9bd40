#include "base/ErroreDati.h"

ErroreDati::ErroreDati(const QString& messaggio, const QString& file, Numero numero)
    : std::runtime_error(messaggio.toStdString()), messaggio_(messaggio), file_(file), numero_(numero)
{
}
