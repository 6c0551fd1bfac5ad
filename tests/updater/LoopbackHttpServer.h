#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 with an ephemeral port, for the updater's tests. It answers GET requests
// from a table of routes and can misbehave on request. It runs on the thread that made it, so a test waits with
// QTRY_* or QSignalSpy::wait, never with a blocking call.
class LoopbackHttpServer : public QObject
{
    Q_OBJECT

public:
    enum class Fault {
        None,
        ResetMidBody, // sends half the body, then drops the connection
        Stall,        // sends the headers and a few bytes, then nothing more
    };

    explicit LoopbackHttpServer(QObject* parent = nullptr);
    ~LoopbackHttpServer() override;

    bool listen();
    quint16 port() const { return m_server.serverPort(); }
    QString url(const QString& path) const;

    void setRoute(const QString& path, const QByteArray& body, int status = 200, Fault fault = Fault::None);
    void clearRoutes() { m_routes.clear(); }

    // Paths requested so far, in order.
    QStringList requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

private:
    struct Route
    {
        QByteArray body;
        int status = 200;
        Fault fault = Fault::None;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);

    QTcpServer m_server;
    QHash<QString, Route> m_routes;
    QStringList m_requests;
    QHash<QTcpSocket*, QByteArray> m_pending;
};
