#include "mapping/ui/frmMainGis.h"

#include "base/AccessoDati.h"
#include "base/Globali.h"
#include "base/Twips.h"
#include "base/ui/ImmagineCliccabile.h"
#include "base/ui/MessaggiErrore.h"
#include "mapping/AlberoTaxa.h"
#include "mapping/PuntiWeb.h"
#include "mapping/RecordDistribuzione.h"
#include "mapping/StatoMappa.h"
#include "mapping/modLL_UTM.h"
#include "mapping/modUtilitaLL.h"
#include "mapping/ui/GraficoFenologia.h"
#include "mapping/ui/MappaGis.h"
#include "mapping/ui/frmGraficaQuote.h"
#include "mapping/ui/frmCoordinata.h"
#include "records/FormatoRecord.h"
#include "records/Regioni.h"
#include "base/ui/Clic.h"
#include "base/ui/IstanzaUnica.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <utility>

namespace {

// The three layers of the switches: caption, layer name, format and files.
struct StratoPredefinito {
    const char* didascalia;
    const char* nome;
    const char* formato;
    std::initializer_list<const char*> file;
};

const StratoPredefinito& stratoPredefinito(int numero)
{
    static const StratoPredefinito strati[] = {
        {"World map-shape", "WORLD_MAPPA_VETTORIALE", "Shape", {"admin98.shp"}},
        {"Europe map-raster", "WORLD_MAPPA_RASTER", "GEOTIFF",
         {"europe4_dhm.TIF", "europe3_dhm.TIF", "europe2_dhm.TIF", "europe1_dhm.TIF"}},
        {"World map-raster", "MAPPA_RASTER_DEFAULT", "GEOTIFF", {"wsiearth.TIF"}},
    };
    return strati[numero - 1];
}

QString fileMappa(const char* nome) { return QDir(glb().cartellaProgramma).filePath(QStringLiteral("shape/") + QLatin1String(nome)); }

QPixmap icona(const char* nome, int lato = 32)
{
    return QIcon(QStringLiteral(":/mapping/") + QLatin1String(nome)).pixmap(lato, lato);
}

QPixmap pallino(int colore)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter pittore(&p);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(QPen(Qt::black, 1));
    pittore.setBrush(StratiMappa::coloreIndice(colore));
    pittore.drawEllipse(QRectF(2, 2, 12, 12));
    return p;
}

// Border 1 of the program's images: a thin frame around the picture.
void bordo(QLabel* immagine, bool uno)
{
    immagine->setFrameStyle(uno ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    immagine->setLineWidth(1);
}

bool conBordo(const QLabel* immagine) { return immagine->frameShape() == QFrame::Box; }

ImmagineCliccabile* immagine(QWidget* genitore, const char* nome, const QPixmap& figura, int sinistra, int alto,
                             const QString& suggerimento = {})
{
    auto* i = new ImmagineCliccabile(genitore);
    i->setObjectName(QLatin1String(nome));
    i->setPixmap(figura);
    i->setAlignment(Qt::AlignCenter);
    i->setGeometry(Twips::px(sinistra), Twips::px(alto), figura.width() + 4, figura.height() + 4);
    i->setToolTip(suggerimento);
    i->setCursor(Qt::PointingHandCursor);
    return i;
}

QLabel* etichetta(QWidget* genitore, const char* nome, const QString& testo, int sinistra, int alto)
{
    auto* l = new QLabel(testo, genitore);
    l->setObjectName(QLatin1String(nome));
    l->move(Twips::px(sinistra), Twips::px(alto));
    l->adjustSize();
    return l;
}

// A label that answers a double click.
class EtichettaDoppioClic : public QLabel {
public:
    EtichettaDoppioClic(const QString& testo, QWidget* genitore, std::function<void()> azione)
        : QLabel(testo, genitore), azione_(std::move(azione))
    {
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override { azione_(); }

private:
    std::function<void()> azione_;
};

QString sceltaFilePredefinita(QWidget* finestra)
{
    QFileDialog dialogo(finestra, QStringLiteral("Save image"), QDir::homePath(), QStringLiteral("*.bmp"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(QStringLiteral("bmp"));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}

bool sceltaStampantePredefinita(QWidget* finestra, QPrinter& stampante)
{
    QPrintDialog dialogo(&stampante, finestra);
    dialogo.setObjectName(QStringLiteral("PrintDialog"));
    return dialogo.exec() == QDialog::Accepted;
}

constexpr int latoSimboloStampa = 40;

}  // namespace

frmMainGis::frmMainGis(QWidget* genitore)
    : QWidget(genitore, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      stato_(new StatoMappa(this)),
      sceltaFile_(sceltaFilePredefinita),
      sceltaStampante_(sceltaStampantePredefinita)
{
    setObjectName(QStringLiteral("frmMainGis"));
    setWindowTitle(QStringLiteral("Velin gis viewer UTM point"));
    QPalette grigio = palette();
    grigio.setColor(QPalette::Window, QColor(212, 208, 200));
    setPalette(grigio);
    setAutoFillBackground(true);
    resize(Twips::px(14610), Twips::px(10350));

    creaControlli();
    Form_Load();
}

void frmMainGis::creaControlli()
{
    Dbcocx1_ = new MappaGis(this);
    Dbcocx1_->setObjectName(QStringLiteral("Dbcocx1"));
    Dbcocx1_->setGeometry(Twips::rettangolo(6135, 120, 8355, 6615));
    connect(Dbcocx1_, &MappaGis::clicSullaMappa, this, &frmMainGis::Dbcocx1_PointEvent);

    lblDistribuzione_ = etichetta(this, "lblDistribuzione", QStringLiteral(" Checklist"), 120, 120);
    lblgenere_ = etichetta(this, "lblgenere", {}, 1200, 120);
    lblgenere_->setFixedWidth(Twips::px(1800));
    lblSpecie_ = etichetta(this, "lblSpecie", {}, 3000, 120);
    lblSpecie_->setFixedWidth(Twips::px(2400));
    for (QLabel* l : {lblgenere_, lblSpecie_}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }

    TreeView1_ = new QTreeWidget(this);
    TreeView1_->setObjectName(QStringLiteral("TreeView1"));
    TreeView1_->setHeaderHidden(true);
    TreeView1_->setGeometry(Twips::rettangolo(120, 420, 2900, 3660));
    connect(TreeView1_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* nodo) { TreeView1_NodeClick(nodo); });

    // Layer box.
    lblLayer_ = etichetta(this, "lblLayer", QStringLiteral("Layer  "), 3150, 420);
    QFont grassetto = lblLayer_->font();
    grassetto.setBold(true);
    lblLayer_->setFont(grassetto);
    lblLayer_->adjustSize();
    label20_ = etichetta(this, "label20", QStringLiteral(" on/off  focus layer name file"), 3150, 660);
    QLabel** etichetteStrato[] = {&lblLayer1_, &lblLayer2_, &lblLayer3_};
    for (int n = 1; n <= 3; ++n) {
        const int alto = 900 + (n - 1) * 420;
        imgLightOn_[n] = immagine(this, qPrintable(QStringLiteral("imgLightOn%1").arg(n)), icona("lampada_accesa.svg", 22),
                                  3150, alto);
        imgLightOff_[n] = immagine(this, qPrintable(QStringLiteral("imgLightOff%1").arg(n)),
                                   icona("lampada_spenta.svg", 22), 3150, alto);
        *etichetteStrato[n - 1] = etichetta(this, qPrintable(QStringLiteral("lblLayer%1").arg(n)), {}, 3660, alto + 90);
        (*etichetteStrato[n - 1])->setFixedWidth(Twips::px(2300));
        connect(imgLightOff_[n], &ImmagineCliccabile::clic, this, [this, n] { accendiStrato(n); });
        connect(imgLightOn_[n], &ImmagineCliccabile::clic, this, [this, n] { spegniStrato(n); });
    }

    // Tools.
    Label2_ = etichetta(this, "Label2", QStringLiteral("Tools"), 3150, 2250);
    Label2_->setFont(grassetto);
    Label2_->adjustSize();
    Label2_->setCursor(Qt::PointingHandCursor);
    alClic(Label2_, [this] { drawPointUpDbGis(8.56577, 39.82909, StatoMappa::Rosso); });
    imgStampante_ = immagine(this, "imgStampante", icona("stampante.svg"), 3150, 2520, QStringLiteral("Mappa geografica "));
    imgSaveImage_ = immagine(this, "imgSaveImage", icona("salva.svg"), 3690, 2520, QStringLiteral("Save image to disk"));
    imgGoogleMaps_ = immagine(this, "imgGoogleMaps", icona("mappa_web.svg"), 4230, 2520,
                              QStringLiteral("Mostra distribuzione su Google Maps"));
    imgGoogleMapsSinglePoint_ = immagine(this, "imgGoogleMapsSinglePoint", icona("punto_web.svg"), 4770, 2520,
                                         QStringLiteral("Mostra distribuzione su Google Maps"));
    imgSovrapponiPallini_ = immagine(this, "imgSovrapponiPallini", icona("sovrapponi.svg"), 5310, 2520,
                                     QStringLiteral("Sovrappongo più richieste"));
    imgPallinoRed_ = immagine(this, "imgPallinoRed", pallino(StatoMappa::Rosso), 3150, 3120, QStringLiteral("Marker colore rosso"));
    imgPallinoBlu_ = immagine(this, "imgPallinoBlu", pallino(StatoMappa::Blu), 3510, 3120, QStringLiteral("Marker colore blu"));
    imgPallinoCeleste_ = immagine(this, "imgPallinoCeleste", pallino(StatoMappa::Celeste), 3870, 3120);
    imgPallinoViola_ = immagine(this, "imgPallinoViola", pallino(StatoMappa::Viola), 4230, 3120,
                                QStringLiteral("Marker colore viola"));
    imgColore_ = immagine(this, "imgColore", icona("colore.svg"), 4770, 3060);
    imgBN_ = immagine(this, "imgBN", icona("bn.svg"), 4770, 3060);
    imgMostraSuGoogleMaps_ = immagine(this, "imgMostraSuGoogleMaps", icona("mostra_web.svg"), 5310, 3060,
                                      QStringLiteral("Visualizza distribuzione su GoogleMaps"));
    imgGeoMap_ = immagine(this, "imgGeoMap", icona("geomappa.svg"), 5310, 3600);
    imgGeoMap_->hide();

    connect(imgStampante_, &ImmagineCliccabile::clic, this, [this] { imgStampante_Click(); });
    connect(imgSaveImage_, &ImmagineCliccabile::clic, this, [this] { imgSaveImage_Click(); });
    connect(imgGoogleMaps_, &ImmagineCliccabile::clic, this, [this] { imgGoogleMaps_Click(); });
    connect(imgMostraSuGoogleMaps_, &ImmagineCliccabile::clic, this, [this] { imgMostraSuGoogleMaps_Click(); });
    connect(imgGoogleMapsSinglePoint_, &ImmagineCliccabile::clic, this,
            [this] { stato_->impostaModoPuntoSingolo(!stato_->modoPuntoSingolo()); });
    connect(imgSovrapponiPallini_, &ImmagineCliccabile::clic, this,
            [this] { stato_->impostaSovrapponi(!stato_->sovrapponi()); });
    connect(imgPallinoRed_, &ImmagineCliccabile::clic, this, [this] { sceltaColore(StatoMappa::Rosso); });
    connect(imgPallinoBlu_, &ImmagineCliccabile::clic, this, [this] { sceltaColore(StatoMappa::Blu); });
    connect(imgPallinoCeleste_, &ImmagineCliccabile::clic, this, [this] { sceltaColore(StatoMappa::Celeste); });
    connect(imgPallinoViola_, &ImmagineCliccabile::clic, this, [this] { sceltaColore(StatoMappa::Viola); });
    connect(imgColore_, &ImmagineCliccabile::clic, this, [this] {
        imgBN_->show();
        imgColore_->hide();
        lvLegend_->clear();
    });
    connect(imgGeoMap_, &ImmagineCliccabile::clic, this, [this] { imgGeoMap_Click(); });
    for (auto segnale : {&StatoMappa::sovrapponiCambiato, &StatoMappa::modoWebCambiato,
                         &StatoMappa::modoPuntoSingoloCambiato, &StatoMappa::modoMappaCambiato})
        connect(stato_, segnale, this, &frmMainGis::aggiornaBordi);
    connect(stato_, &StatoMappa::coloreCambiato, this, &frmMainGis::aggiornaBordi);

    btnShowGraficaQuote_ = new QPushButton(QStringLiteral("Altitudinal range"), this);
    btnShowGraficaQuote_->setObjectName(QStringLiteral("btnShowGraficaQuote"));
    btnShowGraficaQuote_->setGeometry(Twips::rettangolo(3150, 3720, 1900, 360));
    connect(btnShowGraficaQuote_, &QPushButton::clicked, this, &frmMainGis::graficoQuoteRichiesto);

    // Phenology.
    Label3_ = new EtichettaDoppioClic(QStringLiteral(" Phenology "), this, [this] { mostraStrumentoCoordinate(); });
    Label3_->setObjectName(QStringLiteral("Label3"));
    Label3_->setFont(grassetto);
    Label3_->move(Twips::px(120), Twips::px(4260));
    Label3_->adjustSize();
    cmbRegione_ = new QComboBox(this);
    cmbRegione_->setObjectName(QStringLiteral("cmbRegione"));
    cmbRegione_->setGeometry(Twips::rettangolo(3150, 4200, 2800, 315));
    MSChart1_ = new GraficoFenologia(this);
    MSChart1_->setGeometry(Twips::rettangolo(120, 4560, 5880, 2175));
    // A new region applies at the next drawing, not when it is chosen.
    connect(MSChart1_, &GraficoFenologia::aggiornamentoRichiesto, this, &frmMainGis::graficoFenologiaRichiesto);
    connect(this, &frmMainGis::graficoFenologiaRichiesto, this, &frmMainGis::DisegnaGraficoFenologia);
    connect(this, &frmMainGis::graficoQuoteRichiesto, this,
            [this] { frmGraficaQuote::apri(lblgenere_->text(), lblSpecie_->text()); });

    // Records.
    lblListaQuery_ = etichetta(this, "lblListaQuery", QStringLiteral(" Records             "), 120, 6840);
    lblListaQuery_->setFont(grassetto);
    lblListaQuery_->adjustSize();
    lblCont_ = etichetta(this, "lblCont", {}, 2400, 6840);
    lblCont_->setFixedWidth(Twips::px(1500));
    lsvQuery_ = new QTreeWidget(this);
    lsvQuery_->setObjectName(QStringLiteral("lsvQuery"));
    lsvQuery_->setRootIsDecorated(false);
    lsvQuery_->setUniformRowHeights(true);
    lsvQuery_->setGeometry(Twips::rettangolo(120, 7110, 14370, 3120));
    lsvQuery_->setColumnCount(0);
    connect(lsvQuery_, &QTreeWidget::itemClicked, this, [this] { lsvQuery_Click(); });

    // Hidden controls.
    List1_ = new QListWidget(this);
    List1_->setObjectName(QStringLiteral("List1"));
    List1_->hide();
    lvLegend_ = new QTreeWidget(this);
    lvLegend_->setObjectName(QStringLiteral("lvLegend"));
    lvLegend_->hide();
    lsvTabellaDbf_ = new QTreeWidget(this);
    lsvTabellaDbf_->setObjectName(QStringLiteral("lsvTabellaDbf"));
    lsvTabellaDbf_->hide();
    auto pulsanteNascosto = [this](const char* nome, const QString& testo) {
        auto* b = new QPushButton(testo, this);
        b->setObjectName(QLatin1String(nome));
        b->hide();
        return b;
    };
    btnConvertiLatLon_ = pulsanteNascosto("btnConvertiLatLon", QStringLiteral("UTM->LL"));
    btnGrafico_ = pulsanteNascosto("btnGrafico", QStringLiteral("Command1"));
    btnStampa_ = pulsanteNascosto("btnStampa", QStringLiteral("Stampa"));
    cmdChecked_ = pulsanteNascosto("cmdChecked", QStringLiteral("Show on map"));
    connect(btnConvertiLatLon_, &QPushButton::clicked, this, &frmMainGis::conversioneRichiesta);
    connect(btnGrafico_, &QPushButton::clicked, this, &frmMainGis::graficoFenologiaRichiesto);
    connect(btnStampa_, &QPushButton::clicked, this, [this] { btnStampa_Click(); });
    connect(cmdChecked_, &QPushButton::clicked, this, [this] { cmdChecked_Click(); });
    txtNodo1_ = new QLineEdit(this);
    txtNodo1_->setObjectName(QStringLiteral("txtNodo1"));
    txtNodo1_->hide();
    txtNodo2_ = new QLineEdit(this);
    txtNodo2_->setObjectName(QStringLiteral("txtNodo2"));
    txtNodo2_->hide();
    lblGotoParigi_ = etichetta(this, "lblGotoParigi", QStringLiteral("GoTo Paris --->"), 120, 10000);
    lblGotoParigi_->hide();
    alClic(lblGotoParigi_, [this] {
        if (stato_->modoMappa() && stato_->modoWeb())
            emit mappaWebSuRichiesta(QStringLiteral("txtE=") + QString::number(48.8581787669489, 'g', 15)
                                     + QStringLiteral("&txtN=") + QString::number(2.29398608207703, 'g', 15));
    });
    Label1_ = new EtichettaDoppioClic({}, this, [this] { mostraStrumentoCoordinate(); });
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->hide();

    txtLatLng_ = new QLineEdit(QStringLiteral("41.905966,12.5220"), this);
    txtLatLng_->setObjectName(QStringLiteral("txtLatLng"));
    txtLatLng_->setGeometry(Twips::rettangolo(1500, 4200, 1500, 315));
    txtLatLng_->hide();
    btnLLUTM_ = new QPushButton(QStringLiteral("LL->UTM"), this);
    btnLLUTM_->setObjectName(QStringLiteral("btnLLUTM"));
    btnLLUTM_->setGeometry(Twips::rettangolo(3150, 3720, 1900, 360));
    btnLLUTM_->move(btnShowGraficaQuote_->geometry().right() + 6, btnShowGraficaQuote_->y());
    btnLLUTM_->resize(Twips::px(900), Twips::px(360));
    btnLLUTM_->hide();
    connect(btnLLUTM_, &QPushButton::clicked, this, [this] { btnLLUTM_Click(); });
}

void frmMainGis::AzzeraGrafico() { MSChart1_->AzzeraGrafico(); }

void frmMainGis::DisegnaGraficoFenologia()
{
    MSChart1_->DisegnaGraficoFenologia(lblgenere_->text(), lblSpecie_->text(), cmbRegione_->currentText());
}

void frmMainGis::Form_Load()
{
    AzzeraGrafico();
    cmbRegione_->addItem(QString());
    cmbRegione_->addItems(Regioni::nomi());
    cmbRegione_->model()->sort(0);

    caricaStratoPredefinito();

    imgColore_->show();
    imgBN_->hide();
    lsvQuery_->setHeaderLabels({QStringLiteral("Species"), QStringLiteral("Province"), QStringLiteral("ITC toponym"),
                                QStringLiteral("Detail"), QStringLiteral("Date"), QStringLiteral("Collector"),
                                QStringLiteral("Collecting method"), QStringLiteral("UTM(WGS-84)")});
    const int larghezze[] = {110, 70, 180, 180, 80, 150, 150, 170};
    for (int c = 0; c < 8; ++c)
        lsvQuery_->setColumnWidth(c, larghezze[c]);
    lvLegend_->setHeaderLabels({QStringLiteral("Name file"), QStringLiteral("No.layer")});
    lsvTabellaDbf_->setHeaderLabels({QStringLiteral("Nome campo"), QStringLiteral("Valore campo")});

    mostraLampade(1, false);
    mostraLampade(2, false);
    mostraLampade(3, stato_->stratoAcceso(StatoMappa::MappaMondo));
    imgMostraSuGoogleMaps_->hide();

    RiempiAlberoTaxa();

    lblLayer1_->setText(QLatin1String(stratoPredefinito(1).didascalia));
    lblLayer2_->setText(QLatin1String(stratoPredefinito(2).didascalia));
    lblLayer3_->setText(QLatin1String(stratoPredefinito(3).didascalia));

    imgGeoMap_Click();
    aggiornaBordi();
}

void frmMainGis::caricaStratoPredefinito()
{
    const StratoPredefinito& s = stratoPredefinito(StatoMappa::MappaMondo);
    try {
        Dbcocx1_->aggiungiStrato(QLatin1String(s.formato), fileMappa(*s.file.begin()), QLatin1String(s.nome));
        stato_->impostaStrato(StatoMappa::MappaMondo, true);
    } catch (const ErroreStrato& e) {
        avvisa(QString::fromStdString(e.what()));
    }
    Dbcocx1_->tuttaLaMappa();
    Dbcocx1_->ridisegna();
}

void frmMainGis::mostraLampade(int strato, bool acceso)
{
    imgLightOn_[strato]->setVisible(acceso);
    imgLightOff_[strato]->setVisible(!acceso);
}

void frmMainGis::accendiStrato(int strato)
{
    const StratoPredefinito& s = stratoPredefinito(strato);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList errori;
    int caricati = 0;
    for (const char* file : s.file) {
        try {
            Dbcocx1_->aggiungiStrato(QLatin1String(s.formato), fileMappa(file), QLatin1String(s.nome));
            ++caricati;
        } catch (const ErroreStrato& e) {
            errori << QString::fromStdString(e.what());
        }
    }
    QApplication::restoreOverrideCursor();
    if (caricati > 0) {
        Dbcocx1_->attivaStrato(QLatin1String(s.nome), true);
        Dbcocx1_->ridisegna();
        stato_->impostaStrato(strato, true);
        mostraLampade(strato, true);
    }
    if (!errori.isEmpty())
        avvisa(errori.join(QLatin1Char('\n')));
}

void frmMainGis::spegniStrato(int strato)
{
    Dbcocx1_->attivaStrato(QLatin1String(stratoPredefinito(strato).nome), false);
    Dbcocx1_->ridisegna();
    stato_->impostaStrato(strato, false);
    mostraLampade(strato, false);
}

void frmMainGis::sceltaColore(int colore)
{
    stato_->impostaColore(colore);
}

void frmMainGis::aggiornaBordi()
{
    const int colore = stato_->coloreScelto();
    bordo(imgPallinoRed_, colore == StatoMappa::Rosso);
    bordo(imgPallinoBlu_, colore == StatoMappa::Blu);
    bordo(imgPallinoCeleste_, colore == StatoMappa::Celeste);
    bordo(imgPallinoViola_, colore == StatoMappa::Viola);
    bordo(imgSovrapponiPallini_, stato_->sovrapponi());
    bordo(imgGoogleMaps_, stato_->modoWeb());
    bordo(imgGoogleMapsSinglePoint_, stato_->modoPuntoSingolo());
    bordo(imgGeoMap_, stato_->modoMappa());
}

void frmMainGis::imgGeoMap_Click()
{
    if (stato_->modoMappa()) {
        stato_->impostaModoMappa(false);
        lvLegend_->clear();
        lsvQuery_->clear();
        stato_->impostaModoWeb(false);
    } else {
        stato_->impostaModoMappa(true);
    }
}

void frmMainGis::RiempiAlberoTaxa()
{
    TreeView1_->clear();
    std::vector<GenereAlbero> generi;
    try {
        generi = AlberoTaxa::leggi(glb().StrConnessione);
    } catch (const ErroreDati& e) {
        avvisa(e.messaggio());
        return;
    }
    const QIcon immagine1(QStringLiteral(":/mapping/taxon.svg"));
    for (const GenereAlbero& g : generi) {
        auto* nodoGenere = new QTreeWidgetItem(TreeView1_, {QStringLiteral("  ") + g.genere});
        nodoGenere->setIcon(0, immagine1);
        for (const QString& specie : g.specie) {
            auto* nodo = new QTreeWidgetItem(nodoGenere, {specie});
            nodo->setIcon(0, immagine1);
        }
    }
}

void frmMainGis::TreeView1_NodeClick(QTreeWidgetItem* nodo)
{
    if (!nodo)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!lblgenere_->text().isEmpty() && !stato_->sovrapponi()) {
        Dbcocx1_->strati().cancellaSimboli(QStringLiteral("pallino"));
        Dbcocx1_->azzera();
        Dbcocx1_->aggiorna();
    }
    // The record list is emptied when the new records are read: if they cannot
    // be, it keeps what it had.
    List1_->clear();
    lblgenere_->clear();
    lblSpecie_->clear();

    const QString testo = nodo->text(0).trimmed();
    QString genere;
    QString specie;
    if (!testo.isEmpty() && testo.at(0) >= QLatin1Char('A') && testo.at(0) <= QLatin1Char('Z')) {
        genere = testo;
        specie = StatoMappa::tutteLeSpecie();
    } else {
        genere = nodo->parent() ? nodo->parent()->text(0).trimmed() : QString();
        specie = testo;
    }
    List1_->addItems({genere, specie});
    stato_->impostaTaxon(genere, specie);
    MostraDistribuzione();
    lblgenere_->setText(genere.trimmed());
    lblSpecie_->setText(specie);

    emit graficoFenologiaRichiesto();
    QApplication::restoreOverrideCursor();
}

int frmMainGis::coloreCorrente()
{
    // Magenta, cyan, red, blue: the chosen marker tells which taxon it drew last.
    const struct {
        ImmagineCliccabile* immagine;
        int colore;
    } marcatori[] = {{imgPallinoViola_, StatoMappa::Viola},
                     {imgPallinoCeleste_, StatoMappa::Celeste},
                     {imgPallinoRed_, StatoMappa::Rosso},
                     {imgPallinoBlu_, StatoMappa::Blu}};
    int colore = StatoMappa::Rosso;
    for (const auto& m : marcatori) {
        if (conBordo(m.immagine)) {
            colore = m.colore;
            m.immagine->setToolTip(lblgenere_->text() + QLatin1Char(' ') + lblSpecie_->text());
        }
    }
    return colore;
}

void frmMainGis::MostraDistribuzione()
{
    puntiWeb_.clear();
    const QString genere = List1_->count() > 0 ? List1_->item(0)->text() : QString();
    const QString specie = List1_->count() > 1 ? List1_->item(1)->text() : QString();
    lblgenere_->setText(genere);
    lblSpecie_->setText(specie);

    std::vector<RecordDistribuzione> record;
    try {
        record = LetturaDistribuzione::leggi(glb().StrConnessione, genere, specie);
    } catch (const ErroreDati& e) {
        avvisa(e.messaggio());
        return;
    }

    lsvQuery_->clear();
    QList<QTreeWidgetItem*> righe;
    righe.reserve(qsizetype(record.size()));
    for (const RecordDistribuzione& r : record)
        righe << new QTreeWidgetItem(r.colonne);
    lsvQuery_->addTopLevelItems(righe);

    int senzaPosizione = 0;
    const int colore = record.empty() ? StatoMappa::Rosso : coloreCorrente();
    if (stato_->modoMappa()) {
        Dbcocx1_->strati().impostaLibreria(QDir(glb().cartellaProgramma).filePath(QStringLiteral("grdb")));
        for (const RecordDistribuzione& r : record) {
            if (!r.posizioneUsabile()) {
                ++senzaPosizione;
                continue;
            }
            const auto p = modLL_UTM::CalcolaLatLong(modLL_UTM::WGS84, *r.nord, *r.est, r.zona);
            if (!p.valida()) {
                ++senzaPosizione;
                continue;
            }
            puntiWeb_ = PuntiWeb::aggiungi(puntiWeb_, p.longitudine, p.latitudine);
            Dbcocx1_->strati().impostaColore(colore);
            Dbcocx1_->strati().inserisciSimbolo(QStringLiteral("pallino"), p.longitudine, p.latitudine);
        }
        Dbcocx1_->aggiorna();
    }

    if (stato_->modoWeb() && stato_->modoMappa()) {
        imgMostraSuGoogleMaps_->show();
        imgMostraSuGoogleMaps_Click();
    } else {
        imgMostraSuGoogleMaps_->hide();
    }
    lblCont_->setText(QString::number(lsvQuery_->topLevelItemCount()));

    if (senzaPosizione > 0)
        avvisa(senzaPosizione == 1
                   ? QStringLiteral("1 record has no usable position (UTM zone, easting or northing missing or not "
                                    "valid): it is listed but not plotted.")
                   : QStringLiteral("%1 records have no usable position (UTM zone, easting or northing missing or "
                                    "not valid): they are listed but not plotted.")
                         .arg(senzaPosizione));
}

void frmMainGis::drawPointUpDbGis(double x, double y, int colore)
{
    StratiMappa& strati = Dbcocx1_->strati();
    strati.impostaLibreria(QDir(glb().cartellaProgramma).filePath(QStringLiteral("grdb")));
    strati.impostaColore(colore);
    strati.inserisciSimbolo(QStringLiteral("pallino"), x, y);
    Dbcocx1_->aggiorna();
}

void frmMainGis::lsvQuery_Click()
{
    Dbcocx1_->azzera();
    const QTreeWidgetItem* riga = lsvQuery_->currentItem();
    if (!riga)
        return;
    const QString posizione = riga->text(7);
    if (posizione.length() < 15)
        return;
    const FormatoRecord::PartiPosizione parti = FormatoRecord::dividiPosizione(posizione);
    bool okEst = false;
    bool okNord = false;
    const double est = parti.est.toDouble(&okEst);
    const double nord = parti.nord.toDouble(&okNord);
    const auto p = modLL_UTM::CalcolaLatLong(modLL_UTM::WGS84, nord, est, FormatoRecord::zonaConSpazio(parti.zona));
    if (!okEst || !okNord || !p.valida()) {
        avvisa(QStringLiteral("This record has no usable position (%1): it cannot be shown on the map.")
                   .arg(posizione.trimmed()));
        return;
    }
    StratiMappa& strati = Dbcocx1_->strati();
    strati.cancellaSimboli(QStringLiteral("pallino"));
    Dbcocx1_->aggiorna();
    strati.inserisciSimbolo(QStringLiteral("pallino"), p.longitudine, p.latitudine);
    Dbcocx1_->aggiorna();

    puntiWeb_ = PuntiWeb::punto(p.longitudine, p.latitudine);
    if (!stato_->modoPuntoSingolo())
        return;
    emit puntoDaInviare(puntiWeb_, QStringLiteral("VelinTo GoogleMaps Point->") + riga->text(1));
    imgMostraSuGoogleMaps_->hide();
}

void frmMainGis::imgGoogleMaps_Click()
{
    if (stato_->modoWeb()) {
        stato_->impostaModoWeb(false);
        return;
    }
    stato_->impostaModoWeb(true);
    MostraDistribuzione();
    emit graficoFenologiaRichiesto();
    stato_->impostaModoWeb(false);
}

void frmMainGis::imgMostraSuGoogleMaps_Click()
{
    if (!puntiWeb_.isEmpty()) {
        emit distribuzioneDaInviare(puntiWeb_);
        puntiWeb_.clear();
    }
    imgMostraSuGoogleMaps_->hide();
}

void frmMainGis::Dbcocx1_PointEvent(double x, double y)
{
    Dbcocx1_->scriviStato(QStringLiteral("Coord: %1 %2").arg(x, 0, 'f', 6).arg(y, 0, 'f', 6));
    if (stato_->modoWeb())
        emit mappaWebRichiesta(x, y);
}

void frmMainGis::imgStampante_Click()
{
    const auto primo = Dbcocx1_->chiediPunto(QStringLiteral("Seleziona primo punto in alto a sinistra - First corner"));
    if (!primo)
        return;
    const auto secondo = Dbcocx1_->chiediAngolo(
        QStringLiteral("Seleziona il secondo punto in basso a destra - Second corner"), *primo);
    if (!secondo)
        return;
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setPageOrientation(QPageLayout::Landscape);
    if (!sceltaStampante_(this, stampante))
        return;
    QPainter p;
    if (!p.begin(&stampante)) {
        avvisa(QStringLiteral("The map could not be printed: no printer is ready. Install a printer, or choose "
                              "printing to a PDF file, and try again."));
        return;
    }
    disegnaPagina(p, QRectF(*primo, *secondo).normalized());
    if (!p.end())
        avvisa(QStringLiteral("The map could not be printed: the printer did not accept the page."));
}

void frmMainGis::disegnaPagina(QPainter& p, const QRectF& finestra)
{
    const QRect pagina = p.viewport();
    // Sizes are given for a 96 dpi screen and grow with the device's resolution.
    const double unita = p.device()->logicalDpiX() / 96.0;
    QFont carattere(QStringLiteral("Arial"));
    carattere.setPixelSize(int(20 * unita));
    p.setFont(carattere);
    p.setPen(Qt::black);
    const QString titolo = QStringLiteral("               VELIN distribution: ") + lblgenere_->text()
                           + QLatin1Char(' ') + lblSpecie_->text();
    p.drawText(QPointF(40 * unita, 40 * unita), titolo);

    // The selected window keeps its proportions in the page below the title.
    const QRectF spazio(80 * unita, 80 * unita, pagina.width() - 160 * unita, pagina.height() - 160 * unita);
    if (finestra.width() <= 0 || finestra.height() <= 0 || spazio.width() <= 0 || spazio.height() <= 0)
        return;
    const double scala = std::min(spazio.width() / finestra.width(), spazio.height() / finestra.height());
    const QRectF destinazione(spazio.topLeft(), QSizeF(finestra.width() * scala, finestra.height() * scala));
    Dbcocx1_->disegnaFinestra(p, finestra, destinazione, int(latoSimboloStampa * unita / 3));
}

void frmMainGis::btnStampa_Click()
{
    const auto primo = Dbcocx1_->chiediPunto(QStringLiteral("First corner"));
    if (!primo)
        return;
    const auto secondo = Dbcocx1_->chiediAngolo(QStringLiteral("Second corner"), *primo);
    if (!secondo)
        return;
    QPrinter stampante(QPrinter::HighResolution);
    if (!sceltaStampante_(this, stampante))
        return;
    QPainter p;
    if (!p.begin(&stampante)) {
        avvisa(QStringLiteral("The test page could not be printed: no printer is ready."));
        return;
    }
    const double unita = stampante.resolution() / 96.0;
    QFont carattere(QStringLiteral("Arial"));
    carattere.setPixelSize(int(25 * unita));
    p.setFont(carattere);
    p.drawText(QPointF(0, 25 * unita), QStringLiteral("Test string in ARIAL 25"));
    const QRectF finestra = QRectF(*primo, *secondo).normalized();
    if (finestra.width() > 0 && finestra.height() > 0) {
        const QRectF spazio(0, 40 * unita, p.viewport().width(), p.viewport().height() - 40 * unita);
        const double scala = std::min(spazio.width() / finestra.width(), spazio.height() / finestra.height());
        Dbcocx1_->disegnaFinestra(p, finestra,
                                  QRectF(spazio.topLeft(), QSizeF(finestra.width() * scala, finestra.height() * scala)),
                                  int(latoSimboloStampa * unita / 3));
    }
    p.end();
}

void frmMainGis::imgSaveImage_Click()
{
    QImage bitmap(525, 380, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    {
        // The view's centre and scale, widened to the bitmap's proportions.
        const QRectF vista = Dbcocx1_->vistaCorrente();
        const double gradiPerPixel = std::max(vista.width() / bitmap.width(), vista.height() / bitmap.height());
        const QSizeF dimensione(gradiPerPixel * bitmap.width(), gradiPerPixel * bitmap.height());
        const QRectF finestra(vista.center() - QPointF(dimensione.width() / 2, dimensione.height() / 2), dimensione);
        QPainter p(&bitmap);
        Dbcocx1_->disegnaFinestra(p, finestra, QRectF(bitmap.rect()), 9);
    }
    const QString file = sceltaFile_(this);
    if (file.isEmpty())
        return;
    if (!bitmap.save(file, "BMP"))
        avvisa(QStringLiteral("The image could not be saved to \"%1\". Choose a folder you may write to and try again.")
                   .arg(QDir::toNativeSeparators(file)));
}

void frmMainGis::mostraStrumentoCoordinate()
{
    txtLatLng_->show();
    btnLLUTM_->show();
}

QString frmMainGis::rigaCoordinata(const QString& latLng)
{
    const QStringList parti = latLng.split(QLatin1Char(','));
    auto gradi = [](const QString& parte) -> float {
        if (!parte.contains(QLatin1Char('.')))
            return 0;
        return parte.trimmed().left(8).toFloat();
    };
    const float lat = gradi(parti.value(0));
    const float lon = gradi(parti.value(1));
    // Through the degrees-minutes-seconds text, as the conversion window reads it.
    bool okLat = false;
    bool okLon = false;
    const double latitudine = modUtilitaLL::GMSinGradi(modUtilitaLL::GradiInGMS(lat), &okLat);
    const double longitudine = modUtilitaLL::GMSinGradi(modUtilitaLL::GradiInGMS(lon), &okLon);
    if (!okLat || !okLon)
        return {};
    const modLL_UTM::PosizioneUtm utm = modLL_UTM::CalcolaUTM(modLL_UTM::WGS84, latitudine, longitudine);
    if (!utm.valida())
        return {};
    const QString nord = utm.zona.endsWith(QLatin1Char('Z')) ? QStringLiteral("--") : QString::number(utm.nord, 'f', 3);
    return QString(utm.zona).remove(QLatin1Char(' ')) + QLatin1Char(' ') + QString::number(utm.est, 'f', 3)
           + QLatin1Char(' ') + nord;
}

void frmMainGis::btnLLUTM_Click()
{
    const QString riga = rigaCoordinata(txtLatLng_->text());
    frmCoordinata* finestra = istanzaUnica<frmCoordinata>();
    finestra->txtCoordinata()->setText(riga);
    if (riga.isEmpty()) {
        finestra->show();
        avvisa(QStringLiteral("String not found."));
        return;
    }
    QApplication::clipboard()->setText(riga);
    finestra->txtCoordinata()->selectAll();
    finestra->show();
    finestra->raise();
}

void frmMainGis::cmdChecked_Click()
{
    // The tree shows no check boxes: nothing is ticked, so the command only
    // empties the list and the node fields.
    List1_->clear();
    txtNodo1_->setText(QStringLiteral("0"));
    txtNodo2_->setText(QStringLiteral("0"));
}

void frmMainGis::avvisa(const QString& testo)
{
    // Loaded hidden at start-up, the window tells what failed when it is first shown.
    if (!isVisible()) {
        avvisiInSospeso_ << testo;
        return;
    }
    QMessageBox::warning(this, QStringLiteral("Velin"), testo, QMessageBox::Ok);
}

void frmMainGis::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    if (!avvisiInSospeso_.isEmpty())
        QTimer::singleShot(0, this, [this] {
            const QStringList avvisi = std::exchange(avvisiInSospeso_, {});
            if (!avvisi.isEmpty())
                avvisa(avvisi.join(QLatin1Char('\n')));
        });
}

void frmMainGis::hideEvent(QHideEvent* evento)
{
    Dbcocx1_->azzera();
    QWidget::hideEvent(evento);
}

void frmMainGis::closeEvent(QCloseEvent* evento)
{
    Dbcocx1_->azzera();
    QWidget::closeEvent(evento);
}
