#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

const QString cartellaPagine = QStringLiteral(VELIN_CARTELLA_PROGRAMMA "/velinmap");

QString leggi(const QString& percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QStringList file(const QStringList& modelli)
{
    QStringList trovati;
    QDirIterator it(cartellaPagine, modelli, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        trovati << it.next();
    trovati.sort();
    return trovati;
}

bool esterno(const QString& indirizzo)
{
    static const QRegularExpression schema(QStringLiteral("^[a-zA-Z][a-zA-Z0-9+.-]*:"));
    return schema.match(indirizzo).hasMatch();
}

}  // namespace

TEST(PagineTerminologia, OgniCollegamentoPortaAUnFileEAUnaVoceEsistenti)
{
    const QStringList pagine = file({QStringLiteral("*.htm"), QStringLiteral("*.css")});
    ASSERT_TRUE(pagine.contains(cartellaPagine + QStringLiteral("/definition.htm")));
    static const QRegularExpression riferimento(QStringLiteral("(?:href|src)\\s*=\\s*\"([^\"]*)\"|url\\(\\s*['\"]?([^'\")]+)"));
    static const QRegularExpression identificatore(QStringLiteral("\\bid\\s*=\\s*\"([^\"]+)\""));
    for (const QString& pagina : pagine) {
        const QString testo = leggi(pagina);
        auto it = riferimento.globalMatch(testo);
        while (it.hasNext()) {
            const auto m = it.next();
            const QString indirizzo = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
            SCOPED_TRACE((QFileInfo(pagina).fileName() + QStringLiteral(": ") + indirizzo).toStdString());
            EXPECT_FALSE(esterno(indirizzo)) << "pages and pictures come from the program folder";
            const QString fileRiferito = indirizzo.section(QLatin1Char('#'), 0, 0);
            const QString voce = indirizzo.section(QLatin1Char('#'), 1);
            const QString destinazione =
                fileRiferito.isEmpty() ? pagina : QFileInfo(pagina).dir().absoluteFilePath(fileRiferito);
            ASSERT_TRUE(QFileInfo::exists(destinazione));
            if (!voce.isEmpty()) {
                QStringList voci;
                auto ids = identificatore.globalMatch(leggi(destinazione));
                while (ids.hasNext())
                    voci << ids.next().captured(1);
                EXPECT_TRUE(voci.contains(voce));
            }
        }
    }
}

TEST(PagineTerminologia, LeFigureSonoSvgValide)
{
    const QStringList figure = file({QStringLiteral("*.svg")});
    ASSERT_FALSE(figure.isEmpty());
    for (const QString& figura : figure) {
        SCOPED_TRACE(QFileInfo(figura).fileName().toStdString());
        QXmlStreamReader xml(leggi(figura));
        while (!xml.atEnd())
            xml.readNext();
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
        EXPECT_TRUE(QSvgRenderer(figura).isValid());
    }
}

TEST(PagineTerminologia, SpieganoITerminiDellaChiave)
{
    QString tutto;
    for (const QString& pagina : file({QStringLiteral("*.htm")}))
        tutto += leggi(pagina);
    // Words of the state texts a user is likely to look up, in both languages.
    const char* termini[] = {
        "parafacial",    "parafacciale",     "katepisternal setae", "setole del catepisterno",
        "vr/occh",       "fr/eye",           "gena/occh",           "gena/eye",
        "postpedicello", "first flagellomere", "aristomere",        "aristomero",
        "vibrissa",      "facial ridge",     "spigolo facciale",    "reclinate orbital",
        "proclinate",    "lateroclinate",    "postpronotum",        "postpronoto",
        "acrostichal",   "acrosticali",      "dorsocentral",        "intra-alar",
        "supra-alar",    "anepimeral seta",  "setola anepimerale",  "katepimeron",
        "anatergite",    "postmetacoxal",    "scutellum",           "subapical",
        "lower calypter", "calittra inferiore", "basicosta",        "tegula",
        "CS2",           "CS4",              "costal spine",        "spina costale",
        "R4+5",          "CuA1",             "dm-cu",               "r-m",
        "bend of M",     "piega di M",       "petiole",             "peziolo",
        "anterodorsal",  "anterodorsale",    "preapical",           "preapicale",
        "syntergite 1+2", "sintergite",      "median marginal",     "medio-marginali",
        "median discal", "medio-discali",    "T1+2",                "sternite 4",
        "pruinosity",    "pruinosità",       "hair fascicles",      "ovipositor",
        "ovopositore",   "prementum",        "premento",            "labella",
        "palpus",        "s.orb.r.",         "s.orb.p.",            "ommatrichia",
    };
    for (const char* termine : termini)
        EXPECT_TRUE(tutto.contains(QString::fromUtf8(termine), Qt::CaseInsensitive)) << termine;
}
