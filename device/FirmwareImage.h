#pragma once

#include <QByteArray>
#include <QString>

class QObject;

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

// Whether a reply's Content-Type names a web page (text/html, application/xhtml+xml, parameters and case aside):
// what a captive portal or a proxy's error page answers in place of a file. Every other type, text/plain and
// none included, may carry an image: hosts serve unknown extensions so.
bool isWebPageType(const QString& contentType);

// Whether bytes as received begin like a web page: "<!doctype html" or "<html" in any case, after any white
// space and a UTF-8 byte-order mark. An error page sent under another type, text/plain for one, still is one.
bool startsLikeWebPage(const QByteArray& bytes);

// Whether an image as read or downloaded, before it is unpacked, has the size its list gives. A size of 0 or
// below is no size, which every image has.
bool hasListedSize(const QByteArray& bytes, qint64 listedSize);

// An application or boot image from `address`, its download progress to `progressReceiver`. Empty, so that
// nothing is written, when the download fails or its reply is a web page by its type or its first bytes; and,
// for an image whose list gives no size (`listedSize` 0 or less), when only the closing of the connection ended
// the reply, which a connection that broke early does too. A listed size is the caller's to check
// (hasListedSize). Every refusal is logged under "corvane.images".
QByteArray downloadImage(const QString& address, QObject* progressReceiver, qint64 listedSize);

// The image address that a boot list names for `modelNumber` when the entry's "ver" (a whole number) is
// above `version`; empty when the list is not JSON, has no such entry, or its image is not newer.
QString newerBootImage(const QByteArray& list, int modelNumber, int version);

// The boot image of the local sources: "./boot/update.json" and the file its entry names, relative to the
// working folder, read as readFolderFile does (the list up to MaxBootListBytes, the image as readLocalImage).
// Empty when there is no newer image or a file is missing or refused.
QByteArray localBootImage(int modelNumber, int version);

// The boot image of the tool-software service: "http://<host>:19320/boot/update.json" and the web address its
// entry names, whose download progress goes to `progressReceiver`. Empty when there is no newer image, the
// address is not a web address, or downloadImage refuses the image (the list gives no size).
QByteArray serverBootImage(const QString& host, int modelNumber, int version, QObject* progressReceiver);
