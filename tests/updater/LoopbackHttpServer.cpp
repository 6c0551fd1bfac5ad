/*
 * Serves canned HTTP replies on a loopback port. onNewConnection wires up each accepted socket.
 * onReadyRead collects that socket's bytes in m_pending until the headers end, records the path in
 * m_requests and answers from m_routes. A route must be set before its request arrives, and
 * unknown paths get a 404 page. A socket is deleted on disconnect, and its buffer entry is removed
 * with it.
 */
#include "LoopbackHttpServer.h"

#include <QTcpSocket>

LoopbackHttpServer::LoopbackHttpServer(QObject* parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::onNewConnection);
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // Connections still open (a stalled route) close with the server; their handlers must not reach the
    // members that are already gone by then.
    const QList<QTcpSocket*> sockets = m_server.findChildren<QTcpSocket*>();
    for (QTcpSocket* socket : sockets)
        socket->disconnect(this);
}

bool LoopbackHttpServer::listen()
{
    // Port 0 lets the system choose a free port, which port() then reports.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QString LoopbackHttpServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

void LoopbackHttpServer::setRoute(const QString& path, const QByteArray& body, int status, Fault fault)
{
    m_routes.insert(path, Route{body, status, fault});
}

void LoopbackHttpServer::onNewConnection()
{
    // A single newConnection signal can stand for several connections, so all pending ones are
    // taken.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_pending.remove(socket);
            socket->deleteLater();
        });
    }
}

void LoopbackHttpServer::onReadyRead(QTcpSocket* socket)
{
    QByteArray& data = m_pending[socket];
    data += socket->readAll();
    // Only the headers are awaited, and a request body is ignored. The buffer is cleared once the
    // headers are complete, so any later bytes begin a new request.
    const int end = data.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QList<QByteArray> requestLine = data.left(data.indexOf("\r\n")).split(' ');
    data.clear();
    // "GET /a HTTP/1.1" splits into three parts, and the path is part 1. A line without a space
    // gives an empty path, which falls to the 404 route unless a route for "" was set.
    const QString path = requestLine.size() > 1 ? QString::fromUtf8(requestLine.at(1)) : QString();
    m_requests << path;

    const Route route = m_routes.value(path, Route{QByteArrayLiteral("<html>not found</html>"), 404, Fault::None});
    // Content-Length always states the full body, so the faults leave the client short. With a
    // 100-byte body, ResetMidBody sends 50 bytes and aborts, while Stall sends qMin(16, 50) = 16
    // bytes and keeps the socket open.
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(route.status) + (route.status == 200 ? " OK" : " Error") +
        "\r\nContent-Type: application/octet-stream\r\nContent-Length: " + QByteArray::number(route.body.size()) +
        "\r\nConnection: close\r\n\r\n";
    switch (route.fault) {
    case Fault::None:
        socket->write(head + route.body);
        // The socket closes only after the queued reply has been written out.
        socket->disconnectFromHost();
        break;
    case Fault::ResetMidBody:
        socket->write(head + route.body.left(route.body.size() / 2));
        socket->flush();
        socket->abort();
        break;
    case Fault::Stall:
        socket->write(head + route.body.left(qMin(16, route.body.size() / 2)));
        socket->flush();
        break;
    }
}
