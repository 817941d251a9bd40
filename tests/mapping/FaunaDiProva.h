#pragma once

#include <QStringList>

// A handful of faunistic records covering the map's edge cases: a plotted
// 32T 500000/4800000 record, missing and "NULL" positions, zones "NULL",
// Null and "3T", missing dates and places, and a genus with an apostrophe.
inline QStringList faunaDiProva()
{
    const QString record = QStringLiteral(
        "INSERT INTO dbFaunistico (genere, specie, provincia, [località], [loc informale], da_gg, da_mm, da_aaaa, "
        "raccoglitore, come, UTM_E, UTM_N, fuso) VALUES ");
    return {
        QStringLiteral("INSERT INTO dbEuropeo (genere, specie, zona) VALUES ('Acemya', 'acuticornis', 'i'), "
                       "('Acemya', 'rubrica', 'i'), ('Acemya', 'rubrica', 'i'), ('Acemya', 'fuori', 'e'), "
                       "('Actia', 'lamia', 'i'), ('O''Harella', 'prima', 'i')"),
        record + QStringLiteral("('Acemya', 'acuticornis', 'FI', 'Vallombrosa', NULL, '3', '5', '1998', 'Rossi', "
                                "'Malaise', 500000, 4800000, '32T')"),
        record + QStringLiteral("('Acemya', 'acuticornis', NULL, '', 'bosco', NULL, NULL, NULL, NULL, NULL, NULL, "
                                "NULL, '32T')"),
        record + QStringLiteral("('Acemya', 'acuticornis', 'PT', 'Abetone', NULL, '1', '7', '1990', 'Bianchi', "
                                "'retino', 600000, 4700000, 'NULL')"),
        record + QStringLiteral("('Acemya', 'acuticornis', 'PT', 'Abetone', NULL, '1', '7', '1990', 'Bianchi', "
                                "'retino', 600000, 4700000, NULL)"),
        record + QStringLiteral("('Acemya', 'rubrica', 'LU', 'Orecchiella', NULL, '12', '', '987', 'Verdi', '', "
                                "'NULL', 'NULL', '32T')"),
        record + QStringLiteral("('Acemya', 'rubrica', 'SI', 'Montagnola', NULL, '2', '6', '2001', 'Verdi', "
                                "'trappola', 400000, 4800000, '3T')"),
        record + QStringLiteral("('Actia', 'lamia', 'TN', 'Paneveggio', NULL, '9', '8', '2004', 'Neri', 'retino', "
                                "700000, 5100000, '32T')"),
        record + QStringLiteral("('O''Harella', 'prima', 'GE', 'Portofino', NULL, '4', '4', '2010', 'Neri', "
                                "'retino', 500000, 4900000, '32T')"),
    };
}
