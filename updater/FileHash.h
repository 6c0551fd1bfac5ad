#pragma once

#include <QByteArray>
#include <QString>

namespace Updater {

// The MD5 of a file's contents as lower-case hexadecimal text, read in a stream. Empty when the file cannot be
// opened or read.
QString fileMd5(const QString& path);

// MD5 texts are equal without regard to letter case.
bool sameMd5(const QString& a, const QString& b);

// 32 hexadecimal digits.
bool isMd5Text(const QString& text);

} // namespace Updater
