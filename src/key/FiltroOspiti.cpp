#include "key/FiltroOspiti.h"

namespace FiltroOspiti {
namespace {

constexpr std::array<Gruppo, NumeroGruppi> Elenco{{
    {"Command1", "Lepidoptera ", 'a'},
    {"Command2", "Coleoptera (larva)", 'b'},
    {"Command3", "Coleoptera (adult)", 'c'},
    {"Command4", "Hymenottera Symphyta", 'd'},
    {"Command5", "Hymenottera apocrita", 'e'},
    {"Command6", "Hemiptera ", 'f'},
    {"Command7", "Orthoptera Caelifera", 'g'},
    {"Command8", "Orthoptera Ensifera", 'h'},
    {"Command9", "Dermaptera", 'i'},
    {"Command10", "Phasmatodea", 'l'},
    {"Command11", "Diptera (larva)", 'm'},
    {"Command12", "Lithobiomorpha", 'n'},
    {"Command13", "Dictyoptera Mantodea", 'o'},
    {"Command14", "Embioptera", 'p'},
}};

}  // namespace

std::span<const Gruppo, NumeroGruppi> gruppi() { return Elenco; }

QString frammento(const std::array<bool, NumeroGruppi>& selezionati, bool soloNoti)
{
    // "z" stands for no real group: with "ONLY KNOWN" only the selected groups
    // match; without it the genera with no known host ("-") match as well.
    QString testo = soloNoti ? QStringLiteral(" And(([ospiti] like 'z') ") : QStringLiteral(" And(([ospiti] = '-') ");
    for (int i = 0; i < NumeroGruppi; ++i) {
        if (selezionati[i])
            testo += QStringLiteral(" Or([ospiti] like '*") + QLatin1Char(Elenco[i].lettera) + QStringLiteral("*')");
    }
    return testo + QLatin1Char(')');
}

}  // namespace FiltroOspiti
