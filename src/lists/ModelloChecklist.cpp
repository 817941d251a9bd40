#include "lists/ModelloChecklist.h"

ModelloChecklist::ModelloChecklist(QObject* genitore) : QAbstractTableModel(genitore) {}

void ModelloChecklist::imposta(QList<RigaChecklist> righe)
{
    beginResetModel();
    righe_ = std::move(righe);
    endResetModel();
}

int ModelloChecklist::rowCount(const QModelIndex& genitore) const
{
    return genitore.isValid() ? 0 : int(righe_.size());
}

int ModelloChecklist::columnCount(const QModelIndex& genitore) const { return genitore.isValid() ? 0 : 4; }

QVariant ModelloChecklist::data(const QModelIndex& indice, int ruolo) const
{
    if (!indice.isValid() || indice.row() >= righe_.size())
        return {};
    const RigaChecklist& r = righe_[indice.row()];
    if (ruolo == Qt::TextAlignmentRole && indice.column() == 3)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    if (ruolo != Qt::DisplayRole)
        return {};
    switch (indice.column()) {
    case 0:
        return QString::number(indice.row() + 2);
    case 1:
        return r.genere;
    case 2:
        return r.specie;
    case 3:
        return QString::number(r.quantita);
    }
    return {};
}

QVariant ModelloChecklist::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    static const QStringList intestazioni{QStringLiteral("Prog."), QStringLiteral("Genere"), QStringLiteral("Specie"),
                                          QStringLiteral("Quantità")};
    if (orientamento == Qt::Horizontal && ruolo == Qt::DisplayRole && sezione >= 0 && sezione < 4)
        return intestazioni[sezione];
    return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
}
