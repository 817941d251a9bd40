#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <optional>
#include <span>

class QPainter;
class QSizeF;

// The province map of the chorology window: a 250 x 317 pixel picture of Italy
// with a red disc on every province where a taxon was recorded, sized by the
// number of records.
namespace CartinaProvince {

inline constexpr int Larghezza = 250;
inline constexpr int Altezza = 317;

struct Provincia {
    const char* codice;  // the plate code
    int x;
    int y;
};

// The 104 positions in pixels of the picture, in lookup order ("BG" twice,
// "FE" and "RN" at the same place).
std::span<const Provincia> posizioni();

// The position of a province code (trimmed, any case; the last matching entry counts);
// nothing for a code the map does not know.
std::optional<QPoint> posizione(const QString& codice);

// 2 pixels for 1 to 9 records, 4 for 10 to 99, 6 for 100 or more; 0 for none.
int raggio(int quantita);

struct Conteggio {
    QString provincia;
    int quantita = 0;
};

struct Disco {
    QPoint centro;
    int raggio = 0;
};

// The discs of the counts per province; codes the map does not know and
// provinces without records are left out.
QList<Disco> dischi(const QList<Conteggio>& conteggi);

// Paints the discs filled red on a picture of `dimensione`, positions and radii
// scaled from the 250 x 317 picture.
void disegnaDischi(QPainter& pittore, const QList<Disco>& dischi, const QSizeF& dimensione);

}  // namespace CartinaProvince
