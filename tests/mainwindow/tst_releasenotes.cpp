// The release notes at the main window: the window stays live while they come, the dialog follows their arrival
// or their failure (notes cut off by their limit included), waits for an open question, and never opens once the
// quit has begun.
#include "FakeMaker.h"
#include "HttpFunctions.h"
#include "MainWindow.h"
#include "MainWindowProbe.h"
#include "MessageBoxes.h"
#include "UpdateInfo.h"
#include "VersionCheck.h"
#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QThreadPool>
#include <QTimer>

#include <memory>

namespace {

constexpr long lowSpeedSeconds = 10;

// Sees every release-notes dialog that shows (when, with which notes, whether a question was open) and the
// paints of the main window; closes each dialog once it runs.
class DialogWatch : public QObject
{
public:
    explicit DialogWatch(QWidget* mainWindow)
        : mainWindow(mainWindow)
    {
        clock.start();
        qApp->installEventFilter(this);
    }
    ~DialogWatch() override { qApp->removeEventFilter(this); }

    int shows = 0;
    qint64 shownAtMs = -1;
    QString notes;
    bool overAQuestion = false;
    int mainWindowPaints = 0;
    QElapsedTimer clock;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && mainWindow) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window() == mainWindow)
                ++mainWindowPaints;
        }
        if (event->type() != QEvent::Show)
            return false;
        auto* dialog = qobject_cast<UpdateInfo*>(watched);
        if (!dialog)
            return false;
        ++shows;
        shownAtMs = clock.elapsed();
        notes = dialog->findChild<QTextEdit*>(QStringLiteral("edtUpdateLog"))->toPlainText();
        overAQuestion = false;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            overAQuestion = overAQuestion || (box && box->isVisible() && box->icon() == QMessageBox::Question);
        }
        QTimer::singleShot(0, dialog, &QDialog::reject);
        return false;
    }

private:
    QPointer<QWidget> mainWindow;
};

QJsonObject silentNotes()
{
    return QJsonObject{{"fault", "stall"}};
}

// Notes held by the fake until it is told to let them go.
QJsonObject heldNotes(const QByteArray& body)
{
    QJsonObject answer = FakeMaker::reply(200, body);
    answer.insert(QStringLiteral("hold"), QStringLiteral("notes"));
    return answer;
}

QJsonObject notesAt2BytesASecond(const QByteArray& body)
{
    QJsonObject answer = FakeMaker::reply(200, body);
    answer.insert(QStringLiteral("fault"), QStringLiteral("drip"));
    answer.insert(QStringLiteral("rate"), 2);
    answer.insert(QStringLiteral("head_at_once"), true);
    return answer;
}

// A click that only the window's event loop delivers.
void postClick(QWidget* widget)
{
    const QPoint centre = widget->rect().center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QCoreApplication::postEvent(
            widget, new QMouseEvent(type, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    }
}

} // namespace

class TestReleaseNotes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void windowLiveWhileNotesCome_data();
    void windowLiveWhileNotesCome();
    void dialogAfterAnOpenQuestion_data();
    void dialogAfterAnOpenQuestion();
    // Last: its last row quits the application, which no later test could undo.
    void noDialogOnceTheQuitHasBegun_data();
    void noDialogOnceTheQuitHasBegun();

private:
    bool notesRequested() const;
    void setNotesLimit(long seconds);
    MainWindow* makeWindow();

    WindowTestFolder folder;
    FakeMaker fake;
    TransferLimits limits;
    std::unique_ptr<MainWindow> window;
};

void TestReleaseNotes::initTestCase()
{
    OwnWarnings::install();
    QVERIFY2(folder.isValid(), qPrintable(folder.errorString()));
    limits.connectTimeoutSeconds = 2;
    // Longer than every notes limit below, so that only that limit ends silent notes.
    limits.lowSpeedSeconds = lowSpeedSeconds;
    QVERIFY(startFakeAsProxy(fake, limits));
}

void TestReleaseNotes::init()
{
    QVERIFY(fake.reset());
    QVERIFY(folder.enter());
    setNotesLimit(3);
}

void TestReleaseNotes::cleanup()
{
    window.reset();
    // A transfer still held by the fake ends with the notes' limit; none may reach the next test.
    QTRY_VERIFY_WITH_TIMEOUT(QThreadPool::globalInstance()->activeThreadCount() == 0, 30000);
    const QStringList warnings = OwnWarnings::take();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

bool TestReleaseNotes::notesRequested() const
{
    for (const FakeRequest& request : fake.requests()) {
        if (request.url == releaseNotesAddress())
            return true;
    }
    return false;
}

void TestReleaseNotes::setNotesLimit(long seconds)
{
    TransferLimits shortened = limits;
    shortened.releaseNotesTimeoutSeconds = seconds;
    setTransferLimits(shortened);
}

MainWindow* TestReleaseNotes::makeWindow()
{
    window = std::make_unique<MainWindow>();
    window->show();
    return window.get();
}

void TestReleaseNotes::windowLiveWhileNotesCome_data()
{
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<int>("limitSeconds");
    QTest::addColumn<QString>("shown");
    QTest::newRow("silent notes") << silentNotes() << 3 << QString();
    QTest::newRow("notes at 2 B/s, cut off by the limit")
        << notesAt2BytesASecond(QByteArray(200, 'n')) << 3 << QString();
    // Let go once the window has shown that it stays live.
    QTest::newRow("held notes, let go within the limit") << heldNotes("9.9 ok") << 15 << "9.9 ok";
}

void TestReleaseNotes::windowLiveWhileNotesCome()
{
    QFETCH(QJsonObject, answer);
    QFETCH(int, limitSeconds);
    QFETCH(QString, shown);
    setNotesLimit(limitSeconds);
    QVERIFY(fake.answer(versionFileAddress(), FakeMaker::reply(200, "9.9\n")));
    QVERIFY(fake.answer(releaseNotesAddress(), answer));
    MainWindow* mainWindow = makeWindow();
    DialogWatch watch(mainWindow);
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow));
    QTRY_VERIFY_WITH_TIMEOUT(notesRequested(), 15000);

    // While the notes are on their way, the window takes a click and paints the page it opens.
    Ui::MainWindow* form = MainWindowProbe::form(*window);
    QVERIFY(form->stackedWidget->currentWidget() != form->pageCheck);
    const int paints = watch.mainWindowPaints;
    postClick(form->btnCheck);
    QTRY_VERIFY(form->stackedWidget->currentWidget() == form->pageCheck);
    QTRY_VERIFY(watch.mainWindowPaints > paints);
    QCOMPARE(watch.shows, 0);
    if (answer.contains(QStringLiteral("hold")))
        QVERIFY(fake.release(QStringLiteral("notes")));

    // The dialog follows the notes or their failure, by the limit at the latest.
    QTRY_VERIFY_WITH_TIMEOUT(watch.shows > 0, (limitSeconds + lowSpeedSeconds) * 1000);
    QVERIFY2(watch.shownAtMs < (limitSeconds + 5) * 1000, qPrintable(QString::number(watch.shownAtMs)));
    QCOMPARE(watch.notes, shown);
    QVERIFY(!watch.overAQuestion);
    QCOMPARE(watch.shows, 1);
}

void TestReleaseNotes::dialogAfterAnOpenQuestion_data()
{
    QTest::addColumn<bool>("ofTheWindow");
    QTest::addColumn<int>("answer");
    QTest::newRow("question of the window, answered No") << true << int(QMessageBox::No);
    // The boot question has no parent.
    QTest::newRow("question without parent, answered Yes") << false << int(QMessageBox::Yes);
}

// The notes come while a question waits for its answer: the dialog opens after the question closes.
void TestReleaseNotes::dialogAfterAnOpenQuestion()
{
    QFETCH(bool, ofTheWindow);
    QFETCH(int, answer);
    QVERIFY(fake.answer(releaseNotesAddress(), FakeMaker::reply(200, "<p>Notes of 9.9</p>")));
    MainWindow* mainWindow = makeWindow();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow));
    DialogWatch watch(mainWindow);

    bool announced = false;
    int showsWhileOpen = -1;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (!announced) {
            announced = true;
            // As the version check's answer does.
            emit mainWindow->UpdateAvailable();
            return;
        }
        if (!notesRequested() || QThreadPool::globalInstance()->activeThreadCount() > 0)
            return;
        // The fetch has ended; its outcome, posted from the pool, reaches the window now.
        QCoreApplication::processEvents();
        poll.stop();
        showsWhileOpen = watch.shows;
        box->button(QMessageBox::StandardButton(answer))->click();
    });
    poll.start(20);
    const int answered = askQuestion(ofTheWindow ? mainWindow : nullptr, QStringLiteral("提示"),
                                     QStringLiteral("将要升级软件,是否继续？"));
    QCOMPARE(answered, answer);
    QCOMPARE(showsWhileOpen, 0);
    QTRY_COMPARE(watch.shows, 1);
    QVERIFY(!watch.overAQuestion);
    QCOMPARE(watch.notes, QStringLiteral("Notes of 9.9"));
}

void TestReleaseNotes::noDialogOnceTheQuitHasBegun_data()
{
    QTest::addColumn<QString>("quit");
    QTest::newRow("main window closed") << "close";
    QTest::newRow("main window deleted") << "delete";
    QTest::newRow("application quits") << "quit";
}

void TestReleaseNotes::noDialogOnceTheQuitHasBegun()
{
    QFETCH(QString, quit);
    QVERIFY(fake.answer(versionFileAddress(), FakeMaker::reply(200, "9.9\n")));
    // The notes come after the quit began.
    QVERIFY(fake.answer(releaseNotesAddress(), heldNotes("notes")));
    setNotesLimit(30);
    MainWindow* mainWindow = makeWindow();
    DialogWatch watch(mainWindow);
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow));
    QTRY_VERIFY_WITH_TIMEOUT(notesRequested(), 15000);
    QCOMPARE(watch.shows, 0);

    if (quit == QLatin1String("close")) {
        QVERIFY(mainWindow->close());
    } else if (quit == QLatin1String("delete")) {
        window.reset();
    } else {
        // The application's own loop, told to quit while the window stays; its end emits aboutToQuit.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
    }
    QVERIFY(fake.release(QStringLiteral("notes")));
    QTRY_VERIFY_WITH_TIMEOUT(QThreadPool::globalInstance()->activeThreadCount() == 0, 15000);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(watch.shows, 0);
}

QTEST_MAIN(TestReleaseNotes)
#include "tst_releasenotes.moc"
