#include "mapping/PuntiRicevuti.h"

#include <charconv>
#include <optional>

namespace PuntiRicevuti {
namespace {

// Wider than any coordinate needs, narrow enough that no number is absurd.
constexpr qsizetype cifreInteroMassime = 3;
constexpr qsizetype cifreDecimaliMassime = 30;

bool cifra(char c) { return c >= '0' && c <= '9'; }

// A plain decimal number: optional minus, digits, optionally a point and digits.
std::optional<double> numeroDecimale(QByteArrayView testo)
{
    qsizetype i = 0;
    if (i < testo.size() && testo[i] == '-')
        ++i;
    const qsizetype inizioIntero = i;
    while (i < testo.size() && cifra(testo[i]))
        ++i;
    const qsizetype cifreIntero = i - inizioIntero;
    if (cifreIntero == 0 || cifreIntero > cifreInteroMassime)
        return std::nullopt;
    if (i < testo.size() && testo[i] == '.') {
        ++i;
        const qsizetype inizioDecimali = i;
        while (i < testo.size() && cifra(testo[i]))
            ++i;
        const qsizetype cifreDecimali = i - inizioDecimali;
        if (cifreDecimali == 0 || cifreDecimali > cifreDecimaliMassime)
            return std::nullopt;
    }
    if (i != testo.size())
        return std::nullopt;
    double valore = 0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    if (errore != std::errc() || fine != testo.data() + testo.size())
        return std::nullopt;
    return valore;
}

QString fuoriIntervallo(qsizetype punto, bool latitudine)
{
    return latitudine ? QStringLiteral("The latitude of point %1 is outside -90 to 90.").arg(punto)
                      : QStringLiteral("The longitude of point %1 is outside -180 to 180.").arg(punto);
}

int valoreEsadecimale(char c)
{
    if (cifra(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// One form value, percent-decoded strictly ("+" is a blank); nullopt on a broken escape.
std::optional<QByteArray> decodificaValore(QByteArrayView testo)
{
    QByteArray risultato;
    risultato.reserve(testo.size());
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const char c = testo[i];
        if (c == '+') {
            risultato += ' ';
        } else if (c == '%') {
            if (i + 2 >= testo.size())
                return std::nullopt;
            const int alta = valoreEsadecimale(testo[i + 1]);
            const int bassa = valoreEsadecimale(testo[i + 2]);
            if (alta < 0 || bassa < 0)
                return std::nullopt;
            risultato += static_cast<char>(alta * 16 + bassa);
            i += 2;
        } else {
            risultato += c;
        }
    }
    return risultato;
}

Esito rifiuto(const QString& motivo)
{
    Esito esito;
    esito.errore = motivo;
    return esito;
}

}  // namespace

Esito leggiCarico(QByteArrayView carico)
{
    if (carico.isEmpty())
        return rifiuto(QStringLiteral("No points were sent."));
    Esito esito;
    esito.punti.reserve(carico.size() / 16);
    qsizetype i = 0;
    qsizetype numeri = 0;
    double latitudine = 0;
    while (true) {
        const qsizetype numero = numeri + 1;
        if (i >= carico.size() || carico[i] != '\'')
            return rifiuto(QStringLiteral("Number %1 does not begin with an apostrophe.").arg(numero));
        const qsizetype chiusura = carico.indexOf('\'', i + 1);
        if (chiusura < 0)
            return rifiuto(QStringLiteral("Number %1 has no closing apostrophe.").arg(numero));
        const std::optional<double> valore = numeroDecimale(carico.sliced(i + 1, chiusura - i - 1));
        if (!valore)
            return rifiuto(QStringLiteral("Number %1 is not a plain decimal number with a point.").arg(numero));
        const bool eLatitudine = numeri % 2 == 0;
        const qsizetype punto = numeri / 2 + 1;
        if (eLatitudine) {
            if (*valore < -90 || *valore > 90)
                return rifiuto(fuoriIntervallo(punto, true));
            latitudine = *valore;
        } else {
            if (*valore < -180 || *valore > 180)
                return rifiuto(fuoriIntervallo(punto, false));
            esito.punti.append({latitudine, *valore});
        }
        ++numeri;
        i = chiusura + 1;
        if (i == carico.size())
            break;
        if (carico[i] != ',')
            return rifiuto(QStringLiteral("Number %1 is not followed by a comma.").arg(numero));
        ++i;
    }
    if (numeri % 2 != 0)
        return rifiuto(QStringLiteral("The numbers are %1: latitude and longitude must come in pairs.").arg(numeri));
    return esito;
}

Esito leggiModulo(QByteArrayView corpo)
{
    const QByteArrayView chiave("txtArea=");
    const QByteArrayView valore = corpo.startsWith(chiave) ? corpo.sliced(chiave.size()) : QByteArrayView();
    if (!corpo.startsWith(chiave) || valore.contains('&') || valore.contains('='))
        return rifiuto(QStringLiteral("The form must carry the field txtArea and nothing else."));
    const std::optional<QByteArray> carico = decodificaValore(valore);
    if (!carico)
        return rifiuto(QStringLiteral("The field txtArea is not properly encoded."));
    return leggiCarico(*carico);
}

Esito leggiPuntoSingolo(QByteArrayView query)
{
    std::optional<double> latitudine;
    std::optional<double> longitudine;
    qsizetype inizio = 0;
    while (inizio <= query.size()) {
        qsizetype fine = query.indexOf('&', inizio);
        if (fine < 0)
            fine = query.size();
        const QByteArrayView coppia = query.sliced(inizio, fine - inizio);
        const qsizetype uguale = coppia.indexOf('=');
        if (uguale < 0)
            return rifiuto(QStringLiteral("The address must carry txtE and txtN only."));
        const QByteArrayView nome = coppia.first(uguale);
        std::optional<double>* destinazione = nome == QByteArrayView("txtE")   ? &latitudine
                                              : nome == QByteArrayView("txtN") ? &longitudine
                                                                               : nullptr;
        if (!destinazione || destinazione->has_value())
            return rifiuto(QStringLiteral("The address must carry txtE and txtN only, once each."));
        *destinazione = numeroDecimale(coppia.sliced(uguale + 1));
        if (!destinazione->has_value())
            return rifiuto(QStringLiteral("%1 is not a plain decimal number with a point.")
                               .arg(QString::fromLatin1(nome)));
        inizio = fine + 1;
    }
    if (!latitudine || !longitudine)
        return rifiuto(QStringLiteral("The address must carry both txtE (latitude) and txtN (longitude)."));
    if (*latitudine < -90 || *latitudine > 90)
        return rifiuto(QStringLiteral("The latitude txtE is outside -90 to 90."));
    if (*longitudine < -180 || *longitudine > 180)
        return rifiuto(QStringLiteral("The longitude txtN is outside -180 to 180."));
    Esito esito;
    esito.punti.append({*latitudine, *longitudine});
    return esito;
}

}  // namespace PuntiRicevuti
