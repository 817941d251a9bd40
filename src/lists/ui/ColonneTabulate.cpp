#include "lists/ui/ColonneTabulate.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

ColonneTabulate::ColonneTabulate(const QList<int>& fermate, int passoSuccessivo, QObject* genitore)
    : QStyledItemDelegate(genitore), fermate_(fermate), passoSuccessivo_(passoSuccessivo)
{
}

qreal ColonneTabulate::unitaDialogo(const QFont& font)
{
    const QFontMetricsF metriche(font);
    const QString alfabeto = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return metriche.horizontalAdvance(alfabeto) / alfabeto.size() / 4.0;
}

QList<qreal> ColonneTabulate::fermatePixel(const QFont& font) const
{
    const qreal unita = unitaDialogo(font);
    QList<qreal> pixel;
    for (int f : fermate_)
        pixel << f * unita;
    return pixel;
}

QTextOption ColonneTabulate::opzioneTesto(const QFont& font) const
{
    QTextOption opzione(Qt::AlignLeft | Qt::AlignVCenter);
    opzione.setWrapMode(QTextOption::NoWrap);
    QList<QTextOption::Tab> tabulazioni;
    for (qreal p : fermatePixel(font))
        tabulazioni << QTextOption::Tab(p, QTextOption::LeftTab);
    opzione.setTabs(tabulazioni);
    opzione.setTabStopDistance(passoSuccessivo_ * unitaDialogo(font));
    return opzione;
}

void ColonneTabulate::paint(QPainter* painter, const QStyleOptionViewItem& opzione, const QModelIndex& indice) const
{
    QStyleOptionViewItem voce = opzione;
    initStyleOption(&voce, indice);
    const QString testo = voce.text;
    voce.text.clear();
    const QWidget* vista = voce.widget;
    QStyle* stile = vista ? vista->style() : QApplication::style();
    stile->drawControl(QStyle::CE_ItemViewItem, &voce, painter, vista);

    const QRect area = stile->subElementRect(QStyle::SE_ItemViewItemText, &voce, vista).adjusted(2, 0, -2, 0);
    const QPalette::ColorGroup gruppo = voce.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    const QPalette::ColorRole ruolo = voce.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setPen(voce.palette.color(gruppo, ruolo));
    painter->setFont(voce.font);
    painter->setClipRect(area);
    painter->drawText(QRectF(area), testo, opzioneTesto(voce.font));
    painter->restore();
}

QSize ColonneTabulate::sizeHint(const QStyleOptionViewItem& opzione, const QModelIndex& indice) const
{
    QSize misura = QStyledItemDelegate::sizeHint(opzione, indice);
    QStyleOptionViewItem voce = opzione;
    initStyleOption(&voce, indice);
    QTextLayout impaginazione(voce.text, voce.font);
    impaginazione.setTextOption(opzioneTesto(voce.font));
    impaginazione.beginLayout();
    QTextLine riga = impaginazione.createLine();
    riga.setLineWidth(1e6);
    impaginazione.endLayout();
    misura.setWidth(int(riga.naturalTextWidth()) + 8);
    return misura;
}
