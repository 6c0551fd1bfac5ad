// The checks a downloaded or read image passes before it may reach the tool: the reply's type, its first bytes
// and the list's size.

#include "FirmwareImage.h"

#include <QtTest>

class TestFirmwareImage : public QObject
{
    Q_OBJECT

private slots:
    void webPageTypes_data();
    void webPageTypes();
    void webPageStarts_data();
    void webPageStarts();
    void listedSizes_data();
    void listedSizes();
};

void TestFirmwareImage::webPageTypes_data()
{
    QTest::addColumn<QString>("contentType");
    QTest::addColumn<bool>("page");
    QTest::newRow("html") << "text/html" << true;
    QTest::newRow("html with charset") << "text/html; charset=utf-8" << true;
    QTest::newRow("upper case, blanks") << " Text/HTML ;charset=ISO-8859-1" << true;
    QTest::newRow("xhtml") << "application/xhtml+xml" << true;
    QTest::newRow("octet stream") << "application/octet-stream" << false;
    QTest::newRow("plain text") << "text/plain" << false;
    QTest::newRow("none") << "" << false;
    QTest::newRow("html-like name") << "text/htmlx" << false;
    QTest::newRow("xml") << "application/xml" << false;
}

void TestFirmwareImage::webPageTypes()
{
    QFETCH(QString, contentType);
    QTEST(isWebPageType(contentType), "page");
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
    QTest::newRow("xml") << QByteArray("<?xml version=\"1.0\"?><html>") << false;
    QTest::newRow("doctype of another kind") << QByteArray("<!DOCTYPE svg>") << false;
    QTest::newRow("NUL before") << QByteArray("\0<html>", 7) << false;
    QTest::newRow("no-break space before") << QByteArray("\xA0<html>") << false;
    QTest::newRow("qCompress frame") << qCompress(QByteArray("<html></html>")) << false;
    QTest::newRow("image bytes") << QByteArray("\x00\x80\x04\x20<html>", 8) << false;
    QTest::newRow("later in the image") << QByteArray("ID3 ... <html>") << false;
}

void TestFirmwareImage::webPageStarts()
{
    QFETCH(QByteArray, bytes);
    QTEST(startsLikeWebPage(bytes), "page");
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
