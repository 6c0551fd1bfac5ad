#pragma once

#include "FolderFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Local firmware files: finding them below a folder, reading them for an upload, and the folder the bulk
// upload sends with each.

// The "*.aut" and "*.bin" files (any case) below a folder, breadth first, as canonical paths. Links are
// followed, but every canonical folder is visited once and only what lies below the folder's own canonical
// path is listed, so a link loop ends and a link out of the folder adds nothing. Only regular files count;
// unreadable folders are skipped.
QStringList scanFirmwareFolder(const QString& folder);

// The folder the bulk upload sends for a file: the chosen folder's canonical parent, ending in "/".
QString firmwareRootDir(const QString& chosenFolder);

// The file's folder relative to rootDir, which is removed as a prefix only: rootDir /r/ and /r/fw/s/r/t/a.bin
// give "fw/s/r/t". A folder outside rootDir gives an empty text.
QString firmwareRelativeDir(const QString& rootDir, const QString& filePath);

using FirmwareFileCheck = FolderFileRead;

// Reads a firmware file whole, as readFolderFile does with the limit MaxFirmwareBytes: anything but a regular
// file (a folder, a device, a pipe, a link to one) is Unreadable, a larger file TooLarge.
FirmwareFileCheck readFirmwareFile(const QString& path, QByteArray* data);

// The largest notes file beside a firmware file that is read.
constexpr qint64 MaxFirmwareNotesBytes = 64 * 1024;

// The notes beside a file: the UTF-8 text of "<path>.txt" without carriage returns; empty when there is none or
// it is refused by readFolderFile (not a regular file, more than MaxFirmwareNotesBytes).
QString readFirmwareNotes(const QString& path);
