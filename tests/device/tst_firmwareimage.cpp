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

QByteArray jsonError()
{
    return QByteArray(R"({"code":"500","msg":"Internal Server Error, please try again later!"})");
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

    QTest::newRow("binary image") << binaryImage("bP") << false;
    QTest::newRow("'<' then binary") << binaryImage("<") << false;
    QTest::newRow("'{' then binary") << binaryImage("{") << false;
    QTest::newRow("NUL in the 512th byte") << QByteArray(511, 'a') + QByteArray(1, '\0') << false;
    QTest::newRow("escape") << QByteArray("\x1B[31m error") << false;
    QTest::newRow("delete") << QByteArray("error\x7F") << false;
    QTest::newRow("C1 control") << QByteArray("error\xC2\x80") << false;
    QTest::newRow("overlong form") << QByteArray("error\xC0\xAF") << false;
    QTest::newRow("UTF-8 surrogate") << QByteArray("error\xED\xA0\x80") << false;
    QTest::newRow("cut at the end") << QByteArray("error\xE5\x9B") << false;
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

// Every check of a download together, for an application and for the boot image.
void TestFirmwareImage::imagesForEachUse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("contentType");
    QTest::addColumn<QString>("contentEncoding");
    QTest::addColumn<bool>("application"); // may be written as an application
    QTest::addColumn<bool>("boot");        // may be written as the boot image

    const QByteArray image = binaryImage("bP\x93\x10");
    const QString octets = QStringLiteral("application/octet-stream");
    const QString plain = QStringLiteral("text/plain");
    QTest::newRow("binary") << image << octets << QString() << true << true;
    QTest::newRow("binary, no type") << image << QString() << QString() << true << true;
    QTest::newRow("binary as text/plain") << image << plain << QString() << true << true;
    QTest::newRow("binary beginning with '<'") << binaryImage("<\x01") << plain << QString() << true << true;
    QTest::newRow("binary beginning with '{'") << binaryImage("{\x02") << QString() << QString() << true << true;
    QTest::newRow("identity encoding") << image << octets << QStringLiteral("identity") << true << true;
    QTest::newRow("binary as JSON") << image << QStringLiteral("application/json") << QString() << true << false;
    QTest::newRow("binary as text/xml") << image << QStringLiteral("text/xml") << QString() << true << false;
    QTest::newRow("gzip-encoded") << image << octets << QStringLiteral("gzip") << false << false;
    QTest::newRow("br-encoded, no type") << image << QString() << QStringLiteral("br") << false << false;
    QTest::newRow("binary as html") << image << QStringLiteral("text/html") << QString() << false << false;
    QTest::newRow("page after a comment")
        << QByteArray("<!-- portal --><html></html>") << plain << QString() << false << false;
    QTest::newRow("JSON error") << jsonError() << octets << QString() << true << false;
    QTest::newRow("status text") << QByteArray("404 Not Found") << plain << QString() << true << false;
    QTest::newRow("XML resource") << QByteArray("<?xml version=\"1.0\"?><resources/>") << QStringLiteral("text/xml")
                                  << QString() << true << false;
}

void TestFirmwareImage::imagesForEachUse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, contentType);
    QFETCH(QString, contentEncoding);
    QFETCH(bool, application);
    QFETCH(bool, boot);
    HttpGetReply reply;
    reply.contentType = contentType;
    reply.contentEncoding = contentEncoding;
    QCOMPARE(whyNotAnImage(bytes, reply, ImageUse::Application) == nullptr, application);
    QCOMPARE(whyNotAnImage(bytes, reply, ImageUse::Boot) == nullptr, boot);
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

QTEST_GUILESS_MAIN(TestFirmwareImage)
#include "tst_firmwareimage.moc"
