/*
 * Checks Updater::formatBytes against a table of byte counts and the texts it must produce, with
 * QtTest running the compare slot once per data row.
 */
#include "updater/FormatBytes.h"

#include <QtTest>

class TestFormatBytes : public QObject
{
    Q_OBJECT

private slots:
    void formatBytes_data();
    void formatBytes();
};

void TestFormatBytes::formatBytes_data()
{
    QTest::addColumn<quint64>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << quint64(0) << "0 Bytes";
    QTest::newRow("1") << quint64(1) << "1 Bytes";
    QTest::newRow("1023") << quint64(1023) << "1023 Bytes";
    QTest::newRow("1024") << quint64(1024) << "1 KB";
    // 1536 bytes are 1.5 KB, and whole-KB rounding turns that into "2 KB".
    QTest::newRow("1536") << quint64(1536) << "2 KB";
    // One byte short of 1 MiB stays in KB: 1023.999 rounds up to "1024 KB" rather than moving to
    // MB.
    QTest::newRow("1048575") << quint64(1048575) << "1024 KB";
    QTest::newRow("1048576") << quint64(1048576) << "1.00 MB";
    QTest::newRow("1572864") << quint64(1572864) << "1.50 MB";
    QTest::newRow("1073741823") << quint64(1073741823) << "1024.00 MB";
    QTest::newRow("1 GiB") << quint64(1073741824) << "1.00 GB";
    // The largest quint64 is one byte below 16 EiB and shows as "16.00 EB" with two decimals.
    QTest::newRow("largest") << quint64(18446744073709551615ULL) << "16.00 EB";
}

void TestFormatBytes::formatBytes()
{
    QFETCH(quint64, count);
    QFETCH(QString, text);
    QCOMPARE(Updater::formatBytes(count), text);
}

QTEST_GUILESS_MAIN(TestFormatBytes)
#include "tst_formatbytes.moc"
