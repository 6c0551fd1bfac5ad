#pragma once

#include <QByteArray>
#include <QString>

// Reading a file that a user or another program put into a folder: whatever stands under the name (a pipe, a
// device, a folder, a link to one of them, a huge file) never blocks the reader and is never read past a
// limit. Only a regular file, after links are followed, is read.

enum class FolderFileRead {
    Ok,
    Missing,    // nothing under the name (also a link to nothing)
    TooLarge,   // a regular file of more than the limit, also one that grew past it while it was read
    Unreadable, // anything but a regular file, or a file that does not open or read
};

// Reads the whole file at `path` into `data` when it is a regular file of at most `limit` bytes. The name is
// opened without waiting for a peer (a pipe swapped in after the check cannot block the open), and what was
// opened is checked again. `data` is left alone unless the result is Ok. `limit` is below 2 GiB.
FolderFileRead readFolderFile(const QString& path, qint64 limit, QByteArray* data);
