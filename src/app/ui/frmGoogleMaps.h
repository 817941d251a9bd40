#pragma once

#include <QTemporaryFile>
#include <QWidget>

#include <memory>

class QLineEdit;
class QProgressBar;
class QWebEngineView;

// The program's web view: the terminology pages and the web map pages. One
// instance (istanzaUnica), driven by whoever opens it: they navigate it or
// write a document into it, and set its caption, size and border.
class frmGoogleMaps : public QWidget {
    Q_OBJECT
public:
    explicit frmGoogleMaps(QWidget* genitore = nullptr);

    QWebEngineView* WebBrowser1() const { return WebBrowser1_; }
    QProgressBar* Avanzamento() const { return Avanzamento_; }
    QLineEdit* txtQueryString() const { return txtQueryString_; }

    // An address ("http://...", also with backslashes) or a local file path.
    void Navigate(const QString& indirizzoOFile);
    // Replaces the current document with the given HTML text.
    void scriviDocumento(const QString& html);

    // Shows the window in front at the web map's single-point page of
    // longitude x and latitude y; false when the page could not be opened.
    bool apriGoogleMaps(double x, double y);
    // Opens the single-point page with the query string of txtQueryString,
    // commas read as decimal points.
    void vediMappa();

    // A sizable, maximisable window instead of the fixed tool window.
    void setBordoRidimensionabile(bool ridimensionabile);
    // The browser then follows the window's size.
    void setBrowserRidimensionabile(bool ridimensionabile);
    bool browserRidimensionabile() const { return browserRidimensionabile_; }

    // Loading progress; values the bar refuses are ignored.
    void WebBrowser1_ProgressChange(qint32 Progress, qint32 ProgressMax);

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    QWebEngineView* WebBrowser1_;
    QProgressBar* Avanzamento_;
    QLineEdit* txtQueryString_;
    bool browserRidimensionabile_ = false;
    // A document too large to be written directly is loaded from this file.
    std::unique_ptr<QTemporaryFile> documentoGrande_;
};
