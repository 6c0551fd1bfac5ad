/*
 * Compares the files named in a self-update manifest with their local copies by MD5 and replaces
 * each one that differs. AutoUpdateFile sets the manifest address, clears the previous list, then
 * runs Check and DownloadAndReplace in that order. Check fills root and downloadList only for an
 * accepted manifest, so a rejected manifest leaves the list empty and nothing is downloaded.
 */
#include "AutoUpdate.h"

#include "FileReplacement.h"
#include "HttpFunctions.h"
#include "corvane_hosts.h"
#include "updater/FileHash.h"
#include "updater/UpdateManifest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

QString fileMd5Hex(const QString& path)
{
    return Updater::fileMd5(path);
}

AutoUpdate::AutoUpdate(const QString& baseFolder, QObject* parent)
    : QObject(parent)
    , localBaseFolder(QDir::cleanPath(baseFolder.isEmpty() ? QCoreApplication::applicationDirPath() : baseFolder))
{
    Q_ASSERT(QDir::isAbsolutePath(localBaseFolder));
}

void AutoUpdate::AutoUpdateFile()
{
    AutoUpdateFile(QString());
}

void AutoUpdate::AutoUpdateFile(QString sConfigUrl)
{
    manifestUrl = sConfigUrl.isEmpty() ? QStringLiteral(CORVANE_SELF_UPDATE_MANIFEST_URL) : sConfigUrl;
    // Cleared so that a second run does not repeat the entries of the previous one.
    downloadList.clear();
    Check();
    DownloadAndReplace();
}

void AutoUpdate::Check()
{
    const Updater::UpdateManifest manifest = Updater::UpdateManifest::parse(httpGet(manifestUrl), localBaseFolder);
    if (manifest.status != Updater::UpdateManifest::Status::Accepted)
        return;
    root = manifest.root;
    for (const Updater::FileEntry& entry : manifest.entries) {
        // Entries are checked against the local file at the base folder joined with the entry's
        // path, and kept in manifest order.
        if (!Updater::sameMd5(fileMd5Hex(localBaseFolder + entry.Path), entry.Hash))
            downloadList.append(entry);
    }
}

void AutoUpdate::DownloadAndReplace()
{
    for (const Updater::FileEntry& entry : qAsConst(downloadList)) {
        const QString localPath = localBaseFolder + entry.Path;
        const QString temporary = localPath + QStringLiteral(".~tmp");
        const bool verified =
            downloadFile(Updater::UpdateManifest::downloadAddress(root, entry.Path), temporary, nullptr, nullptr) &&
            Updater::sameMd5(fileMd5Hex(temporary), entry.Hash);
        // The temporary file is removed when the download, the hash check or the rename fails, so
        // the local file stays as it was.
        if (!verified || !replaceFile(temporary, localPath))
            QFile::remove(temporary);
    }
}
