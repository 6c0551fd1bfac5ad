// Which regions a list of languages covers.

#include "RegionLanguages.h"

#include <QtTest>

class TestRegionsForLanguages : public QObject
{
    Q_OBJECT

private slots:
    void regions_data();
    void regions();
    void containsAllLists_data();
    void containsAllLists();
};

void TestRegionsForLanguages::regions_data()
{
    QTest::addColumn<QString>("languages");
    QTest::addColumn<QStringList>("regions");
    // The rows show that a region is listed only when all of its languages are present. For
    // example, "en|de|fr" gives DE but not NL, which also needs nl. The result comes back in
    // sorted order.
    QTest::newRow("the update page's sixteen codes")
        << "en|nl|fr|cn|de|es|hu|it|jp|pl|pt|ru|se|kr|tr|cz"
        << QStringList{"CN", "CZ", "DE", "GL", "HU", "IT", "JP", "KR", "NL", "PL", "PT", "RU", "SE", "TR"};
    QTest::newRow("en|de|fr") << "en|de|fr" << QStringList{"DE"};
    QTest::newRow("cn alone") << "cn" << QStringList{"CN"};
    // Empty pieces between bars are dropped, so "|ru||en|" still covers RU.
    QTest::newRow("empty parts dropped") << "|ru||en|" << QStringList{"RU"};
    // Matching is case-sensitive, so upper-case codes cover nothing.
    QTest::newRow("case counts") << "EN|RU" << QStringList{};
    QTest::newRow("nothing") << "" << QStringList{};
}

void TestRegionsForLanguages::regions()
{
    QFETCH(QString, languages);
    QTEST(regionsForLanguages(languages), "regions");
}

void TestRegionsForLanguages::containsAllLists_data()
{
    QTest::addColumn<QStringList>("have");
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<bool>("result");
    QTest::newRow("subset") << QStringList{"en", "de", "fr"} << QStringList{"fr", "en"} << true;
    QTest::newRow("missing one") << QStringList{"en", "de", "fr"} << QStringList{"en", "es"} << false;
    // Duplicates count: wanting en twice needs en twice in have.
    QTest::newRow("shorter have") << QStringList{"en"} << QStringList{"en", "en"} << false;
    // An empty wanted list is always contained.
    QTest::newRow("nothing wanted") << QStringList{} << QStringList{} << true;
}

void TestRegionsForLanguages::containsAllLists()
{
    QFETCH(QStringList, have);
    QFETCH(QStringList, wanted);
    QTEST(containsAll(have, wanted), "result");
}

QTEST_GUILESS_MAIN(TestRegionsForLanguages)
#include "tst_regionsforlanguages.moc"
