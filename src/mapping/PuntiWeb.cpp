#include "mapping/PuntiWeb.h"

namespace PuntiWeb {
namespace {

// Plain decimal text with a point, up to 15 significant digits, as a 64-bit
// number prints: 9 stays "9".
QString decimale(double v) { return QString::number(v, 'g', 15); }

}  // namespace

QString punto(double longitudine, double latitudine)
{
    return QLatin1Char('\'') + decimale(latitudine) + QStringLiteral("','") + decimale(longitudine)
           + QStringLiteral("',");
}

QString aggiungi(const QString& elenco, double longitudine, double latitudine)
{
    return punto(longitudine, latitudine) + elenco;
}

}  // namespace PuntiWeb
