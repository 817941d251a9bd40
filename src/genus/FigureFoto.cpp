#include "genus/FigureFoto.h"

#include <QFile>

#include <stdexcept>

namespace FigureFoto {

QStringList leggiTabella(const QString& testo)
{
    QStringList file;
    const QStringList righe = testo.split(QLatin1Char('\n'));
    for (int i = 0; i < righe.size(); ++i) {
        const QString riga = righe[i].trimmed();
        if (riga.isEmpty() || riga.startsWith(QLatin1Char('#')))
            continue;
        const int tab = riga.indexOf(QLatin1Char('\t'));
        bool numerico = false;
        const int numero = riga.left(tab).toInt(&numerico);
        if (tab < 0 || !numerico || numero != file.size() + 1)
            throw std::runtime_error(QStringLiteral("Figure list, line %1: expected figure %2 followed by a tab "
                                                    "and a file name.")
                                         .arg(i + 1)
                                         .arg(file.size() + 1)
                                         .toStdString());
        file.append(riga.mid(tab + 1));
    }
    return file;
}

QStringList tabella()
{
    static const QStringList figure = [] {
        QFile risorsa(QStringLiteral(":/genus/figure.txt"));
        if (!risorsa.open(QIODevice::ReadOnly | QIODevice::Text))
            return QStringList();
        return leggiTabella(QString::fromUtf8(risorsa.readAll()));
    }();
    return figure;
}

std::optional<QString> fileDellaFigura(int numero)
{
    const QStringList figure = tabella();
    if (numero <= 0 || numero > NumeroFigure || numero > figure.size())
        return std::nullopt;
    return figure[numero - 1];
}

std::optional<int> numeroFigura(const QString& testo)
{
    // Far beyond the list, so stepping by one never overflows.
    constexpr qlonglong Limite = 1000000000;
    bool numerico = false;
    const qlonglong numero = testo.trimmed().toLongLong(&numerico);
    if (!numerico || numero > Limite || numero < -Limite)
        return std::nullopt;
    return int(numero);
}

}  // namespace FigureFoto
