#pragma once

#include <memory>
#include <string>
#include <vector>

class GDALDataset;
class OGRGeometry;

// One feature of the outlines with its polygons kept within -180..180
// degrees: a ring that crosses the date line is split at it, so that no
// polygon runs across the whole map.
struct Paese {
    std::string id;
    std::string nome;
    std::unique_ptr<OGRGeometry> geometria;
};

std::vector<Paese> leggiContorni(GDALDataset& sorgente, const char* strato);
