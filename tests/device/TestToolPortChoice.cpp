// The choice of the tool's port among the listed serial ports.

#include "ToolPortChoice.h"

#include <QTest>

// The declaration lets QTest carry a list of candidates as a data column.
Q_DECLARE_METATYPE(QList<ToolPortChoice::Candidate>)

class TestToolPortChoice : public QObject
{
    Q_OBJECT

private slots:
    void firstToolPort_data();
    void firstToolPort();
};

void TestToolPortChoice::firstToolPort_data()
{
    using C = ToolPortChoice::Candidate;
    // By the rows below, a tool port needs both ids present, with 0x03EB as vendor and 0x6124 as
    // product.
    const C tool1{QStringLiteral("ttyACM0"), true, 0x03EB, true, 0x6124};
    const C tool2{QStringLiteral("ttyACM1"), true, 0x03EB, true, 0x6124};
    const C otherProduct{QStringLiteral("ttyACM2"), true, 0x03EB, true, 0x6125};
    const C otherVendor{QStringLiteral("ttyUSB0"), true, 0x0403, true, 0x6124};
    const C noIds{QStringLiteral("ttyS0"), false, 0, false, 0};
    // Its product number matches, but the flag before it says there is no product id, so the
    // number does not count.
    const C vendorOnly{QStringLiteral("ttyS1"), true, 0x03EB, false, 0x6124};

    QTest::addColumn<QList<C>>("candidates");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << QList<C>{} << QString();
    QTest::newRow("only the tool") << QList<C>{tool1} << "ttyACM0";
    // The first match in list order wins, not the lowest name.
    QTest::newRow("two tools: the first listed") << QList<C>{tool2, tool1} << "ttyACM1";
    QTest::newRow("after other ports") << QList<C>{noIds, otherProduct, otherVendor, tool2} << "ttyACM1";
    // Without a match the result is an empty string.
    QTest::newRow("near misses only") << QList<C>{otherProduct, otherVendor, noIds} << QString();
    QTest::newRow("an id that is not known") << QList<C>{vendorOnly} << QString();
}

void TestToolPortChoice::firstToolPort()
{
    QFETCH(QList<ToolPortChoice::Candidate>, candidates);
    QTEST(ToolPortChoice::FirstToolPort(candidates), "expected");
}

QTEST_APPLESS_MAIN(TestToolPortChoice)
#include "TestToolPortChoice.moc"
