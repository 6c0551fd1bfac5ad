#include "FirmwareImage.h"

#include "FolderFile.h"
#include "HttpFunctions.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QUrl>
#include <QtEndian>

#include <zlib.h>

Q_LOGGING_CATEGORY(lcFirmwareImage, "corvane.images")

namespace {

// qUncompress refuses more than this too.
constexpr quint32 maxUnpackedSize = 0x7fffffffu - 16;

// A zlib header: deflate with a window of at most 32 KiB, and a check value that makes it a multiple of 31.
bool startsLikeQCompress(const QByteArray& bytes)
{
    if (bytes.size() < 6)
        return false;
    const auto cmf = static_cast<quint8>(bytes.at(4));
    const auto flg = static_cast<quint8>(bytes.at(5));
    return (cmf & 0x0F) == 8 && (cmf >> 4) <= 7 && ((cmf << 8) | flg) % 31 == 0;
}

} // namespace

QByteArray readLocalImage(const QString& path)
{
    QByteArray bytes;
    return readFolderFile(path, MaxImageFileBytes, &bytes) == FolderFileRead::Ok ? bytes : QByteArray();
}

bool isWebAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

QString firmwareAddress(const QString& appPath, const QString& hostBase)
{
    QString address = appPath;
    address.replace(QStringLiteral("./Upload/pellix"), hostBase);
    return isWebAddress(address) ? address : QString();
}

QByteArray imageToWrite(const QByteArray& bytes)
{
    if (!startsLikeQCompress(bytes))
        return bytes;
    const quint32 announced = qFromBigEndian<quint32>(bytes.constData());
    if (announced == 0 || announced > maxUnpackedSize)
        return {};
    QByteArray unpacked(static_cast<int>(announced), Qt::Uninitialized);
    uLongf size = announced;
    const int result =
        uncompress(reinterpret_cast<Bytef*>(unpacked.data()), &size,
                   reinterpret_cast<const Bytef*>(bytes.constData() + 4), static_cast<uLong>(bytes.size() - 4));
    if (result != Z_OK || size != announced)
        return {};
    return unpacked;
}

bool isWebPageType(const QString& contentType)
{
    const QString mediaType = contentType.section(QLatin1Char(';'), 0, 0).trimmed();
    return mediaType.compare(QLatin1String("text/html"), Qt::CaseInsensitive) == 0 ||
           mediaType.compare(QLatin1String("application/xhtml+xml"), Qt::CaseInsensitive) == 0;
}

bool startsLikeWebPage(const QByteArray& bytes)
{
    static const QByteArray byteOrderMark("\xEF\xBB\xBF");
    // ASCII white space: space, and tab to carriage return.
    const auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    int start = 0;
    for (;;) {
        if (start < bytes.size() && isBlank(bytes.at(start)))
            ++start;
        else if (bytes.mid(start, byteOrderMark.size()) == byteOrderMark)
            start += byteOrderMark.size();
        else
            break;
    }
    const QByteArray head = bytes.mid(start, 14).toLower();
    return head.startsWith("<!doctype html") || head.startsWith("<html");
}

bool hasListedSize(const QByteArray& bytes, qint64 listedSize)
{
    return listedSize <= 0 || bytes.size() == listedSize;
}

QByteArray downloadImage(const QString& address, QObject* progressReceiver, qint64 listedSize)
{
    HttpGetReply reply;
    const QByteArray bytes = httpGet(address, progressReceiver, &reply);
    if (bytes.isEmpty())
        return {};
    if (isWebPageType(reply.contentType) || startsLikeWebPage(bytes)) {
        qCDebug(lcFirmwareImage) << "a web page, not an image:" << address << reply.contentType << bytes.size();
        return {};
    }
    if (listedSize <= 0 && !reply.delimited) {
        qCDebug(lcFirmwareImage) << "no size to check and no length in the reply, so maybe cut short:" << address
                                 << bytes.size();
        return {};
    }
    return bytes;
}

QString newerBootImage(const QByteArray& list, int modelNumber, int version)
{
    bool ok = false;
    const QJsonObject boot = parseJsonObject(list, &ok);
    if (!ok)
        return {};
    const QJsonObject entry = boot.value(QString::number(modelNumber)).toObject();
    if (entry.value(QStringLiteral("ver")).toInt() <= version)
        return {};
    return entry.value(QStringLiteral("url")).toString();
}

QByteArray localBootImage(int modelNumber, int version)
{
    QByteArray list;
    if (readFolderFile(QStringLiteral("./boot/update.json"), MaxBootListBytes, &list) != FolderFileRead::Ok)
        return {};
    const QString path = newerBootImage(list, modelNumber, version);
    return path.isEmpty() ? QByteArray() : readLocalImage(path);
}

QByteArray serverBootImage(const QString& host, int modelNumber, int version, QObject* progressReceiver)
{
    const QByteArray list = httpGet(QStringLiteral("http://%1:19320/boot/update.json").arg(host));
    if (list.isEmpty())
        return {};
    const QString address = newerBootImage(list, modelNumber, version);
    if (!isWebAddress(address))
        return {};
    // The boot list names no size.
    return downloadImage(address, progressReceiver, 0);
}
