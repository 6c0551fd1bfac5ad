/*
 * Turns a manifest body into an UpdateManifest by checking "root" first and then each "files"
 * entry in order. Parsing stops at the first bad entry and returns a Refused result with no
 * entries and a reason that begins with the entry's zero-based index. A body that is not a JSON
 * object keeps the default NotObject status.
 */
#include "UpdateManifest.h"

#include "FileHash.h"
#include "ManifestPathCheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cmath>

namespace Updater {

namespace {

UpdateManifest refused(UpdateManifest manifest, const QString& reason)
{
    // The entries accepted so far are dropped, so a refused manifest never yields a partial list.
    // A root that has already been read stays set.
    manifest.status = UpdateManifest::Status::Refused;
    manifest.entries.clear();
    manifest.reason = reason;
    return manifest;
}

// "Size" only feeds the progress display: a value that is no byte count (missing, text, negative, too large)
// counts as 0 instead of refusing the update.
quint64 byteCount(const QJsonValue& size)
{
    const double bytes = size.toDouble(0);
    if (!std::isfinite(bytes) || bytes < 0 || bytes >= 18446744073709551616.0)
        return 0;
    return static_cast<quint64>(bytes);
}

} // namespace

UpdateManifest UpdateManifest::parse(const QByteArray& body, const QString& folder)
{
    UpdateManifest manifest;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // Both a syntax error and valid JSON that is not an object end here with status NotObject.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        manifest.reason = QStringLiteral("not a JSON object");
        return manifest;
    }
    const QJsonObject object = document.object();
    const QJsonValue root = object.value(QLatin1String("root"));
    const QJsonValue files = object.value(QLatin1String("files"));
    if (!root.isString())
        return refused(manifest, QStringLiteral("no \"root\" text"));
    manifest.root = root.toString();
    if (!isAcceptableRoot(manifest.root))
        return refused(manifest, QStringLiteral("\"root\" is not an http address: ") + manifest.root);
    if (!files.isArray())
        return refused(manifest, QStringLiteral("no \"files\" array"));

    QSet<QString> seen;
    const QJsonArray array = files.toArray();
    for (int i = 0; i < array.size(); ++i) {
        const QString where = QStringLiteral("entry %1: ").arg(i);
        if (!array.at(i).isObject())
            return refused(manifest, where + QStringLiteral("not an object"));
        const QJsonObject item = array.at(i).toObject();
        const QJsonValue hash = item.value(QLatin1String("Hash"));
        const QJsonValue path = item.value(QLatin1String("Path"));
        if (!hash.isString() || !path.isString())
            return refused(manifest, where + QStringLiteral("\"Hash\" or \"Path\" missing"));

        FileEntry entry;
        entry.Hash = hash.toString();
        entry.Path = path.toString();
        if (!isMd5Text(entry.Hash))
            return refused(manifest, where + QStringLiteral("\"Hash\" is not an MD5 value"));
        entry.Size = byteCount(item.value(QLatin1String("Size")));

        const QString refusal = manifestPathRefusal(folder, manifest.root, entry.Path);
        if (!refusal.isEmpty())
            return refused(manifest, where + refusal + QStringLiteral(": ") + entry.Path);
        // The program folder may lie on a file system that ignores letter case.
        const QString key = entry.Path.toLower();
        // Matching ignores case, so "Bin/A.dll" after "bin/a.dll" refuses the whole manifest.
        if (seen.contains(key))
            return refused(manifest, where + QStringLiteral("duplicate path: ") + entry.Path);
        seen.insert(key);
        manifest.entries.append(entry);
    }
    // An empty "files" array is accepted and gives zero entries.
    manifest.status = Status::Accepted;
    return manifest;
}

} // namespace Updater
