#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QProgressBar;
class QWebEngineView;

// The program's web view: the terminology pages and the web map pages. One
// instance (istanzaUnica), driven by whoever opens it: they navigate it or
// write a document into it, and set its caption, size and border.
//
// It is a top-level window with no parent widget: a web view draws through
// textures, and a change of border (which re-parents the window) would mark
// its parent as drawing through textures too, leaving the main window showing
// the closed page and black after minimise and restore. The window it was
// opened for keeps it in front (transient parent) and takes it with it.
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

    // A sizable, maximisable window instead of the fixed tool window.
    void setBordoRidimensionabile(bool ridimensionabile);
    // The browser then follows the window's size.
    void setBrowserRidimensionabile(bool ridimensionabile);
    bool browserRidimensionabile() const { return browserRidimensionabile_; }

    // Loading progress; values the bar refuses are ignored.
    void WebBrowser1_ProgressChange(qint32 Progress, qint32 ProgressMax);

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    // The window that keeps this one in front of it.
    QPointer<QWidget> proprietario_;
    QWebEngineView* WebBrowser1_;
    QProgressBar* Avanzamento_;
    QLineEdit* txtQueryString_;
    bool browserRidimensionabile_ = false;
};
