/*
 * Writes and reads the test folders' files and builds manifest JSON text. entryJson describes one
 * file by its MD5, path and size, and manifestJson joins such entries under a root. writeFile
 * creates missing parent folders. Failures are silent: nothing is written, or an empty array is
 * read.
 */
#include "UpdaterTestFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace UpdaterTestFolder {

void writeFile(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(contents);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString md5Hex(const QByteArray& contents)
{
    return QString::fromLatin1(QCryptographicHash::hash(contents, QCryptographicHash::Md5).toHex());
}

QByteArray entryJson(const QString& path, const QByteArray& contents, bool upperCaseHash)
{
    QString hash = md5Hex(contents);
    if (upperCaseHash)
        hash = hash.toUpper();
    // For contents "abc" at "/a" this gives {"Hash":"<32 hex digits>","Path":"/a","Size":3}, with
    // the size counted in bytes.
    return QStringLiteral("{\"Hash\":\"%1\",\"Path\":\"%2\",\"Size\":%3}")
        .arg(hash, path)
        .arg(contents.size())
        .toUtf8();
}

QByteArray manifestJson(const QString& root, const QList<QByteArray>& entries)
{
    QByteArray joined;
    for (const QByteArray& entry : entries)
        joined += (joined.isEmpty() ? "" : ",") + entry;
    return "{\"root\":\"" + root.toUtf8() + "\",\"files\":[" + joined + "]}";
}

} // namespace UpdaterTestFolder
