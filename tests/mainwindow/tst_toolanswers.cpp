// Nothing is listed, offered, written or removed on what the tool did not say: a read that got no answer in its
// time, or whose late answer came while another command waited, decides nothing; a boot write's follow-up is
// waited for before the program may quit.

#include "AppGlobals.h"
#include "FileQuestion.h"
#include "InstallTestBase.h"
#include "InstallTestHelpers.h"
#include "Pellix.h"
#include "ReleaseNotesFetch.h"
#include "Report.h"
#include "ToolModels.h"
#include "UpdateInfo.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTableWidget>
#include <QtTest>

namespace {

// Stands in for the system's viewer: records every file it is asked to open.
class ViewerSpy : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

// The time-outs at a fifth: the version's 5 s is 1 s, the software list's and an uninstall's 3 s are 600 ms,
// the encryption query's 1 s is 200 ms. The tool's faults are given in real milliseconds.
constexpr double timeScale = 0.2;
const QString noAnswerText = QStringLiteral("设备没有应答,请稍后重试");

// A fault of the simulated tool, e.g. "late:cmd=0x10:ms=1300".
SimFault fault(const QString& spec)
{
    SimFault parsed;
    if (!SimFault::Parse(spec, parsed))
        qFatal("bad fault %s", qPrintable(spec));
    return parsed;
}

} // namespace

class TestToolAnswers : public InstallTestBase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void arrivalReadWithoutAnswer_data();
    void arrivalReadWithoutAnswer();
    void lateAnswerAfterAFailedCommand_data();
    void lateAnswerAfterAFailedCommand();
    void installedPageWithoutVersion();
    void modelReadAfterALateReply();
    void bootFollowUpWithoutVersion_data();
    void bootFollowUpWithoutVersion();
    void notesAwaitTheToolsReturn();
    void bootQuestionAfterALateUninstall();
    void localChainPulledBetweenItems();
    void statusReadsInTheChosenLanguage_data();
    void statusReadsInTheChosenLanguage();

private:
    QTableWidget* table(const char* name) const { return window->findChild<QTableWidget*>(name); }
    QString statusText() const { return window->findChild<QStatusBar*>("statusBar")->currentMessage(); }
    QPushButton* rowButton(const char* tableName, int row, int column) const
    {
        QWidget* cell = table(tableName)->cellWidget(row, column);
        return cell ? cell->findChild<QPushButton*>() : nullptr;
    }
    // The names of the update list's rows.
    QStringList rowNames() const
    {
        QStringList names;
        for (int row = 0; row < table("tbUpdateList")->rowCount(); ++row)
            names << table("tbUpdateList")->item(row, 0)->text();
        return names;
    }
    QStringList installedNames() const
    {
        QStringList names;
        for (int row = 0; row < table("tbUnistallList")->rowCount(); ++row)
            names << table("tbUnistallList")->item(row, 0)->text();
        return names;
    }
    static QStringList questionTexts()
    {
        QStringList texts;
        for (const MessageBoxSeam::Shown& question : MessageBoxSeam::takeQuestions())
            texts << question.text;
        return texts;
    }
    void waitForTransfers() const
    {
        QTRY_VERIFY_WITH_TIMEOUT(window->transferWatchers.isEmpty(), 15000);
        QCoreApplication::processEvents();
    }
    void waitUntilIdle() const { QTRY_VERIFY_WITH_TIMEOUT(window->toolReady && !window->ToolWorked(), 15000); }
    void offerBootImage()
    {
        QVERIFY(fake.answer(bootListUrl, bootListReply()));
        tool->EditModel([](SimToolModel& model) {
            model.modelText = "Ravenor 3";
            model.SetInstalled(1, QStringLiteral("V2.1"));
        });
    }
};

void TestToolAnswers::initTestCase()
{
    Pellix::SetTimeScale(timeScale);
    startServices();
    // The translations, for the language changes.
    QVERIFY2(folder.copyProgramFiles({QStringLiteral("lang")}), qPrintable(folder.errorString()));
}

void TestToolAnswers::init()
{
    startTool();
}

void TestToolAnswers::cleanup()
{
    stopToolAndWindow();
    Pellix::SetTimeScale(timeScale);
}

void TestToolAnswers::cleanupTestCase()
{
    stopServices();
}

void TestToolAnswers::arrivalReadWithoutAnswer_data()
{
    QTest::addColumn<QString>("spec");
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<int>("offers"); // what the catalogue offers such a tool
    // The version past its time: taken for 1 it made a V2.05 tool one of the old generation.
    QTest::newRow("version late") << "late:cmd=0x10:ms=1300" << false << 3;
    QTest::newRow("version refused") << "refuse:cmd=0x10" << false << 3;
    // The encryption query past its time: its late answer spoiled the clock's and the version's replies.
    QTest::newRow("encryption late") << "late:cmd=0x30:ms=500" << true << 2;
    QTest::newRow("software list late") << "late:cmd=0x13:ms=900" << false << 3;
    QTest::newRow("software list refused") << "refuse:cmd=0x13" << false << 3;
}

void TestToolAnswers::arrivalReadWithoutAnswer()
{
    QFETCH(QString, spec);
    QFETCH(bool, encrypted);
    QFETCH(int, offers);
    tool->EditModel([&](SimToolModel& model) { model.encrypted = encrypted; });
    tool->AddFault(fault(spec));
    makeWindow();
    waitUntilIdle();
    // Nothing listed, nothing to write, and the status bar says why.
    QCOMPARE(table("tbUpdateList")->rowCount(), 0);
    QCOMPARE(table("tbUnistallList")->rowCount(), 0);
    QCOMPARE(statusText(), noAnswerText);
    QVERIFY(window->findChild<QAbstractButton*>("btnOneKeyUpdate")->isHidden());
    QCOMPARE(commandCount(0x2A), 0);
    saveShot(QStringLiteral("toolanswers"), QString::fromLatin1(QTest::currentDataTag()));

    // The tool answers now: the page's button lists the new generation's offers for the tool's kind.
    QTRY_VERIFY(!window->device->IsBusy());
    const int listsBefore = requestsTo(QStringLiteral("http://127.0.0.2:19320/api/tpms/getlist"));
    window->findChild<QAbstractButton*>("btnUpdate")->click();
    waitUntilIdle();
    QCOMPARE(table("tbUpdateList")->rowCount(), offers);
    for (const QString& name : rowNames())
        QVERIFY2(!name.endsWith(QLatin1String(".bin")) && !name.endsWith(QLatin1String(".aut")), qPrintable(name));
    QCOMPARE(window->toolEncrypted, encrypted ? 1 : 0);
    QCOMPARE(requestsTo(QStringLiteral("http://127.0.0.2:19320/api/tpms/getlist")), listsBefore + 1);
    QCOMPARE(commandCount(0x2A), 0);
    QCOMPARE(statusText(), QStringLiteral("已连接设备"));
}

void TestToolAnswers::lateAnswerAfterAFailedCommand_data()
{
    QTest::addColumn<QString>("spec");
    QTest::addColumn<QString>("failure");
    // Each command's late acknowledgement comes while the pages are read again.
    QTest::newRow("block write") << "late:block=3:ms=900"
                                 << "烧写失败";
    QTest::newRow("uninstall") << "late:cmd=0x25:ms=900"
                               << "卸载失败";
}

void TestToolAnswers::lateAnswerAfterAFailedCommand()
{
    QFETCH(QString, spec);
    QFETCH(QString, failure);
    makeWindow();
    QCOMPARE(table("tbUpdateList")->rowCount(), 3);
    const QStringList offered = rowNames();
    QStringList shown;
    connect(window->findChild<QStatusBar*>("statusBar"), &QStatusBar::messageChanged, this,
            [&](const QString& text) { shown << text; });
    tool->AddFault(fault(spec));
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    if (failure == QStringLiteral("卸载失败")) {
        window->findChild<QAbstractButton*>("btnPrint")->click();
        const QStringList before = installedNames();
        QVERIFY(!before.isEmpty());
        rowButton("tbUnistallList", 0, 2)->click();
        waitUntilIdle();
        QVERIFY(shown.contains(failure));
        // The list read afterwards is the tool's own, under the new generation's names.
        QTRY_VERIFY(!window->device->IsBusy());
        QCOMPARE(installedNames().size(), tool->Model().Installed().size());
        for (const QString& name : installedNames())
            QVERIFY2(name.endsWith(QLatin1String(".app")) || name.endsWith(QLatin1String(".res")), qPrintable(name));
    } else {
        rowButton("tbUpdateList", 0, 7)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!window->chainActive, 20000);
        waitUntilIdle();
        QVERIFY2(shown.contains(failure), qPrintable(shown.join(QLatin1Char('|'))));
        QCOMPARE(rowNames(), offered);
    }
}

void TestToolAnswers::installedPageWithoutVersion()
{
    makeWindow();
    waitUntilIdle();
    tool->AddFault(fault(QStringLiteral("silence:cmd=0x10")));
    window->findChild<QAbstractButton*>("btnPrint")->click();
    waitUntilIdle();
    QCOMPARE(table("tbUnistallList")->rowCount(), 0);
    QCOMPARE(statusText(), noAnswerText);
    // Read again once the tool answers.
    window->findChild<QAbstractButton*>("btnPrint")->click();
    waitUntilIdle();
    QVERIFY(installedNames().contains(QStringLiteral("sensor.app")));
}

void TestToolAnswers::modelReadAfterALateReply()
{
    // The software list's answer comes after its time, during the model's read that follows: the model is the
    // tool's own, and the Ravenor tool gets its boot check.
    offerBootImage();
    tool->AddFault(fault(QStringLiteral("late:cmd=0x13:ms=700")));
    MessageBoxSeam::setNextAnswer(QMessageBox::No);
    makeWindow();
    waitUntilIdle();
    QTRY_COMPARE_WITH_TIMEOUT(requestsTo(bootListUrl), 1, 15000);
}

void TestToolAnswers::bootFollowUpWithoutVersion_data()
{
    QTest::addColumn<QString>("spec");
    QTest::addColumn<int>("removalsAsked"); // at the tool's return
    // No version: nothing to decide on, and no boot check starts on a version the tool did not tell.
    QTest::newRow("version not answered") << "silence:cmd=0x10" << 0;
    // The removal refused, or not answered: the record is kept for the next connection.
    QTest::newRow("removal refused") << "refuse:cmd=0x25" << 1;
    QTest::newRow("removal not answered") << "silence:cmd=0x25" << 1;
}

void TestToolAnswers::bootFollowUpWithoutVersion()
{
    QFETCH(QString, spec);
    QFETCH(int, removalsAsked);
    offerBootImage();
    tool->SetReboot(1500, "V2.06", tool.link());
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    makeWindow();
    QTRY_VERIFY_WITH_TIMEOUT(tool->Model().bootFinishCount == 1, 15000);
    SimFault faulted = fault(spec);
    faulted.times = 0;
    tool->AddFault(faulted);
    QTRY_VERIFY_WITH_TIMEOUT(!window->toolReady, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(window->toolReady, 15000);
    waitUntilIdle();
    waitForTransfers();
    // Application 1 is neither removed nor forgotten, and the tool is offered nothing again.
    QCOMPARE(commandCount(0x25), removalsAsked);
    QVERIFY(window->bootUpdated);
    QCOMPARE(requestsTo(bootListUrl), 1);
    QCOMPARE(MessageBoxSeam::takeQuestions().size(), 1);
    QVERIFY(window->AwaitingToolReturn());

    // Answered at the next connection: the removal is made, once.
    tool->ClearFaults();
    tool.pull();
    QTRY_VERIFY(!window->toolReady);
    QVERIFY(tool.plugIn());
    QTRY_COMPARE_WITH_TIMEOUT(commandCount(0x25), removalsAsked + 1, 15000);
    waitUntilIdle();
    QVERIFY(!window->bootUpdated);
    QVERIFY(!window->AwaitingToolReturn());
    tool.pull();
    QTRY_VERIFY(!window->toolReady);
    QVERIFY(tool.plugIn());
    waitUntilIdle();
    waitForTransfers();
    QCOMPARE(commandCount(0x25), removalsAsked + 1);
}

void TestToolAnswers::notesAwaitTheToolsReturn()
{
    // A program update and a boot update on the same day: the notes come while the tool restarts.
    offerBootImage();
    QVERIFY(fake.answer(releaseNotesAddress(), heldNotes()));
    tool->SetReboot(2000, "V2.06", tool.link());
    NotesWatch watch([this] { return window && (window->ToolWorked() || window->AwaitingToolReturn()); },
                     [this] { return QString::number(commandCount(0x25)); });
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    makeWindow();
    emit window->UpdateAvailable();
    QTRY_VERIFY_WITH_TIMEOUT(tool->Model().bootFinishCount == 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->toolReady, 15000);
    QVERIFY(fake.release(QStringLiteral("notes")));
    QTRY_VERIFY_WITH_TIMEOUT(window->notesWaiting, 15000);

    // In the gap: not worked (a report may be saved, a record printed), but neither closed nor updated.
    QVERIFY(window->AwaitingToolReturn());
    QVERIFY(!window->ToolWorked());
    ViewerSpy viewer;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &viewer, "open");
    const auto noViewer = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
    window->showRecordReport(QJsonObject{{"name", "Wang"}});
    const QString pdf = folder.filePath(QStringLiteral("gap.pdf"));
    FileQuestion::queueSaveFileName(pdf);
    window->findChild<Report*>()->findChild<QAbstractButton*>("btnSave")->click();
    QVERIFY2(QFileInfo(pdf).size() > 0, qPrintable(pdf));
    QCOMPARE(viewer.opened, QList<QUrl>{QUrl::fromLocalFile(pdf)});
    MessageBoxSeam::takeShown();
    window->close();
    const QList<MessageBoxSeam::Shown> shown = MessageBoxSeam::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).text, QStringLiteral("更新中,请保持设备连接"));
    QVERIFY(!window->quitBegun);
    QCOMPARE(watch.shows, 0);

    // Once the tool is back and its application 1 is removed, the notes open.
    QTRY_COMPARE_WITH_TIMEOUT(watch.shows, 1, 20000);
    QVERIFY(!watch.duringWork);
    QCOMPARE(watch.statusAtShow, QStringLiteral("1"));
    QCOMPARE(commandCount(0x25), 1);
    QVERIFY(!window->bootUpdated);
}

void TestToolAnswers::bootQuestionAfterALateUninstall()
{
    // The boot list comes while an uninstall waits for its late answer, inside its time: the boot question is
    // asked when the uninstall has ended, not at some later chain's end.
    Pellix::SetTimeScale(1.0);
    offerBootImage();
    QJsonObject held = bootListReply();
    held.insert(QStringLiteral("hold"), QStringLiteral("boot"));
    QVERIFY(fake.answer(bootListUrl, held));
    makeWindow();
    waitUntilIdle();
    window->findChild<QAbstractButton*>("btnPrint")->click();
    waitUntilIdle();
    QCOMPARE(MessageBoxSeam::takeQuestions().size(), 0);
    tool->AddFault(fault(QStringLiteral("late:cmd=0x25:ms=1500")));
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    MessageBoxSeam::setNextAnswer(QMessageBox::No);
    bool releasedDuringTheUninstall = false;
    QTimer::singleShot(100, this, [&] {
        releasedDuringTheUninstall = window->busy;
        QVERIFY(fake.release(QStringLiteral("boot")));
    });
    rowButton("tbUnistallList", 0, 2)->click();
    QVERIFY(releasedDuringTheUninstall);
    QStringList questions;
    QTRY_VERIFY_WITH_TIMEOUT((questions += questionTexts(), questions.size() == 2), 15000);
    QCOMPARE(questions.last(), QStringLiteral("有可更新的BOOT版本,是否更新?"));
    QCOMPARE(commandCount(0x25), 1);
}

void TestToolAnswers::localChainPulledBetweenItems()
{
    // Local files of the test's own program folder; the pull comes in the pause after the first item.
    QVERIFY(folder.copyProgramFiles({QStringLiteral("update")}));
    configMode = 1;
    makeWindow();
    const int items = table("tbUpdateList")->rowCount();
    QVERIFY(items >= 2);
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    window->findChild<QAbstractButton*>("btnOneKeyUpdate")->click();
    QTRY_VERIFY_WITH_TIMEOUT(window->chainWritten == 1, 20000);
    QVERIFY(!window->device->IsBusy());
    tool.pull();
    QTRY_VERIFY(!window->chainActive);
    QTRY_COMPARE(statusText(), QStringLiteral("设备已断开,其余安装已取消 已更新: 1, 失败: %1").arg(items - 1));
}

void TestToolAnswers::statusReadsInTheChosenLanguage_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source"); // of the text shown once the moment has passed
    // At the second block of a row's upgrade: the write's own text, then the record's.
    QTest::newRow("a write, Dutch") << "write" << 10 << "Pellix"
                                    << "安装软件成功";
    // While the arrival's clock setting waits for its late reply.
    QTest::newRow("the arrival's reads, French") << "arrival" << 4 << "MainWindow"
                                                 << "已连接设备";
}

void TestToolAnswers::statusReadsInTheChosenLanguage()
{
    QFETCH(QString, moment);
    QFETCH(int, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    const QLocale locale;
    const auto restore = qScopeGuard([&] {
        QCoreApplication::removeTranslator(&appTranslator);
        appTranslator.load(QString());
        QLocale::setDefault(locale);
    });
    QString shownAfterTheChange;
    QString translatedAfterTheChange;
    QString changedSource;
    bool changed = false;
    const auto change = [&](const char* changedContext, const char* sourceShown) {
        changed = true;
        changedSource = QString::fromUtf8(sourceShown);
        window->OnLanguageChanged(language);
        shownAfterTheChange = statusText();
        translatedAfterTheChange = QCoreApplication::translate(changedContext, sourceShown);
    };
    if (moment == QLatin1String("write")) {
        tool->SetBlockDelayMs(30);
        makeWindow();
        connect(window->device, &Pellix::Progress, this, [&](uint, uint current, bool) {
            if (current == 2 && !changed)
                change("Pellix", "烧写中,请保持设备连接");
        });
        MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
        rowButton("tbUpdateList", 0, 7)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!window->chainActive, 30000);
    } else {
        tool.pull();
        makeWindow();
        tool->AddFault(fault(QStringLiteral("late:cmd=0x24:ms=300")));
        connect(window->findChild<QStatusBar*>("statusBar"), &QStatusBar::messageChanged, this,
                [&](const QString& text) {
                    if (!changed && text == QStringLiteral("已连接设备"))
                        QTimer::singleShot(50, this, [&] {
                            QVERIFY(window->connectedReads > 0);
                            change("MainWindow", "已连接设备");
                        });
                });
        QVERIFY(tool.plugIn());
        QTRY_VERIFY_WITH_TIMEOUT(changed, 15000);
    }
    waitUntilIdle();
    QVERIFY(changed);
    QVERIFY2(translatedAfterTheChange != changedSource, qPrintable(translatedAfterTheChange));
    QCOMPARE(shownAfterTheChange, translatedAfterTheChange);
    const QString translated = QCoreApplication::translate(qPrintable(context), qPrintable(source));
    QVERIFY2(translated != source, qPrintable(translated));
    QCOMPARE(statusText(), translated);
    saveShot(QStringLiteral("toolanswers-language"), QString::fromLatin1(QTest::currentDataTag()));
}

QTEST_MAIN(TestToolAnswers)
#include "tst_toolanswers.moc"
