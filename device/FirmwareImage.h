#pragma once

#include <QByteArray>
#include <QString>

class QObject;
struct HttpGetReply;

// Application and boot images on their way to the tool's flash: where they are downloaded from, how they are
// unpacked, and the boot lists that name a newer boot image. Plain functions; the downloads block their thread.

// The largest application or boot image file of the local sources that is read: the firmware service's limit
// on a firmware file (10 MiB), which every flash area of the tool fits in.
constexpr qint64 MaxImageFileBytes = 10485760;
// The largest local boot list that is read.
constexpr qint64 MaxBootListBytes = 64 * 1024;

// An image file of the local sources, as readFolderFile reads it with MaxImageFileBytes: empty when it is
// missing or refused (not a regular file, too large), so that nothing is written.
QByteArray readLocalImage(const QString& path);

// Whether `address` is an absolute http or https URL with a host. Anything else (a relative text, which
// libcurl would take for a host name, file://, ftp://) is never requested.
bool isWebAddress(const QString& address);

// The download address of an application path: every "./Upload/pellix" replaced by `hostBase`. Empty when
// the result is not a web address.
QString firmwareAddress(const QString& appPath, const QString& hostBase);

// The bytes to write from an image as read or downloaded. An image in Qt's qCompress framing (a 4-byte
// big-endian length, then a zlib stream) is unpacked; one that begins like that framing but does not unpack to
// the length it announces gives nothing, and so does an empty image. Other bytes come back as they are.
QByteArray imageToWrite(const QByteArray& bytes);

// What an image downloaded for the tool is to be.
enum class ImageUse {
    // An application or a resource such as main.res. With the size its list gives: any bytes, text and XML
    // included, a web page excepted. Without one nothing vouches for the body, and it is taken as the boot image
    // is.
    Application,
    // The boot image, written unchanged into the tool's boot area: machine code, never text.
    Boot,
};

// Whether a reply's Content-Type names a web page (text/html, application/xhtml+xml, parameters and case aside):
// what a captive portal or a proxy's error page answers in place of a file. Every other type, text/plain and
// none included, may carry an image: hosts serve unknown extensions so.
bool isWebPageType(const QString& contentType);

// Whether a reply's Content-Type names a document, which no boot image is: a web page's type, or an XML or JSON
// one (*/xml, */json, and the "+xml" and "+json" kinds such as application/problem+json). text/plain and none
// are no such type.
bool isDocumentType(const QString& contentType);

// Whether a reply's Content-Encoding leaves its body as the host holds the file: none, or only "identity". An
// image download asks for no encoding and unpacks none, so an encoded body is not the image.
bool isIdentityEncoding(const QString& contentEncoding);

// Whether bytes as received begin like a web page. After any ASCII white space and byte-order marks (UTF-8,
// UTF-16 LE or BE; the UTF-16 ones make the rest UTF-16 in their byte order): a doctype that names html, or
// markup whose first element, past an XML declaration or other processing instructions, a doctype of another
// kind and comments, is html, head, body, title, meta, script or link, in any case. An error page sent under
// another type, text/plain for one, still is one; XML whose first element is another is none.
bool startsLikeWebPage(const QByteArray& bytes);

// Whether bytes begin as text, in whatever encoding. What is looked at: after a byte-order mark (UTF-8, UTF-16
// LE or BE) and without the run of NUL and 0xFF bytes that ends the bytes (padding), their first 512 bytes (all,
// when fewer); nothing left is no text. Those are text when they hold no byte that no 8-bit or multi-byte
// encoding uses in text (0x00-0x08, 0x10-0x1A, 0x1C-0x1F, 0x7F; the shifts and the escape of ISO-2022 are text);
// after a UTF-16 mark, when they are UTF-16 in its byte order with no control character but white space, a
// character that the 512 bytes cut read whole. Machine code holds such bytes at once. UTF-16 without a mark is
// not taken for text: most binary images would pass for it. A Content-Type's charset has no say (servers add one
// to text/plain by default).
bool startsAsText(const QByteArray& bytes);

// Why bytes received with `reply` are no image for `use`, a short phrase for the log; null when they may be
// one. Refused for any use: an encoded reply and a web page by its type or its first bytes. Refused also as the
// boot image and as an application whose list gives no size (`listedSize` 0 or less): a document's type (XML
// and JSON included) and bytes that begin as text. Whether the bytes have the listed size and whether the
// reply's end was marked are checked apart (hasListedSize, downloadImage).
const char* whyNotAnImage(const QByteArray& bytes, const HttpGetReply& reply, ImageUse use, qint64 listedSize);

// Whether an image as read or downloaded, before it is unpacked, has the size its list gives. A size of 0 or
// below is no size, which every image has.
bool hasListedSize(const QByteArray& bytes, qint64 listedSize);

// An application or boot image from `address`, its download progress to `progressReceiver`. Empty, so that
// nothing is written, when the download fails or whyNotAnImage refuses what came for `use` and `listedSize`;
// and, for an image whose list gives no size (`listedSize` 0 or less), when only the closing of the connection
// ended the reply, which a connection that broke early does too. A listed size is the caller's to check
// (hasListedSize). Every refusal is logged under "corvane.images".
QByteArray downloadImage(const QString& address, QObject* progressReceiver, qint64 listedSize, ImageUse use);

// The image address that a boot list names for `modelNumber` when the entry's "ver" (a whole number) is
// above `version`; empty when the list is not JSON, has no such entry, or its image is not newer.
QString newerBootImage(const QByteArray& list, int modelNumber, int version);

// The boot image of the local sources: "./boot/update.json" and the file its entry names, relative to the
// working folder, read as readFolderFile does (the list up to MaxBootListBytes, the image as readLocalImage).
// Empty when there is no newer image, a file is missing or refused, or the image begins as text (startsAsText),
// which is logged under "corvane.images".
QByteArray localBootImage(int modelNumber, int version);

// The boot image of the tool-software service: "http://<host>:19320/boot/update.json" and the web address its
// entry names, whose download progress goes to `progressReceiver`. Empty when there is no newer image, the
// address is not a web address, or downloadImage refuses it as the boot image (the list gives no size).
QByteArray serverBootImage(const QString& host, int modelNumber, int version, QObject* progressReceiver);
