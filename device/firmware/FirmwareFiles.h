#pragma once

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

enum class FirmwareFileCheck { Ok, Missing, TooLarge, Unreadable };

// Reads a firmware file whole. Anything but a regular file (a folder, a device, a pipe) is Unreadable; at most
// MaxFirmwareBytes + 1 bytes are read, so a file that grows past the limit after its size was checked is still
// TooLarge.
FirmwareFileCheck readFirmwareFile(const QString& path, QByteArray* data);

// The notes beside a file: the UTF-8 text of "<path>.txt", empty when there is none or it does not open.
QString readFirmwareNotes(const QString& path);
