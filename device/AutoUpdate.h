#pragma once

#include "updater/FileEntry.h"

#include <QObject>
#include <QString>

// The MD5 of a file as 32 lower-case hexadecimal digits; empty when it cannot be read.
QString fileMd5Hex(const QString& path);

// Brings program files up to date from an update manifest without the updater: every listed file whose MD5
// differs from the local copy is downloaded beside it, verified and then renamed over it in one step, so a
// running program keeps the file it has open and a failure leaves the old file as it was. A manifest that the
// updater would refuse writes nothing. Runs synchronously on the caller's thread and reports nothing.
class AutoUpdate : public QObject
{
    Q_OBJECT

public:
    // `baseFolder` is the folder the manifest's paths are below: the program folder when empty, else an
    // absolute folder.
    explicit AutoUpdate(const QString& baseFolder = QString(), QObject* parent = nullptr);

    // The files this run found to differ, in manifest order.
    const Updater::FileEntries& DownloadList() const { return downloadList; }

public slots:
    // An empty address stands for the default manifest.
    void AutoUpdateFile(QString sConfigUrl);
    void AutoUpdateFile();

private:
    void Check();
    void DownloadAndReplace();

    QString localBaseFolder;
    QString root;
    QString manifestUrl;
    Updater::FileEntries downloadList;
};
