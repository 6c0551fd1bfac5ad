/*
 * Checks the parts of an update manifest before anything is downloaded or written.
 * isAcceptableRoot() admits only http and https roots with a host. manifestPathRefusal() returns
 * an empty text for an acceptable file path, and otherwise the reason for refusing it. Its checks
 * run in order: plain text rules first, then containment after cleaning, then symbolic links on
 * disk, then whether the joined address keeps the root's server.
 */
#include "ManifestPathCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace Updater {

namespace {

bool isBelow(const QString& path, const QString& folder)
{
    // "/opt/app/x" is below "/opt/app"; "/opt/apple" and "/opt/app/" are not.
    return path.startsWith(folder + QLatin1Char('/')) && path.size() > folder.size() + 1;
}

// A component that is a symbolic link must lead to a place inside the folder; one that leads nowhere is refused
// too, since a folder could later appear at its target.
QString linkRefusal(const QString& folder, const QStringList& segments)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    // A folder that does not exist has no links to check.
    if (canonicalFolder.isEmpty())
        return QString();
    QString prefix = folder;
    for (const QString& segment : segments) {
        prefix += QLatin1Char('/') + segment;
        const QFileInfo info(prefix);
        if (info.isSymLink()) {
            const QString target = info.canonicalFilePath();
            if (target.isEmpty())
                return QStringLiteral("symbolic link without target");
            if (!isBelow(target, canonicalFolder))
                return QStringLiteral("symbolic link leading out of the program folder");
        } else if (!info.exists()) {
            // Nothing past a missing component can exist, so the walk stops there.
            break;
        }
    }
    return QString();
}

bool sameServer(const QUrl& a, const QUrl& b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port() == b.port() && a.userInfo() == b.userInfo();
}

} // namespace

bool isAcceptableRoot(const QString& root)
{
    const QUrl url(root, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

QString manifestPathRefusal(const QString& folder, const QString& root, const QString& path)
{
    if (path.isEmpty())
        return QStringLiteral("empty path");
    for (const QChar c : path) {
        // Rejects C0 control characters and DEL.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return QStringLiteral("control character in path");
    }
    if (path.contains(QLatin1Char('\\')))
        return QStringLiteral("backslash in path");
    if (!path.startsWith(QLatin1Char('/')))
        return QStringLiteral("path does not begin with /");
    // Drive letters ("C:") and Windows stream names ("file:stream") would name something else than a plain
    // file below the folder.
    if (path.contains(QLatin1Char(':')))
        return QStringLiteral("drive or stream name in path");

    // After the leading "/" is dropped, "/a//b" and "/a/" each yield an empty segment, which the
    // loop refuses.
    const QStringList segments = path.mid(1).split(QLatin1Char('/'));
    for (const QString& segment : segments) {
        if (segment.isEmpty())
            return QStringLiteral("empty path segment");
        if (segment == QLatin1String(".") || segment == QLatin1String(".."))
            return QStringLiteral("dot segment in path");
    }

    const QString cleanFolder = QDir::cleanPath(folder);
    // Cleaning the folder also removes any trailing slash, which isBelow() needs in order to
    // compare.
    if (!isBelow(QDir::cleanPath(cleanFolder + path), cleanFolder))
        return QStringLiteral("path outside the program folder");

    const QString link = linkRefusal(cleanFolder, segments);
    if (!link.isEmpty())
        return link;

    const QUrl base(root, QUrl::TolerantMode);
    const QUrl address(root + path, QUrl::TolerantMode);
    // The root joined with the path must still parse and keep the root's scheme, host, port and
    // user info.
    if (!address.isValid() || !sameServer(base, address))
        return QStringLiteral("path changes the download host");
    return QString();
}

} // namespace Updater
