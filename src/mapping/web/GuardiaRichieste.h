#pragma once

#include <QTcpServer>

// The listening socket of the web map server. It reads the head of every
// request on a connection before the HTTP server does, and answers at once,
// without reading the body, a request that declares a body over the limit
// (413), a body of unknown length (411) or a head that never ends (431). The
// HTTP server itself would keep any body whole in memory.
class GuardiaRichieste : public QTcpServer {
    Q_OBJECT
public:
    explicit GuardiaRichieste(qint64 limiteCorpo, QObject* genitore = nullptr);

protected:
    void incomingConnection(qintptr descrittore) override;

private:
    qint64 limiteCorpo_;
};
