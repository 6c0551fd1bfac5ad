#pragma once

#include <QByteArray>
#include <QFutureWatcher>
#include <QObject>
#include <QString>

// Whether the body of the version file names a version newer than this program's (programVersionText). The
// trimmed body must be decimal digit groups joined by points ("3.4", "3.3.1"); anything else ("V3.4", "3,4",
// an empty body, an error page) announces nothing. Groups are compared as numbers, so "3.10" is newer than
// "3.3" and "3.30" is newer as well.
bool announcesNewerVersion(const QByteArray& body);

// An address on the maker's web host from a path ("/vavezoz/update/ver/ver.ini").
QString webHostAddress(const QString& path);

// The address of the version file.
QString versionFileAddress();

// The program's once-a-run question to the web host. The transfer runs on the global thread pool; the answer
// comes back through a watcher this object owns, so it reaches only a living owner: when the owner is gone
// before the server answers, the answer is dropped. The transfer has httpGet's limits and ends about a second
// after the application starts to quit, so a stalled server never holds the exit.
class VersionCheck : public QObject
{
    Q_OBJECT

public:
    explicit VersionCheck(QObject* parent = nullptr);
    ~VersionCheck() override;

    // Asks once; a second call while the first waits is ignored.
    void Start(const QString& address = versionFileAddress());

signals:
    // The web host names a newer version. Emitted on this object's thread.
    void NewerVersion();

private:
    QFutureWatcher<bool> watcher;
};
