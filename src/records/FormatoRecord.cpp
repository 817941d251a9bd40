#include "records/FormatoRecord.h"

#include <QStringList>

namespace FormatoRecord {
namespace {

QString testo(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

QString riempito(const QString& s, int larghezza) { return s.rightJustified(larghezza, QLatin1Char('0')); }

constexpr auto assente = " dato assente ";

}  // namespace

QString dataInizio(const QVariant& giorno, const QVariant& mese, const QVariant& anno)
{
    if (giorno.isNull())
        return QStringLiteral("00/00/0000");
    const QString gg = testo(giorno);
    const QString mm = testo(mese);
    const QString aaaa = testo(anno);
    if (gg.isEmpty() || mm.isEmpty() || aaaa.isEmpty())
        return riempito(aaaa, 4);
    return riempito(gg, 2) + QLatin1Char('/') + riempito(mm, 2) + QLatin1Char('/') + riempito(aaaa, 4);
}

QString provincia(const QVariant& valore)
{
    return valore.isNull() ? QStringLiteral(" dato assente") : valore.toString();
}

QString testoOAssente(const QVariant& valore)
{
    const QString t = testo(valore);
    return t.isEmpty() ? QString::fromLatin1(assente) : t + QLatin1Char(' ');
}

QString testoOAssenteSeNullo(const QVariant& valore)
{
    return valore.isNull() ? QString::fromLatin1(assente) : valore.toString() + QLatin1Char(' ');
}

QString posizioneUtm(const QVariant& fuso, const QVariant& est, const QVariant& nord)
{
    const QString e = testo(est);
    if (e.isEmpty())
        return QString::fromLatin1(assente);
    return testo(fuso) + QStringLiteral(" E ") + e + QStringLiteral(" N ") + testo(nord);
}

QString zonaConSpazio(const QString& fuso)
{
    if (fuso.isEmpty())
        return {};
    return (fuso.left(2) + QLatin1Char(' ') + fuso.right(1)).trimmed();
}

bool posizioneAssente(const QVariant& valore)
{
    const QString t = testo(valore).trimmed();
    return t.isEmpty() || t.compare(QStringLiteral("NULL"), Qt::CaseInsensitive) == 0;
}

PartiPosizione dividiPosizione(const QString& testo)
{
    const QStringList parti = testo.split(QLatin1Char(' '));
    if (parti.size() < 5)
        return {};
    return {parti[0], parti[2], parti[4]};
}

}  // namespace FormatoRecord
