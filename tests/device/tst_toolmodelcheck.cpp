// The family of a connected tool, as its boot-image check needs it.

#include "ToolModelCheck.h"
#include "ToolModels.h"

#include <QtTest>

class TestToolModelCheck : public QObject
{
    Q_OBJECT

private slots:
    void models_data();
    void models();
    void removalAfterABootUpdate_data();
    void removalAfterABootUpdate();
};

// local is the family the local boot check uses, server the one the server check uses; 0 means
// none.
void TestToolModelCheck::models_data()
{
    QTest::addColumn<QString>("modelText");
    QTest::addColumn<int>("local");
    QTest::addColumn<int>("server");
    // Names match without regard to case; the server check gives 0 for Quandel and Sorvik.
    QTest::newRow("Quandel in capitals") << "PX QUANDEL 2" << ToolModels::Quandel << 0;
    QTest::newRow("Ravenor") << "ravenor-300" << ToolModels::Ravenor << ToolModels::Ravenor;
    QTest::newRow("Sorvik") << "Sorvik" << ToolModels::Sorvik << 0;
    // With Sorvik and Ravenor both present, Ravenor wins for both checks.
    QTest::newRow("Ravenor and Sorvik") << "sorvik/Ravenor" << ToolModels::Ravenor << ToolModels::Ravenor;
    // With Quandel present the local check picks Quandel, and the server check gives 0 even though
    // Ravenor alone gives Ravenor.
    QTest::newRow("Quandel and Ravenor") << "Ravenor Quandel" << ToolModels::Quandel << 0;
    QTest::newRow("other tool") << "PX-200" << 0 << 0;
    QTest::newRow("no model text") << "" << 0 << 0;
}

void TestToolModelCheck::models()
{
    QFETCH(QString, modelText);
    QTEST(localBootCheckModel(modelText), "local");
    QTEST(serverBootCheckModel(modelText), "server");
}

// Removal is due only after a boot update and only when the version rose above the one recorded
// then; an equal or lower version, such as 1 against 205, gives false.
void TestToolModelCheck::removalAfterABootUpdate_data()
{
    QTest::addColumn<bool>("bootUpdated");
    QTest::addColumn<int>("versionAtBootUpdate");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("removal");
    QTest::newRow("no boot update") << false << 0 << 205 << false;
    QTest::newRow("version rose") << true << 205 << 206 << true;
    QTest::newRow("same version") << true << 205 << 205 << false;
    QTest::newRow("tool that cannot be asked") << true << 205 << 1 << false;
}

void TestToolModelCheck::removalAfterABootUpdate()
{
    QFETCH(bool, bootUpdated);
    QFETCH(int, versionAtBootUpdate);
    QFETCH(int, version);
    QTEST(mainAppDueForRemoval(bootUpdated, versionAtBootUpdate, version), "removal");
}

QTEST_GUILESS_MAIN(TestToolModelCheck)
#include "tst_toolmodelcheck.moc"
