// The checks a downloaded or read image passes before it may reach the tool: the reply's type and encoding, its
// first bytes and the list's size.

#include "FirmwareImage.h"
#include "HttpFunctions.h"

#include <QtTest>

class TestFirmwareImage : public QObject
{
    Q_OBJECT

private slots:
    void webPageTypes_data();
    void webPageTypes();
    void encodings_data();
    void encodings();
    void webPageStarts_data();
    void webPageStarts();
    void textStarts_data();
    void textStarts();
    void imagesForEachUse_data();
    void imagesForEachUse();
    void listedSizes_data();
    void listedSizes();
    void localBootImages_data();
    void localBootImages();
};

void TestFirmwareImage::webPageTypes_data()
{
    QTest::addColumn<QString>("contentType");
    QTest::addColumn<bool>("page");
    QTest::addColumn<bool>("document"); // no boot image has this type
    QTest::newRow("html") << "text/html" << true << true;
    QTest::newRow("html with charset") << "text/html; charset=utf-8" << true << true;
    QTest::newRow("upper case, blanks") << " Text/HTML ;charset=ISO-8859-1" << true << true;
    QTest::newRow("xhtml") << "application/xhtml+xml" << true << true;
    QTest::newRow("octet stream") << "application/octet-stream" << false << false;
    QTest::newRow("plain text") << "text/plain" << false << false;
    QTest::newRow("none") << "" << false << false;
    QTest::newRow("html-like name") << "text/htmlx" << false << false;
    QTest::newRow("xml") << "application/xml" << false << true;
    QTest::newRow("text xml with charset") << "Text/XML; charset=utf-8" << false << true;
    QTest::newRow("json") << "application/json" << false << true;
    QTest::newRow("a gateway's problem report") << "application/problem+json" << false << true;
    QTest::newRow("svg") << "image/svg+xml" << false << true;
    QTest::newRow("json-like name") << "application/jsonl" << false << false;
    QTest::newRow("xml as the main type") << "xml/binary" << false << false;
    QTest::newRow("subtype alone") << "/json" << false << false;
}

void TestFirmwareImage::webPageTypes()
{
    QFETCH(QString, contentType);
    QTEST(isWebPageType(contentType), "page");
    QTEST(isDocumentType(contentType), "document");
}

void TestFirmwareImage::encodings_data()
{
    QTest::addColumn<QString>("contentEncoding");
    QTest::addColumn<bool>("identity");
    QTest::newRow("none") << "" << true;
    QTest::newRow("identity") << "identity" << true;
    QTest::newRow("identity, any case, blanks") << " Identity , identity" << true;
    QTest::newRow("gzip") << "gzip" << false;
    QTest::newRow("x-gzip") << "x-gzip" << false;
    QTest::newRow("deflate") << "deflate" << false;
    QTest::newRow("br") << "br" << false;
    QTest::newRow("identity, then gzip") << "identity, gzip" << false;
}

void TestFirmwareImage::encodings()
{
    QFETCH(QString, contentEncoding);
    QTEST(isIdentityEncoding(contentEncoding), "identity");
}

void TestFirmwareImage::webPageStarts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("page");
    QTest::newRow("html") << QByteArray("<html><body>502</body></html>") << true;
    QTest::newRow("doctype") << QByteArray("<!DOCTYPE html>\n<html>") << true;
    QTest::newRow("mixed case") << QByteArray("<!DocType HTML><HtMl>") << true;
    QTest::newRow("upper-case html") << QByteArray("<HTML>") << true;
    QTest::newRow("white space first") << QByteArray(" \t\r\n\f\v<html>") << true;
    QTest::newRow("byte-order mark first") << QByteArray("\xEF\xBB\xBF<!doctype html>") << true;
    QTest::newRow("white space and mark") << QByteArray("\r\n\xEF\xBB\xBF  <html lang=\"en\">") << true;
    QTest::newRow("only the opening") << QByteArray("<html") << true;
    QTest::newRow("cut opening") << QByteArray("<htm") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("only white space") << QByteArray("  \n") << false;
    QTest::newRow("doctype of another kind") << QByteArray("<!DOCTYPE svg>") << false;
    QTest::newRow("NUL before") << QByteArray("\0<html>", 7) << false;
    QTest::newRow("no-break space before") << QByteArray("\xA0<html>") << false;
    QTest::newRow("qCompress frame") << qCompress(QByteArray("<html></html>")) << false;
    QTest::newRow("image bytes") << QByteArray("\x00\x80\x04\x20<html>", 8) << false;
    QTest::newRow("later in the image") << QByteArray("ID3 ... <html>") << false;

    // Other openings of a page: its first element past a declaration, a doctype and comments.
    QTest::newRow("comment first") << QByteArray("<!-- portal -->\n<html><body>Log in</body></html>") << true;
    QTest::newRow("comments and blanks")
        << QByteArray("<!---->\r\n<!-- a <html> inside -- a comment -->  <HEAD><title>x</title>") << true;
    QTest::newRow("head") << QByteArray("<head><title>Wi-Fi</title></head>") << true;
    QTest::newRow("body") << QByteArray("<body onload=\"go()\">") << true;
    QTest::newRow("title") << QByteArray("<title>502 Bad Gateway</title>") << true;
    QTest::newRow("meta") << QByteArray("<meta http-equiv=\"refresh\" content=\"0;url=/login\">") << true;
    QTest::newRow("script") << QByteArray("<script>location='/portal'</script>") << true;
    QTest::newRow("link, empty-element tag") << QByteArray("<link/>") << true;
    QTest::newRow("xhtml after an XML declaration") << QByteArray("<?xml version=\"1.0\"?><html>") << true;
    QTest::newRow("xhtml doctype after the declaration")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 "
                      "Strict//EN\" \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n<html>")
        << true;
    QTest::newRow("style sheet instruction, then html")
        << QByteArray("<?xml version=\"1.0\"?><?xml-stylesheet href=\"a.css\"?><html xmlns=\"x\">") << true;
    QTest::newRow("html after a doctype of another kind")
        << QByteArray("<!DOCTYPE page [ <!ENTITY a \">\"> ]><html>") << true;
    QTest::newRow("doctype without a blank") << QByteArray("<!DOCTYPEhtml>") << true;
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE<\0!\0-\0-\0 \0x\0 \0-\0-\0>\0<\0h\0t\0m\0l\0>\0", 34) << true;
    QTest::newRow("UTF-16 BE, blanks") << QByteArray("\xFE\xFF\0 \0\n\0<\0h\0e\0a\0d\0>", 18) << true;
    QTest::newRow("UTF-16 LE doctype") << QByteArray("\xFF\xFE<\0!\0D\0O\0C\0T\0Y\0P\0E\0 \0h\0t\0m\0l\0>\0", 32)
                                       << true;

    // XML and other bytes that are no page.
    QTest::newRow("XML resource")
        << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- strings -->\n<resources><string/></resources>")
        << false;
    QTest::newRow("doctype that names another")
        << QByteArray("<!DOCTYPE htmlhelp SYSTEM \"h.dtd\"><htmlhelp>") << false;
    QTest::newRow("element whose name begins like html") << QByteArray("<html-resources version=\"1\">") << false;
    QTest::newRow("'<' then binary bytes") << QByteArray("<\x00\x93\xF1\x04html", 9) << false;
    QTest::newRow("'<html' then binary bytes") << QByteArray("<html\x00\x93\xF1", 8) << false;
    QTest::newRow("'{' then binary bytes") << QByteArray("{\x00\x93<html>", 9) << false;
    QTest::newRow("UTF-16 LE XML resource") << QByteArray("\xFF\xFE<\0r\0e\0s\0>\0", 12) << false;
}

void TestFirmwareImage::webPageStarts()
{
    QFETCH(QByteArray, bytes);
    QTEST(startsLikeWebPage(bytes), "page");
}

namespace {

// A machine-code image that begins with the given bytes.
QByteArray binaryImage(const QByteArray& head, int size = 2048)
{
    QByteArray image = head;
    for (int i = 0; image.size() < size; ++i)
        image.append(static_cast<char>((i * 37 + 11) & 0xFF));
    return image;
}

// The start of a vector table: the initial stack pointer 0x20008000 and the reset handler 0x080001C1.
QByteArray vectorTable()
{
    return binaryImage(QByteArray("\x00\x80\x00\x20\xC1\x01\x00\x08", 8));
}

QByteArray jsonError()
{
    return QByteArray(R"({"code":"500","msg":"Internal Server Error, please try again later!"})");
}

// Error texts in other encodings than UTF-8, as iconv writes them.
// "404 文件不存在或服务器忙,请稍后再试。" and CR LF in GBK: 39 bytes.
QByteArray gbkError()
{
    return QByteArray::fromHex("34303420cec4bcfeb2bbb4e6d4dabbf2b7fecef1c6f7c3a62cc7ebc9d4baf3d4d9cad4a1a30d0a");
}

// "Fichier introuvable, réessayez plus tard s'il vous plaît." and CR LF in Latin-1.
QByteArray latin1Error()
{
    return QByteArray::fromHex("4669636869657220696e74726f757661626c652c2072e96573736179657a20706c"
                               "75732074617264207327696c20766f757320706c61ee742e0d0a");
}

// "ファイルが見つかりません。しばらくしてから再度お試しください。" in Shift-JIS.
QByteArray shiftJisError()
{
    return QByteArray::fromHex(
        "837483408343838b82aa8ca982c282a982e882dc82b982f1814282b582ce82e782ad82b582c482a982e78dc49378"
        "82a88e8e82b582ad82be82b382a28142");
}

// "Ошибка 404: файл не найден." and CR LF in KOI8-R.
QByteArray koi8Error()
{
    return QByteArray::fromHex("efdbc9c2cbc1203430343a20c6c1cacc20cec520cec1cac4c5ce2e0d0a");
}

} // namespace

void TestFirmwareImage::textStarts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("text");
    QTest::newRow("JSON error") << jsonError() << true;
    QTest::newRow("status text") << QByteArray("404 Not Found\r\n") << true;
    QTest::newRow("XML, white space") << QByteArray("<?xml version=\"1.0\"?>\n\t<error code=\"1\"/>\r\n\f\v") << true;
    QTest::newRow("UTF-8") << QByteArray("固件不存在, réessayez") << true;
    QTest::newRow("UTF-8 after its mark") << QByteArray("\xEF\xBB\xBF{\"code\":\"404\"}") << true;
    QTest::newRow("UTF-16 LE after its mark") << QByteArray("\xFF\xFE{\0\"\0c\0\"\0:\0 \0\xFA\x56}\0", 18) << true;
    QTest::newRow("UTF-16 BE after its mark, a pair") << QByteArray("\xFE\xFF\0O\xD8\x3D\xDE\x00\0K", 10) << true;
    QTest::newRow("text, then binary past 512 bytes") << QByteArray(512, 'a') + QByteArray("\0\x01\x02", 3) << true;
    QTest::newRow("a character cut by the 512 bytes") << QByteArray(511, 'a') + "\xE5\x9B\xBA" << true;
    QTest::newRow("UTF-16 pair cut by the 512 bytes")
        << QByteArray("\xFF\xFE") + QByteArray(510, 'a') + QByteArray("\x3D\xD8\x00\xDE", 4) << true;

    // Text in the 8-bit and multi-byte encodings, which uses every byte from 0x80 up.
    QTest::newRow("GBK, CR LF") << gbkError() << true;
    QTest::newRow("GB18030, a four-byte character") // "错误：¥ 404", CR LF
        << QByteArray::fromHex("b4edcef3a3ba81308436203430340d0a") << true;
    QTest::newRow("Big5") // "檔案不存在，請稍後再試。"
        << QByteArray::fromHex("c0c9aed7a4a3a673a662a141bdd0b579abe1a641b8d5a143") << true;
    QTest::newRow("Shift-JIS") << shiftJisError() << true;
    QTest::newRow("EUC-KR") // "파일을 찾을 수 없습니다."
        << QByteArray::fromHex("c6c4c0cfc0bb20c3a3c0bb20bcf620bef8bdc0b4cfb4d92e") << true;
    QTest::newRow("KOI8-R") << koi8Error() << true;
    QTest::newRow("Windows-1251") // "Файл не найден"
        << QByteArray::fromHex("d4e0e9eb20ede520ede0e9e4e5ed") << true;
    QTest::newRow("Windows-1252, bytes 0x80 to 0x9F") // "„Datei nicht gefunden“ – bitte später…"
        << QByteArray::fromHex("844461746569206e6963687420676566756e64656e932096206269747465207370e474657285") << true;
    QTest::newRow("Latin-1") << latin1Error() << true;
    QTest::newRow("ISO-2022-JP, escapes") // "ファイルがありません。"
        << QByteArray::fromHex("1b2442255525212524256b242c2422246a245e243b247321231b2842") << true;
    QTest::newRow("ISO-2022-KR, escape and shifts") // "파일이 없습니다.", CR LF
        << QByteArray::fromHex("1b2429430e4644404f404c0f200e3e783d40344f34590f2e0d0a") << true;
    // Not UTF-8, but text in an 8-bit code page all the same.
    QTest::newRow("UTF-8 of a C1 control") << QByteArray("error\xC2\x80") << true;
    QTest::newRow("overlong form") << QByteArray("error\xC0\xAF") << true;
    QTest::newRow("UTF-8 surrogate") << QByteArray("error\xED\xA0\x80") << true;
    QTest::newRow("cut at the end") << QByteArray("error\xE5\x9B") << true;
    QTest::newRow("escape") << QByteArray("\x1B[31m error") << true;

    // Text padded to a block: the run of NUL and 0xFF bytes that ends it is no part of it.
    QTest::newRow("NUL in the 512th byte") << QByteArray(511, 'a') + QByteArray(1, '\0') << true;
    QTest::newRow("JSON error, then NULs") << jsonError() + QByteArray(4000, '\0') << true;
    QTest::newRow("GBK, padded with 0xFF") << gbkError() + QByteArray(4096 - gbkError().size(), '\xFF') << true;
    QTest::newRow("Shift-JIS, then NUL and 0xFF bytes")
        << shiftJisError() + QByteArray("\0\0\xFF\0\xFF\xFF", 6) + QByteArray(600, '\xFF') << true;
    QTest::newRow("UTF-16 LE after its mark, an odd run of NULs") << QByteArray("\xFF\xFE"
                                                                                "4\0"
                                                                                "0\0"
                                                                                "4\0\0\0\0",
                                                                                11)
                                                                  << true;
    QTest::newRow("UTF-16 BE after its mark, padded with 0xFF") << QByteArray("\xFE\xFF\0"
                                                                              "4\x01\x00\xFF\xFF\xFF",
                                                                              9)
                                                                << true;

    QTest::newRow("binary image") << binaryImage("bP") << false;
    QTest::newRow("'<' then binary") << binaryImage("<") << false;
    QTest::newRow("'{' then binary") << binaryImage("{") << false;
    QTest::newRow("a vector table's start") << vectorTable() << false;
    QTest::newRow("a text header padded with NULs, then code")
        << QByteArray("CORVANE BOOT V2.06") + QByteArray(494, '\0') + binaryImage("\x01", 1536) << false;
    QTest::newRow("NUL inside, then 0xFF padding") << QByteArray("error\0more", 10) + QByteArray(100, '\xFF') << false;
    QTest::newRow("only 0xFF padding") << QByteArray(4096, '\xFF') << false;
    QTest::newRow("only NULs") << QByteArray(512, '\0') << false;
    QTest::newRow("mark, then padding") << QByteArray("\xEF\xBB\xBF\xFF\xFF\0") << false;
    QTest::newRow("backspace") << QByteArray("error\x08") << false;
    QTest::newRow("DLE") << QByteArray("error\x10") << false;
    QTest::newRow("SUB") << QByteArray("\x1A error") << false;
    QTest::newRow("FS") << QByteArray("error\x1C") << false;
    QTest::newRow("unit separator") << QByteArray("error\x1F") << false;
    QTest::newRow("delete") << QByteArray("error\x7F") << false;
    QTest::newRow("UTF-16 without its mark") << QByteArray("4\0"
                                                           "0\0"
                                                           "4\0",
                                                           6)
                                             << false;
    QTest::newRow("UTF-16 lone surrogate") << QByteArray("\xFF\xFE"
                                                         "a\0\x00\xDC",
                                                         6)
                                           << false;
    QTest::newRow("UTF-16 half a unit") << QByteArray("\xFF\xFE"
                                                      "a\0b",
                                                      5)
                                        << false;
    QTest::newRow("UTF-16 control") << QByteArray("\xFE\xFF\0a\0\x07", 6) << false;
    QTest::newRow("mark alone") << QByteArray("\xEF\xBB\xBF") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestFirmwareImage::textStarts()
{
    QFETCH(QByteArray, bytes);
    QTEST(startsAsText(bytes), "text");
}

// Every check of a download together: for an application with the size its list gives, and for the boot image
// and an application whose list gives none, which nothing vouches for.
void TestFirmwareImage::imagesForEachUse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("contentType");
    QTest::addColumn<QString>("contentEncoding");
    QTest::addColumn<bool>("sized");     // may be written as an application of that listed size
    QTest::addColumn<bool>("unvouched"); // may be written as the boot image or an application without a size

    const QByteArray image = binaryImage("bP\x93\x10");
    const QString octets = QStringLiteral("application/octet-stream");
    const QString plain = QStringLiteral("text/plain");
    QTest::newRow("binary") << image << octets << QString() << true << true;
    QTest::newRow("binary, no type") << image << QString() << QString() << true << true;
    QTest::newRow("binary as text/plain") << image << plain << QString() << true << true;
    QTest::newRow("binary beginning with '<'") << binaryImage("<\x01") << plain << QString() << true << true;
    QTest::newRow("binary beginning with '{'") << binaryImage("{\x02") << QString() << QString() << true << true;
    QTest::newRow("a vector table as text/plain; charset=utf-8")
        << vectorTable() << QStringLiteral("text/plain; charset=utf-8") << QString() << true << true;
    QTest::newRow("identity encoding") << image << octets << QStringLiteral("identity") << true << true;
    QTest::newRow("binary as JSON") << image << QStringLiteral("application/json") << QString() << true << false;
    QTest::newRow("binary as text/xml") << image << QStringLiteral("text/xml") << QString() << true << false;
    QTest::newRow("gzip-encoded") << image << octets << QStringLiteral("gzip") << false << false;
    QTest::newRow("br-encoded, no type") << image << QString() << QStringLiteral("br") << false << false;
    QTest::newRow("binary as html") << image << QStringLiteral("text/html") << QString() << false << false;
    QTest::newRow("page after a comment")
        << QByteArray("<!-- portal --><html></html>") << plain << QString() << false << false;
    QTest::newRow("JSON error") << jsonError() << octets << QString() << true << false;
    QTest::newRow("JSON error, then NULs, no type")
        << jsonError() + QByteArray(2000, '\0') << QString() << QString() << true << false;
    QTest::newRow("status text") << QByteArray("404 Not Found") << plain << QString() << true << false;
    QTest::newRow("a heading of a 404 page")
        << QByteArray("<h1>404 Not Found</h1>\n<p>nginx</p>\n") << plain << QString() << true << false;
    // The charset a server adds to text/plain says nothing of the bytes.
    QTest::newRow("GBK as text/plain; charset=utf-8")
        << gbkError() << QStringLiteral("text/plain; charset=utf-8") << QString() << true << false;
    QTest::newRow("KOI8-R as text/plain; charset=koi8-r")
        << koi8Error() << QStringLiteral("text/plain; charset=koi8-r") << QString() << true << false;
    QTest::newRow("Latin-1, padded with 0xFF")
        << latin1Error() + QByteArray(1000, '\xFF') << octets << QString() << true << false;
    QTest::newRow("XML resource") << QByteArray("<?xml version=\"1.0\"?><resources/>") << QStringLiteral("text/xml")
                                  << QString() << true << false;
}

void TestFirmwareImage::imagesForEachUse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, contentType);
    QFETCH(QString, contentEncoding);
    QFETCH(bool, sized);
    QFETCH(bool, unvouched);
    HttpGetReply reply;
    reply.contentType = contentType;
    reply.contentEncoding = contentEncoding;
    QCOMPARE(whyNotAnImage(bytes, reply, ImageUse::Application, bytes.size()) == nullptr, sized);
    QCOMPARE(whyNotAnImage(bytes, reply, ImageUse::Application, 0) == nullptr, unvouched);
    QCOMPARE(whyNotAnImage(bytes, reply, ImageUse::Application, -1) == nullptr, unvouched);
    QCOMPARE(whyNotAnImage(bytes, reply, ImageUse::Boot, 0) == nullptr, unvouched);
}

void TestFirmwareImage::listedSizes_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<qint64>("listed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("as listed") << 41000 << qint64(41000) << true;
    QTest::newRow("57 bytes longer") << 41057 << qint64(41000) << false;
    QTest::newRow("one byte shorter") << 40999 << qint64(41000) << false;
    QTest::newRow("no size") << 41000 << qint64(0) << true;
    QTest::newRow("negative size") << 41000 << qint64(-1) << true;
    QTest::newRow("empty, listed") << 0 << qint64(41000) << false;
}

void TestFirmwareImage::listedSizes()
{
    QFETCH(int, bytes);
    QFETCH(qint64, listed);
    QTEST(hasListedSize(QByteArray(bytes, '\x5A'), listed), "accepted");
}

void TestFirmwareImage::localBootImages_data()
{
    QTest::addColumn<QByteArray>("image"); // the file the local boot list names
    QTest::addColumn<bool>("offered");
    QTest::newRow("machine code") << binaryImage("bP", 9000) << true;
    QTest::newRow("a vector table's start") << vectorTable() << true;
    QTest::newRow("GBK error text") << gbkError() << false;
    QTest::newRow("KOI8-R, padded with 0xFF") << koi8Error() + QByteArray(4000, '\xFF') << false;
    QTest::newRow("JSON error, then NULs") << jsonError() + QByteArray(1000, '\0') << false;
}

// The boot image of the local sources is refused as text as the downloaded one is.
void TestFirmwareImage::localBootImages()
{
    QFETCH(QByteArray, image);
    QFETCH(bool, offered);
    QTemporaryDir programFolder;
    QVERIFY(programFolder.isValid());
    const QString before = QDir::currentPath();
    QVERIFY(QDir(programFolder.path()).mkpath(QStringLiteral("boot")));
    QVERIFY(QDir::setCurrent(programFolder.path()));
    const auto back = qScopeGuard([&before] { QDir::setCurrent(before); });
    QFile list(QStringLiteral("boot/update.json"));
    const QByteArray entry(R"({"7": {"ver": 206, "url": "./boot/boot.bin"}})");
    QVERIFY(list.open(QIODevice::WriteOnly) && list.write(entry) == entry.size());
    list.close();
    QFile file(QStringLiteral("boot/boot.bin"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(image) == image.size());
    file.close();
    QCOMPARE(localBootImage(7, 205), offered ? image : QByteArray());
}

QTEST_GUILESS_MAIN(TestFirmwareImage)
#include "tst_firmwareimage.moc"
