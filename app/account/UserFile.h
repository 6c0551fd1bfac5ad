#pragma once

#include <QString>

// The saved log-in "./User.bin": Qt's qCompress framing (4-byte big-endian length, then a zlib stream) around
// one indented JSON object {"auto", "name", "password", "remember"}. "password" holds the digest protected by
// DigestProtection when "auto" or "remember" is set, else an empty text; a value of exactly 32 hexadecimal
// digits is taken as an unprotected digest of older files.

struct SavedLogin
{
    QString name;
    QString digest; // the plain password digest (never stored so)
    bool autoLogin = false;
    bool remember = false;
};

enum class UserFileState {
    Missing,  // no file: nothing to say to the user
    Usable,   // read, and the digest (if any) recovered
    Unusable, // there, but unreadable, damaged, too large, or its digest cannot be recovered by this user
};

struct UserFileContents
{
    UserFileState state = UserFileState::Missing;
    SavedLogin login; // for Unusable: whatever could be read (often the name), never a digest
};

QString defaultUserFilePath(); // "./User.bin"

// Reads the file as readFolderFile does: anything but a regular file (a pipe, a folder, a device) is Unusable
// and never blocks. A file over MaxUserFileSize, or one declaring more than MaxUserFileContent uncompressed bytes,
// is refused before anything is decompressed.
UserFileContents readUserFile(const QString& path = defaultUserFilePath());

// Writes the file through a temporary file renamed into place, mode 0600; refuses a path that is a symbolic
// link. When protection fails "password" is written empty, never in the clear. False when nothing was written;
// the old file then stays as it was.
bool writeUserFile(const SavedLogin& login, const QString& path = defaultUserFilePath());

// The bytes of the file for a login (digest already protected or empty); exposed for tests.
QByteArray encodeUserFile(const QString& name, const QString& storedPassword, bool autoLogin, bool remember);

constexpr int MaxUserFileSize = 8 * 1024;
constexpr int MaxUserFileContent = 64 * 1024;
