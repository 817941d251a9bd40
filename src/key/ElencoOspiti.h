#pragma once

#include <QString>

// The recorded hosts of one parasitoid species, table `tblOspiti`.
namespace ElencoOspiti {

QString sql(const QString& genere, const QString& specie);
QString voce(const QString& famiglia, const QString& ospite, const QString& riferimento);
QString titolo(const QString& genere, const QString& specie);

}  // namespace ElencoOspiti
