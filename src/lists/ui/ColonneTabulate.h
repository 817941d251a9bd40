#pragma once

#include <QList>
#include <QStyledItemDelegate>
#include <QTextOption>

// Draws the rows of a list with tab stops, so that texts made of columns
// separated by tabs line up. Stops are in dialog units (a quarter of the
// list font's average character width); past the last stop, tabs advance by
// `passoSuccessivo` units.
class ColonneTabulate : public QStyledItemDelegate {
public:
    ColonneTabulate(const QList<int>& fermate, int passoSuccessivo, QObject* genitore);

    // The stops in pixels for `font`.
    QList<qreal> fermatePixel(const QFont& font) const;
    // How a row's text is laid out in `font`.
    QTextOption opzioneTesto(const QFont& font) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& opzione, const QModelIndex& indice) const override;
    QSize sizeHint(const QStyleOptionViewItem& opzione, const QModelIndex& indice) const override;

private:
    static qreal unitaDialogo(const QFont& font);

    QList<int> fermate_;
    int passoSuccessivo_;
};
