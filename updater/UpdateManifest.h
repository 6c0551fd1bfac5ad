#pragma once

#include "FileEntry.h"

#include <QByteArray>
#include <QString>

namespace Updater {

// The update manifest: a JSON object with "root" (base address of the files) and "files" (one object per program
// file with "Hash", "Path" and "Size"). Reading it checks every entry, because the updater runs what it
// downloads: one bad "Hash" or "Path" refuses the whole manifest, so that nothing of it is written. "Size" only
// drives the progress display; one that is missing or no byte count reads as 0.
class UpdateManifest
{
public:
    enum class Status {
        Accepted,
        NotObject, // not JSON or not an object: no manifest was received
        Refused,   // an object, but not one the updater may act on
    };

    Status status = Status::NotObject;
    QString root;
    FileEntries entries;
    QString reason; // why it was refused, for the run log

    // Reads `body` as the manifest of the program folder `folder` (absolute, "/" separators).
    static UpdateManifest parse(const QByteArray& body, const QString& folder);

    // The download address of a path: the root followed directly by the path.
    static QString downloadAddress(const QString& root, const QString& path) { return root + path; }
};

} // namespace Updater
