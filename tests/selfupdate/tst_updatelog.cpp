// The version-notes window: how it shows a name, notes as literal text, and its close button.
#include "../app/AccountTestSupport.h"

#include "UpdateLog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

// Each test slot is followed by cleanup, so every test starts with no stray top-level windows and
// fails if it printed a Qt warning.
class TestUpdateLog : public QObject
{
    Q_OBJECT

private slots:
    // The guard is installed once, before any test, so that the VERIFY_NO_QT_WARNINGS in cleanup
    // has warnings to count.
    void initTestCase() { QtWarningGuard::install(); }
    void cleanup()
    {
        // Leftover windows are deleted before the warning check, so warnings raised while they are
        // destroyed also fail the test that left them.
        deleteTopLevelWidgets();
        VERIFY_NO_QT_WARNINGS();
    }
    void nameRule_data();
    void nameRule();
    void showsNotesLiterallyAndClosesItself();
    void nameAndVersionFromTheServerAreLiteral();
};

void TestUpdateLog::nameRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    // Only the last dot turns into a slash: "app.v1.bin" keeps its first dot and gives
    // "app.v1/bin". A name with no dot, including the empty one, comes back unchanged.
    QTest::newRow("one dot") << "TPMS_APP.bin"
                             << "TPMS_APP/bin";
    QTest::newRow("two dots: the last") << "app.v1.bin"
                                        << "app.v1/bin";
    QTest::newRow("no dot") << "Pellix"
                            << "Pellix";
    QTest::newRow("empty") << ""
                           << "";
}

void TestUpdateLog::nameRule()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QCOMPARE(updateLogName(name), shown);
}

void TestUpdateLog::showsNotesLiterallyAndClosesItself()
{
    QWidget owner;
    owner.resize(600, 400);
    owner.show();
    const QString notes = QStringLiteral("<b>Faster activation</b>\n- Support for new sensor models");
    // The QPointer turns null once the window is deleted, and the last check waits for exactly
    // that.
    QPointer<UpdateLog> window(
        showUpdateLog(&owner, QStringLiteral("TPMS_APP.bin"), QStringLiteral("Version 1.2"), notes));
    QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    QCOMPARE(window->windowModality(), Qt::ApplicationModal);
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lbName"))->text(), QStringLiteral("TPMS_APP/bin"));
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lbVer"))->text(), QStringLiteral("Version 1.2"));
    QCOMPARE(window->findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit"))->toPlainText(), notes);
    // The picture label must hold a pixmap; an empty label would leave the check's null pixmap.
    QVERIFY(!window->findChild<QLabel*>(QStringLiteral("label_3"))->pixmap(Qt::ReturnByValue).isNull());
    saveScreenshot(window.data(), QStringLiteral("updatelog"));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
    // QTRY_VERIFY keeps the event loop running, so a deferred delete after the click can happen; a
    // window that is only hidden fails here.
    QTRY_VERIFY(window.isNull());
}

// The name and version come from the service's list like the notes: markup in them is text, and no picture it
// names is read.
void TestUpdateLog::nameAndVersionFromTheServerAreLiteral()
{
    const QString name = QStringLiteral("<img src=\"file:///dev/zero\">APP");
    const QString version = QStringLiteral("<img src=\"file:///dev/zero\"> 1.2");
    // The window is built directly rather than through showUpdateLog, so only SetInfo's handling
    // of the name and version is checked; the notes are empty.
    UpdateLog window;
    window.SetInfo(name, version, QString());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const char* label : {"lbName", "lbVer"})
        QCOMPARE(window.findChild<QLabel*>(QLatin1String(label))->textFormat(), Qt::PlainText);
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lbVer"))->text(), version);
    // The window is painted once with that text in place, and the paint must give a picture.
    QVERIFY(!window.grab().isNull());
}

QTEST_MAIN(TestUpdateLog)
#include "tst_updatelog.moc"
