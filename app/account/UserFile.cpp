/*
 * Reads and writes the saved log-in file. readUserFile checks the file through readFolderFile,
 * undoes the length-prefixed zlib framing with uncompressFramed, parses the JSON object and
 * recovers the digest. writeUserFile protects the digest, builds the bytes with encodeUserFile and
 * replaces the file through QSaveFile. The two size limits bound a read twice: once on the raw
 * file and once on the declared uncompressed size.
 */
#include "UserFile.h"

#include "DigestProtection.h"
#include "FolderFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtEndian>

#include <cerrno>
#include <sys/stat.h>
#include <zlib.h>

namespace {

bool isLegacyDigest(const QString& text)
{
    // The pattern is anchored at both ends, so "abc" or a 33-digit value is not legacy and goes to
    // unprotectDigest instead.
    static const QRegularExpression legacy(QStringLiteral("^[0-9A-Fa-f]{32}$"));
    return legacy.match(text).hasMatch();
}

// Undoes qCompress without Qt's warnings on damaged data; refuses large declared sizes before inflating.
bool uncompressFramed(const QByteArray& data, QByteArray* out)
{
    // The data needs four bytes of length plus at least one byte of zlib stream, so a 4-byte file
    // never reaches uncompress.
    if (data.size() < 5)
        return false;
    const quint32 declared = qFromBigEndian<quint32>(data.constData());
    // With MaxUserFileContent at 64 KiB, a declared size of 70000 is refused here, before any
    // buffer is allocated.
    if (declared == 0 || declared > static_cast<quint32>(MaxUserFileContent))
        return false;
    QByteArray result(static_cast<int>(declared), '\0');
    uLongf length = declared;
    const int status =
        uncompress(reinterpret_cast<Bytef*>(result.data()), &length,
                   reinterpret_cast<const Bytef*>(data.constData()) + 4, static_cast<uLong>(data.size() - 4));
    // A stream that ends short of the declared size, or one that needs more room than that, is
    // refused, so out only ever receives exactly the declared number of bytes.
    if (status != Z_OK || length != declared)
        return false;
    *out = result;
    return true;
}

bool isSymbolicLink(const QString& path)
{
    struct stat info = {};
    // lstat looks at the path itself, not at the target of a link.
    return lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

} // namespace

QString defaultUserFilePath()
{
    return QStringLiteral("./User.bin");
}

UserFileContents readUserFile(const QString& path)
{
    UserFileContents contents;
    struct stat info = {};
    // Only a path that does not exist counts as Missing; any other lstat failure, such as a folder
    // that cannot be searched, goes on and ends Unusable.
    if (lstat(QFile::encodeName(path).constData(), &info) != 0 && errno == ENOENT)
        return contents;
    contents.state = UserFileState::Unusable;
    QByteArray data;
    QByteArray json;
    if (readFolderFile(path, MaxUserFileSize, &data) != FolderFileRead::Ok || !uncompressFramed(data, &json))
        return contents;
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return contents;
    const QJsonObject object = document.object();
    SavedLogin& login = contents.login;
    login.name = object.value(QLatin1String("name")).toString();
    // A missing or non-boolean value reads as false.
    login.autoLogin = object.value(QLatin1String("auto")).toBool(false);
    login.remember = object.value(QLatin1String("remember")).toBool(false);
    const QString stored = object.value(QLatin1String("password")).toString();
    // An empty text or a legacy digest is kept as it is; anything else must be unprotected under
    // this name, or the file is Unusable.
    if (stored.isEmpty() || isLegacyDigest(stored))
        login.digest = stored;
    else if (!unprotectDigest(stored, login.name, &login.digest))
        return contents;
    contents.state = UserFileState::Usable;
    return contents;
}

QByteArray encodeUserFile(const QString& name, const QString& storedPassword, bool autoLogin, bool remember)
{
    const QJsonObject object{{QStringLiteral("name"), name},
                             {QStringLiteral("password"), storedPassword},
                             {QStringLiteral("auto"), autoLogin},
                             {QStringLiteral("remember"), remember}};
    return qCompress(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

bool writeUserFile(const SavedLogin& login, const QString& path)
{
    // QSaveFile would follow a link and write its target.
    if (isSymbolicLink(path))
        return false;
    QString stored;
    // Only a log-in kept for later stores a digest; with both flags off, "password" is written
    // empty.
    if ((login.autoLogin || login.remember) && !login.digest.isEmpty())
        stored = protectDigest(login.digest, login.name);
    const QByteArray data = encodeUserFile(login.name, stored, login.autoLogin, login.remember);
    QSaveFile file(path);
    // Unbuffered, so a short write (disk full, file-size limit) shows here: commit() does not notice a failed
    // flush of buffered bytes and would put a cut file in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // The temporary file takes an old file's permissions; the saved log-in is this user's alone.
    if (fchmod(file.handle(), 0600) != 0 || file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
