#pragma once

#include <QApplication>

#include <memory>

class QLocalServer;
class QLockFile;

// The program's application object: a QApplication that lets only one instance run per user. A later
// start finds the first instance's local server, says so on standard error and ends; the first instance
// then brings its main window to the front.
class SingleApplication : public QApplication
{
    Q_OBJECT

public:
    SingleApplication(int& argc, char** argv);
    ~SingleApplication() override;

    bool isRunning() const { return m_running; }

    // The name that identifies the instance: the executable's file name.
    QString instanceName() const { return m_instanceName; }
    // The local socket's name: the instance name and the user's id, so that users do not see each other.
    QString serverName() const { return m_serverName; }

    QWidget* mainWindow = nullptr;

signals:
    void RedisplayWindow();

private slots:
    void _newLocalConnection();

private:
    bool connectToRunningInstance(int msecs) const;
    void startServer();
    void closeServer();

    bool m_running = false;
    QLocalServer* m_server = nullptr;
    QString m_instanceName;
    QString m_serverName;
    std::unique_ptr<QLockFile> m_lock;
};
