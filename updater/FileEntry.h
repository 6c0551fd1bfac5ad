#pragma once

#include <QList>
#include <QString>

namespace Updater {

// One program file of the update manifest.
struct FileEntry
{
    QString Hash; // MD5 of the contents, hexadecimal, either letter case
    QString Path; // below the program folder, beginning with "/"; appended to the manifest's root as well
    quint64 Size = 0;
};

using FileEntries = QList<FileEntry>;

} // namespace Updater
