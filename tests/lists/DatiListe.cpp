#include "DatiListe.h"

QStringList istruzioniDatiListe()
{
    const QString record = QStringLiteral(
        "insert into dbFaunistico (id, genere, specie, nazione, regione, provincia, year, mese, Autore, Anno, "
        "osservaz) values ");
    return {
        record + "(1, 'Acemya', 'acuticornis', 'Italia', 'Piemonte', 'TO', 1990, 6, 'Cerretti', 1995, "
                 "'Progetto Alpi Occidentali')",
        record + "(2, 'Acemya', 'acuticornis', 'Italia', 'Piemonte', 'CN', 1991, 7, 'Cerretti', 1995, null)",
        record + "(3, 'Acemya', 'rufitibia', 'Italia', 'Valle d''Aosta', 'AO', 1990, 7, 'Tschorsnig', 1992, "
                 "'Progetto Alpi Occidentali')",
        record + "(4, 'Linnaemya', 'vulpina', 'Italia', 'Lazio', 'RM', 1985, 6, 'Bellini', 2000, '100% campionato')",
        record + "(5, 'Linnaemya', 'vulpina', 'Italia', 'Lazio', '', 1985, 9, 'Bellini', 2000, '')",
        record + "(6, 'Exorista', 'larvarum', '', '', '', 1970, 5, 'Bellini', 1971, null)",
        record + "(7, 'Exorista', 'larvarum', 'Francia', 'Provence-Alpes-Côte d''Azur', 'Var', 1990, 6, "
                 "'O''Hara', 2001, 'Projet_Sud')",
        record + "(8, 'Exorista', 'larvarum', 'Italia', '', '', 2001, 6, 'Cerretti', 2002, null)",
        // Published in 1990, collected in 2005.
        record + "(9, 'Phryxe', 'vulgaris', 'Italia', 'Piemonte', 'TO', 2005, 6, 'Cerretti', 1990, 'Progetto 1000')",

        "insert into tblAutoriTest values ('Mesnil', 'Zetamyia', '1939')",
        "insert into tblAutoriTest values ('Mesnil', 'Alfamyia', '1950')",
        "insert into tblAutoriTest values ('Mesnil & Shima', 'Betamyia', '1979')",
        "insert into tblAutoriTest values ('O''Hara', 'Gammamyia', '1996')",
        "insert into tblAutoriTest values ('Villeneuve', 'Deltamyia', '1920')",
        "insert into tblAutoriTest values ('', 'Epsilonmyia', '1900')",

        "insert into tblBiblio values ('Mesnil, 1939   ', 'Mesnil, L.P. 1939. Essai.')",
        "insert into tblBiblio values ('Mesnil & Shima, 1979', 'Mesnil, L.P. & Shima, H. 1979. New genera.')",
        "insert into tblBiblio values ('Mesnil, Shima & Herting, 1980', 'A joint paper.')",
        "insert into tblBiblio values ('Shima & Mesnil, 1981', 'The other order.')",
        "insert into tblBiblio values ('O''Hara, 1996', 'O''Hara, J.E. 1996. A revision.')",

        "insert into dbEuropeo (genere, specie, autore) values ('Alfamyia', 'seconda', 'Mesnil')",
        "insert into dbEuropeo (genere, specie, autore) values ('Zetamyia', 'prima', 'Mesnil')",
        "insert into dbEuropeo (genere, specie, autore) values ('Gammamyia', 'terza', 'O''Hara')",
        "insert into dbEuropeo (genere, specie, autore) values ('Betamyia', 'quarta', 'Herting')",
        "insert into dbEuropeo (genere, specie, autore) values ('', 'senzagenere', 'Nessuno')",
    };
}
