#include "Contorni.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <stdexcept>

namespace {

std::unique_ptr<OGRGeometry> rettangolo(double ovest, double est)
{
    OGRLinearRing anello;
    anello.addPoint(ovest, -90);
    anello.addPoint(est, -90);
    anello.addPoint(est, 90);
    anello.addPoint(ovest, 90);
    anello.addPoint(ovest, -90);
    auto p = std::make_unique<OGRPolygon>();
    p->addRing(&anello);
    return p;
}

void aggiungi(OGRMultiPolygon& uscita, const OGRGeometry* g)
{
    if (!g || g->IsEmpty())
        return;
    const auto tipo = wkbFlatten(g->getGeometryType());
    if (tipo == wkbPolygon) {
        uscita.addGeometry(g);
    } else if (tipo == wkbMultiPolygon || tipo == wkbGeometryCollection) {
        for (const OGRGeometry* parte : *g->toGeometryCollection())
            aggiungi(uscita, parte);
    }
}

void sposta(OGRMultiPolygon& uscita, const OGRGeometry* parte, double dx)
{
    OGRMultiPolygon parti;
    aggiungi(parti, parte);
    for (OGRPolygon* p : parti) {
        for (OGRLinearRing* anello : *p)
            for (int i = 0; i < anello->getNumPoints(); ++i)
                anello->setPoint(i, anello->getX(i) + dx, anello->getY(i));
        uscita.addGeometry(p);
    }
}

// A ring that jumps by more than half the globe between two points crosses
// the date line: it is made continuous, and the parts beyond +-180 degrees
// are cut off and moved back by 360 degrees.
void correggi(OGRMultiPolygon& uscita, const OGRPolygon& poligono)
{
    std::unique_ptr<OGRPolygon> continuo(poligono.clone());
    bool attraversa = false;
    for (OGRLinearRing* anello : *continuo) {
        double scarto = 0;
        for (int i = 1; i < anello->getNumPoints(); ++i) {
            const double salto = anello->getX(i) + scarto - anello->getX(i - 1);
            if (salto > 180)
                scarto -= 360;
            else if (salto < -180)
                scarto += 360;
            if (scarto != 0) {
                anello->setPoint(i, anello->getX(i) + scarto, anello->getY(i));
                attraversa = true;
            }
        }
        // A ring around a pole (Antarctica) runs along the date line already.
        if (scarto != 0) {
            uscita.addGeometry(&poligono);
            return;
        }
    }
    OGREnvelope e;
    continuo->getEnvelope(&e);
    if (!attraversa || (e.MinX >= -180 && e.MaxX <= 180)) {
        uscita.addGeometry(&poligono);
        return;
    }
    std::unique_ptr<OGRGeometry> valido(continuo->MakeValid());
    if (!valido)
        return;
    for (const double dx : {0.0, -360.0, 360.0}) {
        std::unique_ptr<OGRGeometry> parte(valido->Intersection(rettangolo(-180 - dx, 180 - dx).get()));
        sposta(uscita, parte.get(), dx);
    }
}

}  // namespace

std::vector<Paese> leggiContorni(GDALDataset& sorgente, const char* strato)
{
    OGRLayer* livello = sorgente.GetLayerByName(strato);
    if (!livello)
        throw std::runtime_error(std::string("layer ") + strato + " missing in the outlines");
    std::vector<Paese> paesi;
    livello->ResetReading();
    while (OGRFeature* f = livello->GetNextFeature()) {
        Paese p;
        const int campoId = f->GetFieldIndex("id");
        const int campoNome = f->GetFieldIndex("name");
        if (campoId >= 0 && f->IsFieldSetAndNotNull(campoId))
            p.id = f->GetFieldAsString(campoId);
        if (campoNome >= 0 && f->IsFieldSetAndNotNull(campoNome))
            p.nome = f->GetFieldAsString(campoNome);
        auto multi = std::make_unique<OGRMultiPolygon>();
        OGRMultiPolygon originali;
        aggiungi(originali, f->GetGeometryRef());
        for (const OGRPolygon* poligono : originali)
            correggi(*multi, *poligono);
        p.geometria = std::move(multi);
        paesi.push_back(std::move(p));
        OGRFeature::DestroyFeature(f);
    }
    return paesi;
}
