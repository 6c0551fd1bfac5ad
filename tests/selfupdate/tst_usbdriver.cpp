// The udev rule shipped in drv/ and the driver step's look for an installed copy.
#include "UsbDriver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Checks the shipped udev rule file in the source tree's drv/ folder, which toolUdevRuleName
// names, and the search that installedToolUdevRule runs.
class TestUsbDriver : public QObject
{
    Q_OBJECT

private slots:
    void ruleLine_data();
    void ruleLine();
    void ruleSortsBeforeTheRulesThatReadIt_data();
    void ruleSortsBeforeTheRulesThatReadIt();
    void installedRuleIsFound();

private:
    static QString ttyRule();
};

// Returns the rule's first line that starts with SUBSYSTEM=="tty". It returns an empty string if
// the file can't be opened or has no such line, and ruleLine treats that as a failure.
QString TestUsbDriver::ttyRule()
{
    QFile file(QStringLiteral(CORVANE_SOURCE_DIR "/drv/") + toolUdevRuleName());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("SUBSYSTEM==\"tty\"")))
            return line;
    return QString();
}

void TestUsbDriver::ruleLine_data()
{
    QTest::addColumn<QString>("part");
    // sysfs spells the ids in lower-case hexadecimal, without "0x".
    QTest::newRow("vendor") << "ATTRS{idVendor}==\"03eb\"";
    QTest::newRow("product") << "ATTRS{idProduct}==\"6124\"";
    QTest::newRow("seated user") << "TAG+=\"uaccess\"";
    QTest::newRow("group") << "GROUP=\"dialout\"";
    QTest::newRow("ModemManager off") << "ENV{ID_MM_DEVICE_IGNORE}=\"1\"";
}

void TestUsbDriver::ruleLine()
{
    QFETCH(QString, part);
    const QString rule = ttyRule();
    QVERIFY2(!rule.isEmpty(), "no tty rule in drv/");
    QVERIFY2(rule.contains(part), qPrintable(rule));
}

void TestUsbDriver::ruleSortsBeforeTheRulesThatReadIt_data()
{
    QTest::addColumn<QString>("later");
    QTest::newRow("seat tags") << "73-seat-late.rules";
    QTest::newRow("ModemManager's device list") << "77-mm-usb-device-blacklist.rules";
    QTest::newRow("ModemManager's candidates") << "80-mm-candidate.rules";
}

void TestUsbDriver::ruleSortsBeforeTheRulesThatReadIt()
{
    QFETCH(QString, later);
    // The comparison is character by character, not numeric. So "9-x.rules" would sort after
    // "80-mm-candidate.rules", because '9' > '8', while "100-x.rules" would sort before "73-…".
    QVERIFY(toolUdevRuleName() < later);
}

void TestUsbDriver::installedRuleIsFound()
{
    QTemporaryDir etc;
    QTemporaryDir lib;
    const QStringList folders = {etc.path(), lib.path()};
    // Both folders are still empty, so the search must find nothing.
    QVERIFY(installedToolUdevRule(folders).isEmpty());
    // The copy goes only into the second folder, and the result must be its full path.
    const QString copy = QDir(lib.path()).filePath(toolUdevRuleName());
    QVERIFY(QFile::copy(QStringLiteral(CORVANE_SOURCE_DIR "/drv/") + toolUdevRuleName(), copy));
    QCOMPARE(installedToolUdevRule(folders), copy);
    // A folder of that name is no rule.
    QVERIFY(QDir(etc.path()).mkdir(toolUdevRuleName()));
    QCOMPARE(installedToolUdevRule(folders), copy);
}

QTEST_GUILESS_MAIN(TestUsbDriver)
#include "tst_usbdriver.moc"
