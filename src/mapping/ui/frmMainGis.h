#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class GraficoFenologia;
class MappaGis;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;
class QPrinter;
class QRectF;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class StatoMappa;
class ImmagineCliccabile;

// "Velin gis viewer UTM point": the map with its layers, the taxon tree, the
// records of the chosen taxon, the phenology chart's place and the tools.
class frmMainGis : public QWidget {
    Q_OBJECT
public:
    explicit frmMainGis(QWidget* genitore = nullptr);

    StatoMappa* stato() const { return stato_; }
    MappaGis* Dbcocx1() const { return Dbcocx1_; }
    QTreeWidget* TreeView1() const { return TreeView1_; }
    QTreeWidget* lsvQuery() const { return lsvQuery_; }
    QLabel* lblgenere() const { return lblgenere_; }
    QLabel* lblSpecie() const { return lblSpecie_; }
    QLabel* lblCont() const { return lblCont_; }
    QComboBox* cmbRegione() const { return cmbRegione_; }
    GraficoFenologia* MSChart1() const { return MSChart1_; }
    QPushButton* btnShowGraficaQuote() const { return btnShowGraficaQuote_; }
    ImmagineCliccabile* imgMostraSuGoogleMaps() const { return imgMostraSuGoogleMaps_; }

    // Points plotted since the last distribution, newest first ('lat','lon',).
    QString PuntiWeb() const { return puntiWeb_; }
    void impostaPuntiWeb(const QString& punti) { puntiWeb_ = punti; }

    // The taxon tree from the checklist.
    void RiempiAlberoTaxa();
    // A click on a node of the tree: plots and lists that taxon.
    void TreeView1_NodeClick(QTreeWidgetItem* nodo);
    // Lists and plots the records of the current taxon.
    void MostraDistribuzione();
    // One point symbol at longitude x, latitude y in a colour index.
    void drawPointUpDbGis(double x, double y, int colore);
    // A click on a record: only that record is shown on the map.
    void lsvQuery_Click();
    // The phenology chart at zero; drawn for the shown taxon and the region of cmbRegione.
    void AzzeraGrafico();
    void DisegnaGraficoFenologia();

    void imgStampante_Click();
    // The printed page: the title and the map window `finestra` below it.
    void disegnaPagina(QPainter& p, const QRectF& finestra);
    void imgSaveImage_Click();
    void imgGoogleMaps_Click();
    void imgMostraSuGoogleMaps_Click();
    void btnLLUTM_Click();
    void btnStampa_Click();
    void cmdChecked_Click();

    // Where the image export asks for its file; tests answer without a dialog.
    using SceltaFile = std::function<QString(QWidget* finestra)>;
    void impostaSceltaFile(SceltaFile scelta) { sceltaFile_ = std::move(scelta); }
    // Where print and test print ask for the printer; false cancels.
    using SceltaStampante = std::function<bool(QWidget* finestra, QPrinter& stampante)>;
    void impostaSceltaStampante(SceltaStampante scelta) { sceltaStampante_ = std::move(scelta); }

    // The line of the last LL->UTM conversion, as frmCoordinata shows it.
    static QString rigaCoordinata(const QString& latLng);

signals:
    // The phenology chart is to be drawn again for the shown taxon.
    void graficoFenologiaRichiesto();
    // "Altitudinal range".
    void graficoQuoteRichiesto();
    // The distribution in `puntiWeb` is to be sent to the web map.
    void distribuzioneDaInviare(const QString& puntiWeb);
    // One record's point, with the web window's caption.
    void puntoDaInviare(const QString& puntiWeb, const QString& titolo);
    // The web map at a map position (map click in web-map mode).
    void mappaWebRichiesta(double x, double y);
    // The web map at a query of the single-point page ("txtE=..&txtN=..").
    void mappaWebSuRichiesta(const QString& querystring);
    // The coordinate conversion window ("UTM->LL").
    void conversioneRichiesta();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void creaControlli();
    void Form_Load();
    void caricaStratoPredefinito();
    void accendiStrato(int strato);
    void spegniStrato(int strato);
    void mostraLampade(int strato, bool acceso);
    void sceltaColore(int colore);
    void aggiornaBordi();
    void imgGeoMap_Click();
    void Dbcocx1_PointEvent(double x, double y);
    void mostraStrumentoCoordinate();
    void avvisa(const QString& testo);
    int coloreCorrente();

    StatoMappa* stato_;
    MappaGis* Dbcocx1_;
    QTreeWidget* TreeView1_;
    QTreeWidget* lsvQuery_;
    QLabel* lblListaQuery_;
    QLabel* lblCont_;
    GraficoFenologia* MSChart1_;
    QLabel* Label3_;
    QComboBox* cmbRegione_;
    QPushButton* btnShowGraficaQuote_;
    QLabel* lblgenere_;
    QLabel* lblSpecie_;
    QLabel* lblDistribuzione_;
    QLabel* lblLayer_;
    QLabel* label20_;
    QLabel* lblLayer1_;
    QLabel* lblLayer2_;
    QLabel* lblLayer3_;
    ImmagineCliccabile* imgLightOn_[4]{};
    ImmagineCliccabile* imgLightOff_[4]{};
    QLabel* Label2_;
    ImmagineCliccabile* imgStampante_;
    ImmagineCliccabile* imgSaveImage_;
    ImmagineCliccabile* imgGoogleMaps_;
    ImmagineCliccabile* imgMostraSuGoogleMaps_;
    ImmagineCliccabile* imgGoogleMapsSinglePoint_;
    ImmagineCliccabile* imgSovrapponiPallini_;
    ImmagineCliccabile* imgPallinoRed_;
    ImmagineCliccabile* imgPallinoBlu_;
    ImmagineCliccabile* imgPallinoCeleste_;
    ImmagineCliccabile* imgPallinoViola_;
    ImmagineCliccabile* imgColore_;
    ImmagineCliccabile* imgBN_;
    ImmagineCliccabile* imgGeoMap_;
    QListWidget* List1_;
    QTreeWidget* lvLegend_;
    QTreeWidget* lsvTabellaDbf_;
    QPushButton* btnConvertiLatLon_;
    QPushButton* btnGrafico_;
    QPushButton* btnStampa_;
    QPushButton* cmdChecked_;
    QLineEdit* txtNodo1_;
    QLineEdit* txtNodo2_;
    QLabel* lblGotoParigi_;
    QLabel* Label1_;
    QLineEdit* txtLatLng_;
    QPushButton* btnLLUTM_;

    QString puntiWeb_;
    QStringList avvisiInSospeso_;
    SceltaFile sceltaFile_;
    SceltaStampante sceltaStampante_;
};
