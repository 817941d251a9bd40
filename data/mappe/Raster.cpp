#include "Raster.h"

#include "Contorni.h"

#include <gdal_alg.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <memory>
#include <stdexcept>

Griglia rasterizza(const std::vector<Paese>& paesi, double ovest, double nord, double passo, int larghezza,
                   int altezza, std::uint8_t (*valore)(int indice))
{
    GDALDriver* memoria = GetGDALDriverManager()->GetDriverByName("MEM");
    std::unique_ptr<GDALDataset> griglia(memoria->Create("", larghezza, altezza, 1, GDT_Byte, nullptr));
    double gt[6] = {ovest, passo, 0, nord, 0, -passo};
    griglia->SetGeoTransform(gt);

    std::vector<OGRGeometryH> maniglie;
    std::vector<double> valori;
    for (std::size_t i = 0; i < paesi.size(); ++i) {
        maniglie.push_back(OGRGeometry::ToHandle(paesi[i].geometria.get()));
        valori.push_back(valore(int(i)));
    }
    int banda = 1;
    if (GDALRasterizeGeometries(GDALDataset::ToHandle(griglia.get()), 1, &banda, int(maniglie.size()), maniglie.data(),
                                nullptr, nullptr, valori.data(), nullptr, nullptr, nullptr)
        != CE_None)
        throw std::runtime_error("rasterizing the outlines failed");

    Griglia g{ovest, nord, passo, larghezza, altezza, std::vector<std::uint8_t>(std::size_t(larghezza) * altezza)};
    if (griglia->GetRasterBand(1)->RasterIO(GF_Read, 0, 0, larghezza, altezza, g.celle.data(), larghezza, altezza,
                                            GDT_Byte, 0, 0)
        != CE_None)
        throw std::runtime_error("reading the rasterized grid failed");
    return g;
}

void scriviGeoTiff(const std::string& file, int larghezza, int altezza, double ovest, double nord, double passo,
                   const std::vector<Colore>& rgb)
{
    GDALDriver* memoria = GetGDALDriverManager()->GetDriverByName("MEM");
    std::unique_ptr<GDALDataset> d(memoria->Create("", larghezza, altezza, 3, GDT_Byte, nullptr));
    double gt[6] = {ovest, passo, 0, nord, 0, -passo};
    d->SetGeoTransform(gt);
    d->SetProjection(SRS_WKT_WGS84_LAT_LONG);
    std::vector<std::uint8_t> banda(rgb.size());
    for (int b = 0; b < 3; ++b) {
        for (std::size_t i = 0; i < rgb.size(); ++i)
            banda[i] = rgb[i][std::size_t(b)];
        if (d->GetRasterBand(b + 1)->RasterIO(GF_Write, 0, 0, larghezza, altezza, banda.data(), larghezza, altezza,
                                              GDT_Byte, 0, 0)
            != CE_None)
            throw std::runtime_error("filling " + file + " failed");
    }
    GDALDriver* tiff = GetGDALDriverManager()->GetDriverByName("GTiff");
    const char* opzioni[] = {"COMPRESS=DEFLATE", "PHOTOMETRIC=RGB", nullptr};
    std::unique_ptr<GDALDataset> scritto(
        tiff->CreateCopy(file.c_str(), d.get(), FALSE, const_cast<char**>(opzioni), nullptr, nullptr));
    if (!scritto)
        throw std::runtime_error(file + " cannot be written");
}
