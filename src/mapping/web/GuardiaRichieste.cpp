#include "mapping/web/GuardiaRichieste.h"

#include "mapping/PaginaMappa.h"

#include <QTcpSocket>
#include <QTimer>

namespace {

constexpr qsizetype limiteIntestazione = 32 * 1024;
// A refused client gets this long to read the answer before the connection closes.
constexpr int attesaChiusuraMs = 3000;

// Follows the requests of one connection: head, then as many body bytes as the
// head declares, then the next head. It sees every byte before the HTTP server,
// because its slot is connected to readyRead first.
class SorveglianzaConnessione : public QObject {
public:
    SorveglianzaConnessione(QTcpSocket* socket, qint64 limiteCorpo)
        : QObject(socket), socket_(socket), limiteCorpo_(limiteCorpo)
    {
        connect(socket, &QTcpSocket::readyRead, this, &SorveglianzaConnessione::esamina);
    }

private:
    enum class Fase { Intestazione, Corpo, Rifiutata };

    void esamina()
    {
        if (fase_ == Fase::Rifiutata) {
            socket_->readAll();
            return;
        }
        const QByteArray nuovi = socket_->peek(socket_->bytesAvailable());
        qsizetype posizione = 0;
        while (posizione < nuovi.size() && fase_ != Fase::Rifiutata) {
            if (fase_ == Fase::Corpo) {
                const qint64 presi = std::min<qint64>(restoCorpo_, nuovi.size() - posizione);
                restoCorpo_ -= presi;
                posizione += presi;
                if (restoCorpo_ == 0)
                    fase_ = Fase::Intestazione;
                continue;
            }
            const qsizetype prima = intestazione_.size();
            intestazione_.append(QByteArrayView(nuovi).sliced(posizione));
            const qsizetype fine = intestazione_.indexOf("\r\n\r\n");
            if (fine < 0) {
                if (intestazione_.size() > limiteIntestazione)
                    rifiuta(431, QStringLiteral("Request head too large"),
                            QStringLiteral("The request head is longer than the server accepts."));
                return;
            }
            posizione += fine + 4 - prima;
            valutaIntestazione(intestazione_.first(fine));
            intestazione_.clear();
        }
    }

    void valutaIntestazione(const QByteArray& testa)
    {
        qint64 lunghezza = 0;
        const QList<QByteArray> righe = testa.split('\n');
        for (qsizetype i = 1; i < righe.size(); ++i) {
            const QByteArray riga = righe[i].trimmed();
            const qsizetype dueP = riga.indexOf(':');
            if (dueP < 0)
                continue;
            const QByteArray nome = riga.first(dueP).trimmed().toLower();
            const QByteArray valore = riga.sliced(dueP + 1).trimmed();
            if (nome == "transfer-encoding") {
                rifiuta(411, QStringLiteral("Length required"),
                        QStringLiteral("The request must state the length of its body."));
                return;
            }
            if (nome == "content-length") {
                bool numero = false;
                lunghezza = valore.toLongLong(&numero);
                if (!numero || lunghezza < 0) {
                    rifiuta(400, QStringLiteral("Bad request"),
                            QStringLiteral("The request states an unreadable body length."));
                    return;
                }
            }
        }
        if (lunghezza > limiteCorpo_) {
            rifiuta(413, QStringLiteral("Too many points"),
                    QStringLiteral("The request body is larger than %1 MB, more points than one map can show.")
                        .arg(limiteCorpo_ / (1024 * 1024)));
            return;
        }
        restoCorpo_ = lunghezza;
        fase_ = restoCorpo_ > 0 ? Fase::Corpo : Fase::Intestazione;
    }

    // Answers and stops the HTTP server from reading anything more of this connection.
    void rifiuta(int stato, const QString& titolo, const QString& spiegazione)
    {
        fase_ = Fase::Rifiutata;
        socket_->readAll();
        const QByteArray pagina = PaginaMappa::paginaErrore(titolo, spiegazione);
        const QByteArray motivo = stato == 413   ? "Payload Too Large"
                                  : stato == 411 ? "Length Required"
                                  : stato == 431 ? "Request Header Fields Too Large"
                                                 : "Bad Request";
        socket_->write("HTTP/1.1 " + QByteArray::number(stato) + ' ' + motivo
                       + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
                       + QByteArray::number(pagina.size()) + "\r\nConnection: close\r\n\r\n" + pagina);
        // Closing with unread bytes would reset the connection before the client
        // reads the answer: go on discarding them for a while.
        QTimer::singleShot(attesaChiusuraMs, socket_, [socket = socket_] { socket->disconnectFromHost(); });
    }

    QTcpSocket* socket_;
    qint64 limiteCorpo_;
    Fase fase_ = Fase::Intestazione;
    QByteArray intestazione_;
    qint64 restoCorpo_ = 0;
};

}  // namespace

GuardiaRichieste::GuardiaRichieste(qint64 limiteCorpo, QObject* genitore)
    : QTcpServer(genitore), limiteCorpo_(limiteCorpo)
{
}

void GuardiaRichieste::incomingConnection(qintptr descrittore)
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descrittore)) {
        delete socket;
        return;
    }
    new SorveglianzaConnessione(socket, limiteCorpo_);
    addPendingConnection(socket);
}
