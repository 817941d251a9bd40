#pragma once

#include <QString>
#include <QStringList>

// The recorded hosts of one parasitoid species, table `tblOspiti`.
namespace ElencoOspiti {

QString sql(const QString& genere, const QString& specie);
QString voce(const QString& famiglia, const QString& ospite, const QString& riferimento);
QString titolo(const QString& genere, const QString& specie);

// The host rows of the species as the host lists show them, ordered by family.
// Throws ErroreDati when the database cannot be read.
QStringList leggi(const QString& stringaConnessione, const QString& genere, const QString& specie);

}  // namespace ElencoOspiti
