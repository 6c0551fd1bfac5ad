// libFuzzer target: the update manifest, whatever bytes the update host sends, read against a program folder that
// holds a file, a folder and two symbolic links (one leading inside, one out of it). Whatever the manifest reader
// accepts must be safe to act on, checked here by other means than its own: every path names a place strictly
// below the folder once resolved on disk, and every download address stays on the root's scheme, host and port.

#include "FileHash.h"
#include "ManifestPathCheck.h"
#include "UpdateManifest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdint>
#include <cstdlib>

using namespace Updater;

namespace {

QString folder;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The place a path names once every symbolic link of its existing part is followed.
QString resolved(const QString& path)
{
    QString existing = path;
    QString rest;
    while (!QFileInfo::exists(existing) && existing.size() > folder.size()) {
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        rest = existing.mid(slash) + rest;
        existing = existing.left(slash);
    }
    return QFileInfo(existing).canonicalFilePath() + rest;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Removed when the fuzzer ends.
    static QTemporaryDir base;
    const QString top = QFileInfo(base.path()).canonicalFilePath();
    folder = top + QStringLiteral("/program");
    const QString outside = top + QStringLiteral("/outside");
    QDir().mkpath(outside);
    QDir().mkpath(folder + QStringLiteral("/lang"));
    QFile corvane(folder + QStringLiteral("/Corvane"));
    corvane.open(QIODevice::WriteOnly);
    QFile::link(folder + QStringLiteral("/lang"), folder + QStringLiteral("/inside"));
    QFile::link(outside, folder + QStringLiteral("/out"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const UpdateManifest manifest = UpdateManifest::parse(body, folder);
    if (manifest.status != UpdateManifest::Status::Accepted) {
        check(manifest.entries.isEmpty() && !manifest.reason.isEmpty());
        return 0;
    }

    check(isAcceptableRoot(manifest.root));
    const QUrl root(manifest.root, QUrl::TolerantMode);
    for (const FileEntry& entry : manifest.entries) {
        check(isMd5Text(entry.Hash));
        check(manifestPathRefusal(folder, manifest.root, entry.Path).isEmpty());

        const QString target = resolved(QDir::cleanPath(folder + entry.Path));
        check(target.startsWith(folder + QLatin1Char('/')) && target.size() > folder.size() + 1);

        const QUrl address(UpdateManifest::downloadAddress(manifest.root, entry.Path), QUrl::TolerantMode);
        check(address.isValid());
        check(address.scheme().compare(root.scheme(), Qt::CaseInsensitive) == 0);
        check(address.host().compare(root.host(), Qt::CaseInsensitive) == 0);
        check(address.port() == root.port());
    }
    return 0;
}
