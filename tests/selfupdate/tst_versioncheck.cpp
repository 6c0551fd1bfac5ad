// The version rule, and the check's life against a slow web host: it never holds the exit and never reaches a
// window that is gone.
#include "FakeMaker.h"
#include "HttpFunctions.h"
#include "VersionCheck.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestVersionCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void versionRule_data();
    void versionRule();
    void answerReachesLivingOwner_data();
    void answerReachesLivingOwner();
    void ownerGoneBeforeAnswer();
    void stalledServerDoesNotHoldExit();

private:
    FakeMaker fake;
};

void TestVersionCheck::initTestCase()
{
    QString error;
    QVERIFY2(fake.start(&error), qPrintable(error));
}

void TestVersionCheck::versionRule_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("newer");
    QTest::newRow("same") << QByteArray("3.3") << false;
    QTest::newRow("same, line break") << QByteArray("3.3\r\n") << false;
    QTest::newRow("same, three groups") << QByteArray("3.3.0") << false;
    QTest::newRow("older") << QByteArray("3.2.9") << false;
    QTest::newRow("3.31 with spaces") << QByteArray(" 3.31 ") << true;
    QTest::newRow("4") << QByteArray("4") << true;
    // The rows where digit groups and a float reading part: 3.10 is the tenth minor release, not 3.1.
    QTest::newRow("3.10") << QByteArray("3.10") << true;
    QTest::newRow("3.30") << QByteArray("3.30") << true;
    QTest::newRow("3.3.1") << QByteArray("3.3.1") << true;
    QTest::newRow("3.30000001") << QByteArray("3.30000001") << true;
    QTest::newRow("letter before") << QByteArray("V3.4") << false;
    QTest::newRow("decimal comma") << QByteArray("3,4") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("empty group") << QByteArray("3..4") << false;
    QTest::newRow("error page") << QByteArray("<html><body><h1>404</h1></body></html>") << false;
}

void TestVersionCheck::versionRule()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, newer);
    QCOMPARE(announcesNewerVersion(body), newer);
}

void TestVersionCheck::answerReachesLivingOwner_data()
{
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<int>("emissions");
    QTest::newRow("newer") << FakeMaker::reply(200, "9.9\n") << 1;
    QTest::newRow("same") << FakeMaker::reply(200, "3.3\n") << 0;
    // httpGet gives nothing for an error status, so even a page that reads like a version announces nothing.
    QTest::newRow("404 saying 9.9") << FakeMaker::reply(404, "9.9") << 0;
}

void TestVersionCheck::answerReachesLivingOwner()
{
    QFETCH(QJsonObject, answer);
    QFETCH(int, emissions);
    const QString address = fake.url(QStringLiteral("/vavezoz/update/ver/ver.ini"));
    QVERIFY(fake.reset());
    QVERIFY(fake.answer(address, answer));
    VersionCheck check;
    QSignalSpy newer(&check, &VersionCheck::NewerVersion);
    check.Start(address);
    QTRY_COMPARE_WITH_TIMEOUT(fake.requests().size(), 1, 10000);
    // The watcher's finished signal is the only way out; wait for the pool to be idle, then for delivery.
    QTRY_VERIFY_WITH_TIMEOUT(QThreadPool::globalInstance()->activeThreadCount() == 0, 10000);
    QCoreApplication::processEvents();
    QTRY_COMPARE(newer.count(), emissions);
}

void TestVersionCheck::ownerGoneBeforeAnswer()
{
    const QString address = fake.url(QStringLiteral("/vavezoz/update/ver/ver.ini"));
    QVERIFY(fake.reset());
    QJsonObject late = FakeMaker::reply(200, "9.9");
    late.insert(QStringLiteral("delay"), 1.0);
    QVERIFY(fake.answer(address, late));
    auto* owner = new QObject;
    auto* check = new VersionCheck(owner);
    int reached = 0;
    connect(check, &VersionCheck::NewerVersion, [&reached] { ++reached; });
    check->Start(address);
    QTRY_COMPARE_WITH_TIMEOUT(fake.requests().size(), 1, 10000);
    delete owner;
    QTRY_VERIFY_WITH_TIMEOUT(QThreadPool::globalInstance()->activeThreadCount() == 0, 10000);
    QTest::qWait(100);
    QCOMPARE(reached, 0);
}

void TestVersionCheck::stalledServerDoesNotHoldExit()
{
    const QString address = fake.url(QStringLiteral("/vavezoz/update/ver/ver.ini"));
    QVERIFY(fake.reset());
    QJsonObject stall;
    stall.insert(QStringLiteral("fault"), QStringLiteral("stall"));
    QVERIFY(fake.answer(address, stall));
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedChannels);
    // A temporary folder of its own.
    QTemporaryDir temporary;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), temporary.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), temporary.path());
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(VERSIONCHECK_PROBE), {address});
    QVERIFY(probe.waitForStarted());
    // Once the request is at the server, the program is told to quit; the stalled reply would hold it for half a
    // minute (the transfer's low-speed limit).
    QTRY_VERIFY_WITH_TIMEOUT(!fake.requests().isEmpty(), 30000);
    probe.closeWriteChannel();
    const bool ended = probe.waitForFinished(10000);
    if (!ended) {
        probe.kill();
        probe.waitForFinished();
    }
    QVERIFY2(ended, "the program waited for the stalled version file");
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);
    QVERIFY(!fake.requests().isEmpty());
}

QTEST_MAIN(TestVersionCheck)
#include "tst_versioncheck.moc"
