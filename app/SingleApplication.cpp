#include "SingleApplication.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {
// How long a start waits for an instance that holds the lock but is not yet listening.
constexpr int startupRaceMsecs = 5000;
} // namespace

SingleApplication::SingleApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    m_instanceName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    m_serverName = QStringLiteral("%1-%2").arg(m_instanceName).arg(::getuid());

    if (connectToRunningInstance(500)) {
        m_running = true;
    } else {
        // The lock decides between two instances started at the same moment; a lock left by a killed
        // process is recognised as stale (its process is gone) and taken over.
        m_lock = std::make_unique<QLockFile>(QDir(QDir::tempPath()).filePath(m_serverName + QStringLiteral(".lock")));
        m_lock->setStaleLockTime(0);
        if (m_lock->tryLock(0)) {
            startServer();
        } else {
            m_lock.reset();
            const QDeadlineTimer deadline(startupRaceMsecs);
            while (!deadline.hasExpired() && !connectToRunningInstance(250))
                QThread::msleep(50);
            // Whether or not the other start got as far as listening, it holds the lock: this one ends.
            m_running = true;
        }
    }

    if (m_running) {
        std::fprintf(stderr, "%s already running.\n", m_instanceName.toLocal8Bit().constData());
        std::fflush(stderr);
    } else {
        // Close the channel before anything else is waited for at shut-down.
        connect(this, &QCoreApplication::aboutToQuit, this, &SingleApplication::closeServer);
    }
}

SingleApplication::~SingleApplication()
{
    closeServer();
}

bool SingleApplication::connectToRunningInstance(int msecs) const
{
    QLocalSocket probe;
    probe.connectToServer(m_serverName, QIODevice::ReadWrite);
    if (!probe.waitForConnected(msecs))
        return false;
    probe.disconnectFromServer();
    return true;
}

void SingleApplication::startServer()
{
    // Any socket file still there belongs to a dead instance: this process holds the lock.
    QLocalServer::removeServer(m_serverName);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleApplication::_newLocalConnection);
    if (!m_server->listen(m_serverName) && m_server->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(m_serverName);
        m_server->listen(m_serverName);
    }
}

void SingleApplication::closeServer()
{
    if (m_server)
        m_server->close();
    if (m_lock)
        m_lock->unlock();
}

void SingleApplication::_newLocalConnection()
{
    QLocalSocket* socket = m_server ? m_server->nextPendingConnection() : nullptr;
    if (!socket)
        return;
    // The other instance sends nothing: this waits until it hangs up.
    socket->waitForReadyRead(1000);
    delete socket;

    if (QWidget* window = mainWindow) {
        if (window->isVisible()) {
            window->showNormal();
            window->raise();
        }
        window->activateWindow();
    }
    emit RedisplayWindow();
}
