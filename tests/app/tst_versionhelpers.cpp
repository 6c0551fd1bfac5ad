/*
 * Data-driven Qt tests of the version helpers. Each _data slot builds a table of named rows, and
 * its matching slot fetches one row at a time and compares the helper's result with the expected
 * column. compare() also swaps its two inputs to check that the ordering is antisymmetric. parts()
 * calls digitsAndDots and versionParts directly, without a table.
 */
#include "VersionHelpers.h"

#include <QtTest>

class TestVersionHelpers : public QObject
{
    Q_OBJECT

private slots:
    void firstNumberOf_data();
    void firstNumberOf();
    void versionFromNameOf_data();
    void versionFromNameOf();
    void versionTokenOf_data();
    void versionTokenOf();
    void compare_data();
    void compare();
    void parts();
};

void TestVersionHelpers::firstNumberOf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("version text") << "Version 2.15b" << 2.15;
    QTest::newRow("no digits") << "none" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("integer") << "V3" << 3.0;
    QTest::newRow("trailing point") << "12." << 12.0;
    // Only the first number is read; the text after it, here " and 2.5", is ignored.
    QTest::newRow("second number ignored") << "1.5 and 2.5" << 1.5;
}

void TestVersionHelpers::firstNumberOf()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(firstNumber(text), expected);
}

void TestVersionHelpers::versionFromNameOf_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("expected");
    // Going by these rows, for names with a v the first digit after it is the whole part and every
    // later digit follows the point, whatever separates them: 1.2.3 gives 1.23 and 12_3 also gives
    // 1.23.
    QTest::newRow("dotted") << "APP_V1.2.3.bin" << 1.23;
    QTest::newRow("underscore") << "x_v12_3" << 1.23;
    QTest::newRow("no v") << "APP_1.2.bin" << 0.1;
    QTest::newRow("v without digits") << "app_v.bin" << 0.0;
    // Kept as the lists were first compared: later digits count, and V10.0 ranks below V9.9.
    QTest::newRow("ten") << "APP_V10.0.bin" << 1.00;
    QTest::newRow("nine") << "APP_V9.9.bin" << 9.9;
}

void TestVersionHelpers::versionFromNameOf()
{
    QFETCH(QString, name);
    QFETCH(double, expected);
    QCOMPARE(versionFromName(name), expected);
}

void TestVersionHelpers::versionTokenOf_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("dotted") << "APP_V1.2.3.bin"
                            << "1.2.3";
    QTest::newRow("ten") << "APP_V10.0.bin"
                         << "10.0";
    QTest::newRow("lower case") << "tpms_v2.05_en.bin"
                                << "2.05";
    QTest::newRow("no v") << "APP_1.2.bin"
                          << "";
    QTest::newRow("v without digits") << "vehicle.bin"
                                      << "";
}

void TestVersionHelpers::versionTokenOf()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(versionToken(name), expected);
}

void TestVersionHelpers::compare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");
    QTest::newRow("prefix and trailing zero") << "V1.2"
                                              << "1.2.0" << 0;
    QTest::newRow("ten against nine") << "1.10"
                                      << "1.9" << 1;
    QTest::newRow("empty part") << "2..1"
                                << "2.0.1" << 0;
    QTest::newRow("older") << "1.2"
                           << "1.3" << -1;
    QTest::newRow("major ten") << "10.0"
                               << "9.9" << 1;
    // The tokens are taken when the table is built, so this row also relies on versionToken.
    // Compared by parts, 10 beats 9, unlike the 1.00 that versionFromName gives for the same name.
    QTest::newRow("tokens of names") << versionToken("A_V10.0.bin") << versionToken("A_V9.9.bin") << 1;
    QTest::newRow("both empty") << ""
                                << "" << 0;
}

void TestVersionHelpers::compare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    QCOMPARE(compareVersions(a, b), expected);
    // Swapping the arguments must negate the result, so every row checks both orders, and a row
    // expecting 0 checks equality both ways.
    QCOMPARE(compareVersions(b, a), -expected);
}

void TestVersionHelpers::parts()
{
    // Letters and the dash are dropped but the 3 of beta3 stays, so the text reads 1.23.
    QCOMPARE(digitsAndDots("V1.2-beta3"), QString("1.23"));
    QCOMPARE(versionParts("2..1"), QVector<int>({2, 0, 1}));
    // An empty string still yields one part, 0, rather than an empty vector.
    QCOMPARE(versionParts(""), QVector<int>({0}));
}

QTEST_GUILESS_MAIN(TestVersionHelpers)
#include "tst_versionhelpers.moc"
