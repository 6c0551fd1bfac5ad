// The server choice at start, end to end: the probes reach the fake maker services through http_proxy, which
// plays each candidate's tool-software service on port 19320.
#include "FakeMaker.h"
#include "ServerChoice.h"
#include "StartupDialog.h"
#include "UrlTester.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QLabel>
#include <QSemaphore>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <curl/curl.h>

#include <memory>

namespace {

// The three candidates are separate loopback addresses, so each probe has its own URL and the fake
// can be given a different rule for each host.
const QString first = QStringLiteral("127.0.0.11");
const QString second = QStringLiteral("127.0.0.12");
const QString third = QStringLiteral("127.0.0.13");

// Rules are keyed by this exact string and recorded requests are compared with it, so a host's
// probe is always port 19320 at the root path with the trailing slash.
QString probeUrl(const QString& host)
{
    return QStringLiteral("http://%1:19320/").arg(host);
}

// The rule given to hosts that must not count as answering. In the "only the third" row, the first
// and second hosts get it and the third is the one expected to be chosen.
QJsonObject unreachable()
{
    return {{QStringLiteral("fault"), QStringLiteral("close")}};
}

} // namespace

class TestServerChoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void form();
    void firstAnswerWins_data();
    void firstAnswerWins();
    void twoAnswersAcceptOnce();
    void noAnswerRejectsAfterTimeout();
    void chooseServerUsesBuildCandidates();
    void escapeRejects_data();
    void escapeRejects();
    void lateAnswerAfterTimeoutIsIgnored();

private:
    // One fake serves the whole run. It is started once in initTestCase, and init resets it before
    // each test.
    FakeMaker fake;
};

void TestServerChoice::initTestCase()
{
    // curl's global set-up runs once before any dialog probes. If the fake fails to start, its
    // error text becomes the failure message. After that, useAsProxy sends the probes through the
    // fake.
    curl_global_init(CURL_GLOBAL_ALL);
    QString error;
    QVERIFY2(fake.start(&error), qPrintable(error));
    fake.useAsProxy();
}

void TestServerChoice::init()
{
    // A failed reset fails the test before any dialog is built.
    QVERIFY(fake.reset());
}

void TestServerChoice::cleanup()
{
    // The probe hook is cleared and the global pool is drained, so a probe still running from one
    // test cannot reach the fake or the hook during the next test.
    UrlTester::setBeforeProbe({});
    QThreadPool::globalInstance()->waitForDone();
}

void TestServerChoice::form()
{
    // With no candidates, only the dialog's form is checked: a frameless 456×251 window, a hidden
    // tip label with fixed text, and a background picture whose size matches the window.
    const auto dialog = std::make_shared<StartupDialog>(QStringList{}, nullptr);
    QCOMPARE(dialog->size(), QSize(456, 251));
    QVERIFY(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
    auto* tip = dialog->findChild<QLabel*>(QStringLiteral("lbTip"));
    QVERIFY(tip);
    QVERIFY(tip->isHidden());
    QCOMPARE(tip->text(), QStringLiteral("正在初始化，请稍候..."));
    QVERIFY(dialog->styleSheet().contains(QStringLiteral("url(:/images/5.png)")));
    const QImage background(QStringLiteral(":/images/5.png"));
    QCOMPARE(background.size(), QSize(456, 251));
}

void TestServerChoice::firstAnswerWins_data()
{
    QTest::addColumn<QJsonArray>("rules");
    QTest::addColumn<QString>("expected");

    // Any reply counts as an answer, whatever its status. In the second row, the first host
    // answers 404 and is still expected to win.
    auto rule = [](const QString& host, const QJsonObject& answer) {
        return QJsonObject{{QStringLiteral("url"), probeUrl(host)}, {QStringLiteral("answer"), answer}};
    };
    QTest::newRow("only the third") << QJsonArray{rule(first, unreachable()), rule(second, unreachable())} << third;
    QTest::newRow("only the first, a 404")
        << QJsonArray{rule(first, FakeMaker::reply(404)), rule(second, unreachable()), rule(third, unreachable())}
        << first;
    // The second host has no rule and is expected to win, while the first stalls. A stalling host
    // therefore does not hold the choice back.
    QTest::newRow("the second, beside a stalling first")
        << QJsonArray{rule(first, {{QStringLiteral("fault"), QStringLiteral("stall")}}), rule(third, unreachable())}
        << second;
}

void TestServerChoice::firstAnswerWins()
{
    QFETCH(QJsonArray, rules);
    QFETCH(QString, expected);
    QVERIFY(fake.addRules(rules));
    const auto dialog = std::make_shared<StartupDialog>(QStringList{first, second, third}, nullptr);
    QSignalSpy accepted(dialog.get(), &QDialog::accepted);

    QElapsedTimer clock;
    clock.start();
    // exec blocks until the dialog closes. The elapsed time must be at least the closing delay and
    // less than the time-out plus that delay.
    QCOMPARE(dialog->exec(), int(QDialog::Accepted));
    // The splash stays up for the closing delay after the answer.
    QVERIFY(clock.elapsed() >= StartupDialog::CloseDelayMs);
    QVERIFY(clock.elapsed() < StartupDialog::TimeoutMs + StartupDialog::CloseDelayMs);
    QCOMPARE(dialog->selectedHost(), expected);
    QCOMPARE(accepted.count(), 1);

    // Every candidate is probed once with HEAD, even after one has won. The list is sorted so the
    // comparison does not depend on the order the requests arrived.
    QStringList probed;
    for (const FakeRequest& request : fake.requests()) {
        QCOMPARE(request.method, QStringLiteral("HEAD"));
        probed << request.url;
    }
    probed.sort();
    QCOMPARE(probed, (QStringList{probeUrl(first), probeUrl(second), probeUrl(third)}));
}

void TestServerChoice::twoAnswersAcceptOnce()
{
    // Both the second and third hosts answer. After all probe tasks have ended and pending events
    // have run, accepted and finished must each have fired once, so the later answer closes
    // nothing a second time.
    QVERIFY(fake.answer(probeUrl(first), unreachable()));
    const auto dialog = std::make_shared<StartupDialog>(QStringList{first, second, third}, nullptr);
    QSignalSpy accepted(dialog.get(), &QDialog::accepted);
    QSignalSpy finished(dialog.get(), &QDialog::finished);

    QCOMPARE(dialog->exec(), int(QDialog::Accepted));
    QVERIFY(dialog->selectedHost() == second || dialog->selectedHost() == third);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(finished.count(), 1);
}

void TestServerChoice::noAnswerRejectsAfterTimeout()
{
    // With every host closed, the dialog rejects and no host is selected.
    for (const QString& host : {first, second, third})
        QVERIFY(fake.answer(probeUrl(host), unreachable()));
    const auto dialog = std::make_shared<StartupDialog>(QStringList{first, second, third}, nullptr);

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    // A coarse timer may fire up to 5 % early.
    QVERIFY(clock.elapsed() >= StartupDialog::TimeoutMs * 95 / 100 - 50);
    QCOMPARE(dialog->selectedHost(), QString());
}

void TestServerChoice::chooseServerUsesBuildCandidates()
{
    // serverCandidates must give exactly three hosts. ChooseServer gives the one that answers, or
    // an empty string when none does.
    const QStringList candidates = serverCandidates();
    QCOMPARE(candidates.size(), 3);
    // Only the last candidate answers; then none does.
    for (int i = 0; i < candidates.size() - 1; ++i)
        QVERIFY(fake.answer(probeUrl(candidates[i]), unreachable()));
    QCOMPARE(ChooseServer(), candidates.last());

    QVERIFY(fake.answer(probeUrl(candidates.last()), unreachable()));
    QCOMPARE(ChooseServer(), QString());
    // Start-up then falls back to the first candidate; while one answers, it takes that one.
    QCOMPARE(startupServerHost(), candidates.first());
    QVERIFY(fake.answer(probeUrl(candidates.at(1)), FakeMaker::reply(404)));
    QCOMPARE(startupServerHost(), candidates.at(1));
}

void TestServerChoice::escapeRejects_data()
{
    QTest::addColumn<bool>("answering");
    QTest::newRow("while probing") << false;
    QTest::newRow("during the closing delay") << true;
}

void TestServerChoice::escapeRejects()
{
    QFETCH(bool, answering);
    // When answering is set, the first host is left without a rule and can answer; otherwise all
    // three are closed.
    for (const QString& host : {first, second, third}) {
        if (!answering || host != first)
            QVERIFY(fake.answer(probeUrl(host), unreachable()));
    }
    const auto dialog = std::make_shared<StartupDialog>(QStringList{first, second, third}, nullptr);
    QSignalSpy accepted(dialog.get(), &QDialog::accepted);
    bool pressed = false;
    // Escape goes in once the first request has reached the fake (and, when one answers, the choice is taken).
    QTimer poll;
    // The poll runs every 50 ms inside exec's event loop, with the dialog as its context. The
    // pressed flag makes sure Escape is sent once.
    connect(&poll, &QTimer::timeout, dialog.get(), [&] {
        if (pressed || fake.requests().isEmpty() || (answering && dialog->selectedHost().isEmpty()))
            return;
        pressed = true;
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
    });
    poll.start(50);

    QElapsedTimer clock;
    clock.start();
    // Escape rejects before the time-out, and accepted never fires, even when a host had already
    // been selected during the closing delay.
    QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    QVERIFY(pressed);
    QVERIFY(clock.elapsed() < StartupDialog::TimeoutMs);
    QCOMPARE(accepted.count(), 0);
}

void TestServerChoice::lateAnswerAfterTimeoutIsIgnored()
{
    QVERIFY(fake.answer(probeUrl(first), unreachable()));
    QVERIFY(fake.answer(probeUrl(second), unreachable()));
    // The third probe is held back until the time-out has closed the choice.
    QSemaphore release;
    // The hook runs with each host before its probe. Blocking the third host's probe on the
    // semaphore keeps it from finishing until exec has returned through the time-out.
    UrlTester::setBeforeProbe([&release](const QString& host) {
        if (host == third)
            release.acquire();
    });
    const auto dialog = std::make_shared<StartupDialog>(QStringList{first, second, third}, nullptr);
    QSignalSpy accepted(dialog.get(), &QDialog::accepted);

    QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    // Releasing the probe, draining the pool and delivering posted events lets the late answer
    // arrive. The selection must still be empty and accepted never sent, while the three recorded
    // requests show the held probe did reach the fake.
    release.release();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(dialog->selectedHost(), QString());
    QCOMPARE(accepted.count(), 0);
    QVERIFY(fake.requests().size() == 3);
}

QTEST_MAIN(TestServerChoice)
#include "TestServerChoice.moc"
