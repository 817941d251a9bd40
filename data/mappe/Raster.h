#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Paese;

// A north-up grid of the globe in degrees, one byte a cell, and what the map
// layers are painted from.
struct Griglia {
    double ovest, nord, passo;  // degrees
    int larghezza, altezza;
    std::vector<std::uint8_t> celle;

    std::uint8_t& at(int x, int y) { return celle[std::size_t(y) * std::size_t(larghezza) + std::size_t(x)]; }
    std::uint8_t at(int x, int y) const { return celle[std::size_t(y) * std::size_t(larghezza) + std::size_t(x)]; }
};

using Colore = std::array<std::uint8_t, 3>;

// Burns every polygon into a new grid: each country gets its value from
// `valore(index of the country)`, the sea stays 0.
Griglia rasterizza(const std::vector<Paese>& paesi, double ovest, double nord, double passo, int larghezza,
                   int altezza, std::uint8_t (*valore)(int indice));

// Writes a three-band GeoTIFF of the grid's extent, each cell's colour given
// by `colori[valore]`.
void scriviGeoTiff(const std::string& file, int larghezza, int altezza, double ovest, double nord, double passo,
                   const std::vector<Colore>& rgb);
