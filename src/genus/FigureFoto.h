#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The photographs that printed and on-screen texts cite by figure number: a
// fixed list of file names of the picture folder, figures 1 to 673, delivered
// with the photographs as the resource ":/genus/figure.txt".
namespace FigureFoto {

inline constexpr int NumeroFigure = 673;

// The file names, figure 1 first; empty when the list cannot be read.
QStringList tabella();
// Reads a list of "number<TAB>file name" lines; lines starting with "#" are comments.
// Throws std::runtime_error naming the line when the numbers do not run 1, 2, 3, ...
QStringList leggiTabella(const QString& testo);

// The file of figure `numero`; nothing outside 1..673.
std::optional<QString> fileDellaFigura(int numero);

// The whole number typed in a figure box (blanks around it allowed); nothing for other text.
std::optional<int> numeroFigura(const QString& testo);

}  // namespace FigureFoto
