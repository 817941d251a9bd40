#include "ProvaGeneri.h"

#include "base/Globali.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>

RispostaMessaggi::RispostaMessaggi() : timer_(std::make_unique<QTimer>())
{
    timer_->setInterval(0);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            testi << box->text();
            box->accept();
        }
    });
    timer_->start();
}

RispostaMessaggi::~RispostaMessaggi() { timer_->stop(); }

void ProvaGeneri::SetUp()
{
    programma.preparaDatiPredefiniti({
        "insert into test (genere, Distri, Notiz, Refer, lenmin, lenmax) values "
        "('Acemya', 'Palaearctic Region', null, 'Mesnil, 1975; Herting, 1984', '5', '8')",
        "insert into test (genere, Distri, Notiz, Refer, lenmin, lenmax) values "
        "('Phasia *', 'Holarctic', 'Adults on flowers of Apiaceae.', '', null, '9')",
        "insert into test (genere, Distri, Notiz, Refer, lenmin, lenmax) values "
        "('Tachina', 'Palaearctic', 'Large species.', 'D''Aguilar, 1960', '9', '18')",
        "insert into test (genere) values ('')",
        "insert into dbEuropeo values ('Acemya', 'pyrrhocera', 'Mesnil', '1954', '', 'Exoristinae', 'i')",
        "insert into dbEuropeo values ('Acemya', 'acuticornis', 'Rondani', ' 1861', 'Y', 'Exoristinae', 'i')",
        "insert into dbEuropeo values ('Phasia', 'hemiptera', 'Fabricius', '1794', 'Y', 'Phasiinae', 'i')",
        "insert into dbEuropeo values ('Tachina', 'fera', 'Linnaeus', '1761', 'Y', 'Tachininae', 'i')",
        "insert into tblBiblio values ('Mesnil, 1975   ', 'Mesnil, L.P. 1975. Die Fliegen, Larvaevorinae.')",
        "insert into tblBiblio values ('Mesnil, 1975', 'Mesnil, L.P. 1975. A second work of the same year.')",
        "insert into tblBiblio values ('Herting, 1984', 'Herting, B. 1984. Catalogue of Palearctic Tachinidae.')",
        "insert into tblBiblio values ('D''Aguilar, 1960', 'D''Aguilar, J. 1960. Notes.')",
        "insert into tblOspiti values ('Acemya', 'acuticornis', 'Acrididae', 'Calliptamus italicus', 'Herting, 1984')",
        "insert into tblOspiti values ('Acemya', 'acuticornis', 'Acrididae', 'Oedipoda germanica', 'Mesnil, 1975')",
        "insert into tblOspiti values ('Acemya', 'pyrrhocera', 'Acrididae', 'Chorthippus sp.', 'Herting, 1984')",
    });
    ASSERT_TRUE(QDir(programma.cartella()).mkdir(QStringLiteral("Digimg")));
    scriviFoto(QStringLiteral("acemya acuticornis_capo.jpg"), Qt::red);
    scriviFoto(QStringLiteral("Acemya acuticornis_ala.JPG"), Qt::green);
    scriviFoto(QStringLiteral("ACEMYA ACUTICORNIS_antenna (F).jpg"), Qt::blue);
    scriviFoto(QStringLiteral("acemya pyrrhocera_capo.jpg"), Qt::yellow);
    scriviFoto(QStringLiteral("acemya pyrrhocera_scuto (bande nere).jpg"), Qt::cyan);
}

void ProvaGeneri::TearDown()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ProvaGeneri::scriviFoto(const QString& nome, const QColor& colore)
{
    QImage immagine(40, 30, QImage::Format_RGB32);
    immagine.fill(colore);
    ASSERT_TRUE(immagine.save(QDir(glb().CartellaImmagini).filePath(nome), "JPG"));
}

void ProvaGeneri::clicSullaRiga(QListWidget* lista, const QString& inizio)
{
    for (int i = 0; i < lista->count(); ++i) {
        if (lista->item(i)->text().startsWith(inizio)) {
            const QRect riga = lista->visualItemRect(lista->item(i));
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, riga.center());
            return;
        }
    }
    ADD_FAILURE() << "no row begins with " << inizio.toStdString();
}

void ProvaGeneri::clic(QWidget* controllo) { QTest::mouseClick(controllo, Qt::LeftButton); }

QList<QWidget*> ProvaGeneri::finestre(const QString& nome)
{
    QList<QWidget*> trovate;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == nome && w->isVisible())
            trovate << w;
    }
    return trovate;
}
