#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace DatiCampione {

struct Opzioni {
    int numeroGeneri = 0;     // at least the real genera; more are generated
    int numeroRecord = 6000;  // faunistic records
    std::uint64_t seme = 0x56454C494E;
};

// Null text values are null QStrings; empty ones are empty, non-null QStrings.
struct Genere {
    QString nome;      // `test`.`genere`, possibly with a mark after a blank
    QString nomeBase;  // without the mark, as in the other tables
    QChar sottofamiglia;
    QString autore;
    QString anno;
    QString ospiti;
    QStringList codifiche;  // one per character of the key, in column order
    QString lenmin, lenmax, distri, notiz, refer;
    int numeroSpecie = 0;
    bool reale = false;  // a real genus: curated content only, never random
};

struct Specie {
    int genere;  // index into Contenuto::generi
    QString epiteto;
    QString autore;
    QString anno;
    QString parentesi;
    QString zona;  // "i" for the Italian fauna
};

struct VoceBibliografica {
    QString nome;
    QString descrizione;
};

struct OspiteRegistrato {
    int specie;
    QString famiglia;
    QString ospite;
    QString riferimento;
};

struct Contenuto {
    std::vector<Genere> generi;          // genera of the key, then the rows without a name
    std::vector<Specie> specie;
    std::vector<VoceBibliografica> bibliografia;
    std::vector<OspiteRegistrato> ospiti;
};

Contenuto generaContenuto(const Opzioni& opzioni);

// The genus row of a species, in the form the other tables use.
inline const Genere& genereDi(const Contenuto& c, const Specie& s) { return c.generi[std::size_t(s.genere)]; }

}  // namespace DatiCampione
