#pragma once

#include <QByteArray>
#include <QFutureWatcher>
#include <QObject>
#include <QString>

// Whether the body of the version file names a version newer than this program's (programVersion). The maker's
// own programs read the file the same way: the trimmed UTF-8 body as a single-precision number in C notation
// (a text that is no number reads as 0), newer only when strictly greater. So "3.30", "3.10" and "3.30000001"
// are not newer than 3.3, "3.31" is; "V3.4", "3,4" and "3.3.1" are no numbers. An error page never reaches
// this: httpGet gives nothing for an error status.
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
