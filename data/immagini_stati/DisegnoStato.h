#pragma once

#include <QImage>

// A schematic drawing of one state of the key: the body part of its section,
// with the feature of its character marked and varied by the state's letter.
// Picture 1 is the overview, the others closer or other views.
namespace DisegnoStato {

inline constexpr int Larghezza = 640;
inline constexpr int Altezza = 480;

// How many pictures the state gets: none for about one state in six outside
// the wing, so the viewer's "no picture" case shows too; otherwise one to three.
int numeroFoto(int stato);

QImage disegna(int stato, int numero, int totale);

}  // namespace DisegnoStato
