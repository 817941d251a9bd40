#pragma once

#include <QSet>
#include <QString>

// Pictures of a state are found by name only: picture folder, the state's
// four-character code, the picture number 1..9 and ".jpg" ("027a3.jpg").
namespace FotoStati {

inline constexpr int NumeroMassimo = 9;

QString nomeFile(const QString& cartellaImmagini, const QString& codiceStato, int numero);

// The codes of the states whose first picture is in the folder; none when the
// folder is missing.
QSet<QString> codiciConFoto(const QString& cartellaImmagini);

}  // namespace FotoStati

// The viewer is laid out in units of about ten twips (10.00395 across,
// 10.00648 down); the picture stands at 48,48, 1332.974 x 999.852 units.
namespace FotoStati {

inline constexpr double TwipPerUnitaOrizzontale = 10.00395;
inline constexpr double TwipPerUnitaVerticale = 10.00648;
inline constexpr int SinistraImmagine = 48;
inline constexpr int AltoImmagine = 48;
inline constexpr double LarghezzaImmagine = 1332.974;
inline constexpr double AltezzaImmagine = 999.852;
// How far one move button shifts the picture.
inline constexpr int Passo = 100;

int pxOrizzontale(double unita);
int pxVerticale(double unita);

}  // namespace FotoStati
