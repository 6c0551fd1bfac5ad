/*
 * Finds firmware files below a folder breadth first, works out the root and relative folder that a
 * bulk upload sends, and reads firmware and notes files through readFolderFile with their size
 * limits. The scan and firmwareRootDir both start from canonical paths, so the prefix test in
 * firmwareRelativeDir compares paths of the same form.
 */
#include "FirmwareFiles.h"

#include "FirmwareRequest.h"

#include <QDir>
#include <QFileInfo>
#include <QQueue>
#include <QSet>

namespace {

bool liesBelow(const QString& path, const QString& folder)
{
    // The added "/" keeps siblings out: folder /a/fw does not cover /a/fw2/x.bin.
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return path.startsWith(prefix);
}

} // namespace

QStringList scanFirmwareFolder(const QString& folder)
{
    const QString top = QFileInfo(folder).canonicalFilePath();
    QStringList files;
    // A canonical path is empty when the folder does not exist, so nothing is listed.
    if (top.isEmpty() || !QFileInfo(top).isDir())
        return files;
    const QStringList patterns{QStringLiteral("*.aut"), QStringLiteral("*.bin")};
    // visited starts with top itself, so a link back to it is not queued again.
    QSet<QString> visited{top};
    QQueue<QString> queue;
    queue.enqueue(top);
    while (!queue.isEmpty()) {
        const QDir dir(queue.dequeue());
        if (!QFileInfo(dir.path()).isReadable())
            continue;
        const QFileInfoList found = dir.entryInfoList(patterns, QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
        for (const QFileInfo& info : found) {
            const QString canonical = info.canonicalFilePath();
            // The canonical path resolves a link to its target; a target outside top is dropped.
            if (!canonical.isEmpty() && liesBelow(canonical, top) && QFileInfo(canonical).isFile())
                files << canonical;
        }
        const QFileInfoList folders = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
        for (const QFileInfo& info : folders) {
            const QString canonical = info.canonicalFilePath();
            if (canonical.isEmpty() || !liesBelow(canonical, top) || visited.contains(canonical))
                continue;
            visited.insert(canonical);
            queue.enqueue(canonical);
        }
    }
    return files;
}

QString firmwareRootDir(const QString& chosenFolder)
{
    // Falls back to the cleaned path when the folder cannot be resolved. /data/fw gives /data/,
    // and a path without "/" gives an empty text because lastIndexOf -1 plus 1 is 0.
    QString canonical = QFileInfo(chosenFolder).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = QDir::cleanPath(chosenFolder);
    return canonical.left(canonical.lastIndexOf(QLatin1Char('/')) + 1);
}

QString firmwareRelativeDir(const QString& rootDir, const QString& filePath)
{
    // /r/fw/a.bin gives the folder /r/fw; a path without "/" gives an empty folder through qMax.
    const QString folder = filePath.left(qMax(0, filePath.lastIndexOf(QLatin1Char('/'))));
    if (rootDir.isEmpty() || !folder.startsWith(rootDir))
        return {};
    // A file directly in rootDir gives an empty result: /r/a.bin has folder /r, which does not
    // start with /r/.
    return folder.mid(rootDir.size());
}

FirmwareFileCheck readFirmwareFile(const QString& path, QByteArray* data)
{
    return readFolderFile(path, MaxFirmwareBytes, data);
}

QString readFirmwareNotes(const QString& path)
{
    QByteArray bytes;
    if (readFolderFile(path + QStringLiteral(".txt"), MaxFirmwareNotesBytes, &bytes) != FolderFileRead::Ok)
        return {};
    // As a text-mode read gives them.
    return QString::fromUtf8(bytes).remove(QLatin1Char('\r'));
}
