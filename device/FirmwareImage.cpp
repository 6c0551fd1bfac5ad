#include "FirmwareImage.h"

#include "FolderFile.h"
#include "HttpFunctions.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cstring>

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

namespace {

QString mediaTypeOf(const QString& contentType)
{
    return contentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
}

// ASCII white space: space, and tab to carriage return.
bool isBlank(int unit)
{
    return unit == ' ' || (unit >= '\t' && unit <= '\r');
}

bool isAsciiLetter(int unit)
{
    return (unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z');
}

bool isNameUnit(int unit)
{
    return isAsciiLetter(unit) || (unit >= '0' && unit <= '9') || unit == '-' || unit == '_' || unit == ':' ||
           unit == '.';
}

// The start of received bytes as a row of code units: single bytes, or UTF-16 ones once a UTF-16 byte-order
// mark has been read. Markup is ASCII, so a unit outside it only ever stands for some other character.
class MarkupReader
{
public:
    explicit MarkupReader(const QByteArray& bytes)
        : bytes(bytes)
    {}

    // The unit `ahead` units past the current one; -1 past the end.
    int at(int ahead = 0) const
    {
        const qsizetype index = position + qsizetype(ahead) * width;
        if (index < 0 || index + width > bytes.size())
            return -1;
        const auto first = static_cast<quint8>(bytes.at(static_cast<int>(index)));
        if (width == 1)
            return first;
        const auto second = static_cast<quint8>(bytes.at(static_cast<int>(index + 1)));
        return bigEndian ? (first << 8 | second) : (second << 8 | first);
    }

    void advance(int units) { position += qsizetype(units) * width; }

    // Whether the units ahead are `ascii`, letters in any case.
    bool startsWith(const char* ascii) const
    {
        for (int i = 0; ascii[i]; ++i) {
            const int unit = at(i);
            const int wanted = static_cast<unsigned char>(ascii[i]);
            if (unit != wanted && !(isAsciiLetter(wanted) && (unit | 0x20) == (wanted | 0x20)))
                return false;
        }
        return true;
    }

    // Past the next `ascii`; false, at the end, when there is none.
    bool skipPast(const char* ascii)
    {
        const int length = static_cast<int>(qstrlen(ascii));
        for (; at() != -1; advance(1)) {
            if (startsWith(ascii)) {
                advance(length);
                return true;
            }
        }
        return false;
    }

    void skipBlanks()
    {
        while (isBlank(at()))
            advance(1);
    }

    // White space and byte-order marks, in any number and order.
    void skipBlanksAndMarks()
    {
        static const QByteArray utf8Mark("\xEF\xBB\xBF");
        for (;;) {
            if (isBlank(at())) {
                advance(1);
            } else if (width == 2 && at() == 0xFEFF) {
                advance(1);
            } else if (width == 1 && bytes.mid(static_cast<int>(position), utf8Mark.size()) == utf8Mark) {
                position += utf8Mark.size();
            } else if (width == 1 && (at() == 0xFF || at() == 0xFE) && at(1) == (at() ^ 0x01)) {
                bigEndian = at() == 0xFE;
                position += 2;
                width = 2;
            } else {
                return;
            }
        }
    }

    // The name that begins here, in lower case; empty when none does.
    QByteArray readName()
    {
        QByteArray name;
        for (int unit = at(); isNameUnit(unit); unit = at()) {
            name += static_cast<char>(unit | (isAsciiLetter(unit) ? 0x20 : 0));
            advance(1);
        }
        return name;
    }

    // Past the '>' that closes a doctype, over quoted texts and an internal subset in brackets.
    bool skipDoctype()
    {
        int quote = 0;
        int depth = 0;
        for (int unit = at(); unit != -1; advance(1), unit = at()) {
            if (quote) {
                quote = unit == quote ? 0 : quote;
            } else if (unit == '"' || unit == '\'') {
                quote = unit;
            } else if (unit == '[') {
                ++depth;
            } else if (unit == ']') {
                depth = qMax(0, depth - 1);
            } else if (unit == '>' && depth == 0) {
                advance(1);
                return true;
            }
        }
        return false;
    }

private:
    const QByteArray& bytes;
    qsizetype position = 0;
    int width = 1;
    bool bigEndian = false;
};

// Whether a name read by readName ends there: white space, the end of its tag, or the end of what was received.
bool endsName(int unit, const char* closers)
{
    return unit == -1 || isBlank(unit) || (unit > 0 && unit < 0x80 && std::strchr(closers, unit));
}

// The Unicode characters that are controls, white space aside: C0 but tab to carriage return, DEL, and C1 but
// the next-line character.
bool isControl(uint character)
{
    if (character < 0x20)
        return !(character >= '\t' && character <= '\r');
    return character == 0x7F || (character >= 0x80 && character <= 0x9F && character != 0x85);
}

// A byte that text in no 8-bit or multi-byte encoding holds: a C0 control but white space (tab to carriage
// return), the shifts SO and SI and the escape, which ISO-2022 switches its character sets with; or DEL. Every
// other byte is a character or part of one in some code page, Latin-1, Windows-125x, KOI8-R, GBK, GB18030, Big5,
// Shift-JIS or EUC-KR among them.
bool isBinaryByte(quint8 byte)
{
    return byte <= 0x08 || (byte >= 0x10 && byte <= 0x1A) || (byte >= 0x1C && byte <= 0x1F) || byte == 0x7F;
}

// The end of bytes without the run of NUL and 0xFF bytes that closes them, not before `start`: the padding of
// a file cut to a block or of an erased flash page.
int endWithoutPadding(const QByteArray& bytes, int start)
{
    int end = bytes.size();
    while (end > start && (bytes.at(end - 1) == '\0' || bytes.at(end - 1) == '\xFF'))
        --end;
    return end;
}

// Whether the UTF-16 characters in either byte order that begin in bytes [start, end) are well-formed (pairs of
// surrogates, no lone one) and no controls.
bool isUtf16Text(const QByteArray& bytes, int start, int end, bool bigEndian)
{
    const auto unitAt = [&bytes, bigEndian](int index) -> uint {
        if (index + 2 > bytes.size())
            return 0x110000; // a half unit
        const auto first = static_cast<quint8>(bytes.at(index));
        const auto second = static_cast<quint8>(bytes.at(index + 1));
        return bigEndian ? uint(first << 8 | second) : uint(second << 8 | first);
    };
    int index = start;
    while (index < end) {
        uint character = unitAt(index);
        index += 2;
        if (character > 0xFFFF || (character >= 0xDC00 && character <= 0xDFFF))
            return false;
        if (character >= 0xD800 && character <= 0xDBFF) {
            const uint trail = unitAt(index);
            if (trail < 0xDC00 || trail > 0xDFFF)
                return false;
            index += 2;
        } else if (isControl(character)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool isWebPageType(const QString& contentType)
{
    const QString mediaType = mediaTypeOf(contentType);
    return mediaType == QLatin1String("text/html") || mediaType == QLatin1String("application/xhtml+xml");
}

bool isDocumentType(const QString& contentType)
{
    if (isWebPageType(contentType))
        return true;
    const QString mediaType = mediaTypeOf(contentType);
    const int slash = mediaType.indexOf(QLatin1Char('/'));
    if (slash <= 0)
        return false;
    const QStringRef subtype = mediaType.midRef(slash + 1);
    return subtype == QLatin1String("xml") || subtype == QLatin1String("json") ||
           subtype.endsWith(QLatin1String("+xml")) || subtype.endsWith(QLatin1String("+json"));
}

bool isIdentityEncoding(const QString& contentEncoding)
{
    const QStringList codings = contentEncoding.split(QLatin1Char(','));
    return std::all_of(codings.begin(), codings.end(), [](const QString& coding) {
        const QString name = coding.trimmed();
        return name.isEmpty() || name.compare(QLatin1String("identity"), Qt::CaseInsensitive) == 0;
    });
}

bool startsLikeWebPage(const QByteArray& bytes)
{
    static const QSet<QByteArray> pageElements{"html", "head", "body", "title", "meta", "script", "link"};
    MarkupReader markup(bytes);
    markup.skipBlanksAndMarks();
    for (;;) {
        markup.skipBlanks();
        if (markup.startsWith("<?")) {
            if (!markup.skipPast("?>"))
                return false;
        } else if (markup.startsWith("<!--")) {
            markup.advance(4);
            if (!markup.skipPast("-->"))
                return false;
        } else if (markup.startsWith("<!doctype")) {
            markup.advance(9);
            markup.skipBlanks();
            if (markup.readName() == "html" && endsName(markup.at(), ">["))
                return true;
            if (!markup.skipDoctype())
                return false;
        } else if (markup.at() == '<') {
            markup.advance(1);
            return pageElements.contains(markup.readName()) && endsName(markup.at(), ">/");
        } else {
            return false;
        }
    }
}

bool startsAsText(const QByteArray& bytes)
{
    constexpr int window = 512;
    int start = 0;
    bool utf16 = false;
    bool bigEndian = false;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        start = 3;
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        start = 2;
        utf16 = true;
        bigEndian = bytes.at(0) == '\xFE';
    }
    int end = endWithoutPadding(bytes, start);
    // The last UTF-16 unit keeps its byte that was taken for padding.
    if (utf16 && (end - start) % 2 != 0 && end < bytes.size())
        ++end;
    end = qMin(end, start + window);
    if (end <= start)
        return false;
    if (utf16)
        return isUtf16Text(bytes, start, end, bigEndian);
    return std::none_of(bytes.constData() + start, bytes.constData() + end,
                        [](char byte) { return isBinaryByte(static_cast<quint8>(byte)); });
}

const char* whyNotAnImage(const QByteArray& bytes, const HttpGetReply& reply, ImageUse use, qint64 listedSize)
{
    if (!isIdentityEncoding(reply.contentEncoding))
        return "an encoded reply, not the image itself";
    if (isWebPageType(reply.contentType))
        return "a web page by its type";
    if (startsLikeWebPage(bytes))
        return "a web page by its first bytes";
    // An application's listed size vouches for its body, XML and other text included; nothing vouches for the
    // boot image's or for that of an application whose list gives no size.
    if (use == ImageUse::Application && listedSize > 0)
        return nullptr;
    if (isDocumentType(reply.contentType))
        return "a document by its type, and no listed size vouches for it";
    if (startsAsText(bytes))
        return "text, and no listed size vouches for it";
    return nullptr;
}

bool hasListedSize(const QByteArray& bytes, qint64 listedSize)
{
    return listedSize <= 0 || bytes.size() == listedSize;
}

QByteArray downloadImage(const QString& address, QObject* progressReceiver, qint64 listedSize, ImageUse use)
{
    HttpGetReply reply;
    const QByteArray bytes = httpGet(address, progressReceiver, &reply);
    if (bytes.isEmpty())
        return {};
    if (const char* reason = whyNotAnImage(bytes, reply, use, listedSize)) {
        qCDebug(lcFirmwareImage) << reason << address << reply.contentType << reply.contentEncoding << bytes.size()
                                 << "listed:" << listedSize;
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
    if (path.isEmpty())
        return {};
    const QByteArray image = readLocalImage(path);
    if (startsAsText(image)) {
        qCDebug(lcFirmwareImage) << "text, not a boot image:" << path << image.size();
        return {};
    }
    return image;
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
    return downloadImage(address, progressReceiver, 0, ImageUse::Boot);
}
