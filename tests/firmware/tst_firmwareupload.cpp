// The single-file upload window against the fake service: the file checks, what is sent, success and failure.

#include "AccountTestSupport.h"
#include "FileChoosers.h"
#include "FirmwareRequest.h"
#include "FirmwareTestSupport.h"
#include "Manager.h"
#include "MessageBoxes.h"
#include "RefusedFiles.h"
#include "UpLoad.h"
#include "WindowRequests.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace firmwaretest;

namespace {

// Returns the window's descendant of type T with that object name, as findChild finds it, or null
// when there is none; the tests call through the result without checking it.
template<typename T>
T* part(QWidget& window, const char* name)
{
    return window.findChild<T*>(QLatin1String(name));
}

// Makes a file of the given size by resizing an empty one, so no bytes are written and a 10 MB
// file costs little disk; returns an empty string when the open or the resize fails.
QString sparseFile(const QTemporaryDir& dir, const QString& name, qint64 size)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
        return {};
    return path;
}

// A file of this size whose bytes do not compress away, so that the body is about as large as a real one.
QString noisyFile(const QTemporaryDir& dir, const QString& name, int size)
{
    // Left uninitialized because the loop below overwrites every byte.
    QByteArray bytes(size, Qt::Uninitialized);
    // A fixed seed, so every run writes the same bytes.
    quint32 state = 12345;
    for (char& byte : bytes) {
        // A linear congruential step on a 32-bit unsigned state, which wraps modulo 2^32; the top
        // eight bits become the byte because the low bits of such a sequence repeat with short
        // periods.
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 24);
    }
    const QString path = dir.filePath(name);
    QFile file(path);
    // A short write counts as a failure and gives an empty path, as a failed open does.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != size)
        return {};
    return path;
}

} // namespace

// Exercises the upload window against the fake service, which is started once for the whole run
// and reset before each test.
class TestFirmwareUpload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void refusedFiles_data();
    void refusedFiles();
    void refusedFolderFiles_data();
    void refusedFolderFiles();
    void largestFileIsSent();
    void whatIsSent_data();
    void whatIsSent();
    void successReloadsTheListOnce();
    void failureKeepsTheInputs();
    void slowStoreKeepsTheWindowLive_data();
    void slowStoreKeepsTheWindowLive();
    void closingEndsTheUpload();
    void browse();

private:
    // Started in initTestCase and reset in init, so rules, store contents and log from one test do
    // not reach the next.
    FakeMaker fake;
    // One folder shared by all tests of the run; files written into it stay until the object is
    // destroyed at the end.
    QTemporaryDir temp;
};

void TestFirmwareUpload::initTestCase()
{
    // A failure here fails initTestCase, and Qt Test then runs none of the tests.
    QVERIFY(startFake(fake));
    QVERIFY(temp.isValid());
}

void TestFirmwareUpload::init()
{
    // Reset first, then an empty firmware store and an empty log, so firmwareCommands and
    // commandNumbers see only what the current test sends.
    QVERIFY(fake.reset());
    QVERIFY(fake.setFirmwareStore({}));
    QVERIFY(fake.clearLog());
    // Any message boxes still recorded are dropped and collecting is switched on, so each test's
    // takeShown holds only its own boxes.
    MessageBoxSeam::reset();
    MessageBoxSeam::setCollecting(true);
}

void TestFirmwareUpload::cleanupTestCase()
{
    MessageBoxSeam::reset();
    FakeMaker::clearProxy();
}

void TestFirmwareUpload::refusedFiles_data()
{
    // Each row is a path typed into the window and the one prompt text the refusal must show.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty path") << QString() << "请先选择要上传的固件";
    QTest::newRow("missing") << temp.filePath("missing.bin") << "文件不存在";
    // One byte more than the size largestFileIsSent gets through, so the size limit is checked
    // exactly at its edge.
    QTest::newRow("one byte too large") << sparseFile(temp, "big.bin", 10485761) << "文件过大了，可能不是固件。";
    // A device that exists but is not a regular file must be refused with the same read-failure
    // text as a folder.
    QTest::newRow("device") << "/dev/zero"
                            << "读取固件失败。";
    QTest::newRow("folder") << temp.path() << "读取固件失败。";
}

void TestFirmwareUpload::refusedFiles()
{
    QFETCH(QString, path);
    // The window is never shown: the checks run on button clicks alone.
    UpLoad window;
    QSignalSpy success(&window, &UpLoad::UpLoadSuccess);
    part<QLineEdit>(window, "edtFirewarePath")->setText(path);
    QTest::mouseClick(part<QPushButton>(window, "btnUpload"), Qt::LeftButton);
    QVERIFY(requestsAnswered(&window));
    const QList<MessageBoxSeam::Shown> shown = MessageBoxSeam::takeShown();
    // Exactly one box: a refusal must not be followed by a second message.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).title, QStringLiteral("提示"));
    QTEST(shown.at(0).text, "message");
    // Nothing reached the fake, so each refusal happens before any upload command is sent.
    QVERIFY(firmwareCommands(fake).isEmpty());
    QCOMPARE(success.count(), 0);
    // Both controls are enabled afterwards, so the user can pick another file and try again.
    QVERIFY(part<QPushButton>(window, "btnUpload")->isEnabled());
    QVERIFY(part<QCheckBox>(window, "cbEncrypt")->isEnabled());
}

void TestFirmwareUpload::refusedFolderFiles_data()
{
    // The rows come from addRefusedFileRows and carry a RefusedKind column named refused.
    addRefusedFileRows();
}

void TestFirmwareUpload::refusedFolderFiles()
{
    QFETCH(RefusedKind, refused);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fw.bin"));
    // Makes a file of the given kind at that path, with MaxFirmwareBytes handed in as the size.
    RefusedFileAt file(refused, path, MaxFirmwareBytes);
    QVERIFY(file.isMade());
    UpLoad window;
    part<QLineEdit>(window, "edtFirewarePath")->setText(path);
    QTest::mouseClick(part<QPushButton>(window, "btnUpload"), Qt::LeftButton);
    QVERIFY(requestsAnswered(&window));
    const QList<MessageBoxSeam::Shown> shown = MessageBoxSeam::takeShown();
    QCOMPARE(shown.size(), 1);
    // Only the Oversized kind expects the size text; every other kind expects the read-failure
    // text.
    QCOMPARE(shown.at(0).text, refused == RefusedKind::Oversized ? QStringLiteral("文件过大了，可能不是固件。")
                                                                 : QStringLiteral("读取固件失败。"));
    QVERIFY(firmwareCommands(fake).isEmpty());
    // The window has to decide without opening the path as a pipe.
    QVERIFY(!file.pipeWasOpened());
}

void TestFirmwareUpload::largestFileIsSent()
{
    UpLoad window;
    QSignalSpy success(&window, &UpLoad::UpLoadSuccess);
    // Exactly 10485760 bytes, the largest file expected to be accepted.
    part<QLineEdit>(window, "edtFirewarePath")->setText(sparseFile(temp, "full.bin", 10485760));
    QTest::mouseClick(part<QPushButton>(window, "btnUpload"), Qt::LeftButton);
    // A longer wait of 120 s, since the whole file goes in the body.
    QVERIFY(requestsAnswered(&window, 120000));
    QCOMPARE(success.count(), 1);
    const QJsonArray store = fake.firmwareStore();
    QCOMPARE(store.size(), 1);
    // The store records the byte count and, as appname, the file name without its folder.
    QCOMPARE(store.at(0).toObject().value("size").toInt(), 10485760);
    QCOMPARE(store.at(0).toObject().value("appname").toString(), QStringLiteral("full.bin"));
    QVERIFY(MessageBoxSeam::takeShown().isEmpty());
}

void TestFirmwareUpload::whatIsSent_data()
{
    QTest::addColumn<QString>("notes");
    QTest::addColumn<bool>("encrypted");
    // One row with empty notes and no encryption, one with a newline and double quotes and
    // encryption, so the notes must survive the JSON encoding unchanged.
    QTest::newRow("no notes") << QString() << false;
    QTest::newRow("notes, encrypted") << QStringLiteral("新版本\n\"fixed\"") << true;
}

void TestFirmwareUpload::whatIsSent()
{
    QFETCH(QString, notes);
    QFETCH(bool, encrypted);
    const QString path = temp.filePath("three.aut");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Three bytes, the first a zero byte, which must reach the service as lowercase hex with two
    // digits a byte: 0x00, 0xab, 0x10 give "00ab10".
    file.write(QByteArray("\x00\xab\x10", 3));
    file.close();

    UpLoad window;
    part<QLineEdit>(window, "edtFirewarePath")->setText(path);
    part<QPlainTextEdit>(window, "edtUpLoadLog")->setPlainText(notes);
    part<QCheckBox>(window, "cbEncrypt")->setChecked(encrypted);
    QTest::mouseClick(part<QPushButton>(window, "btnUpload"), Qt::LeftButton);
    QVERIFY(requestsAnswered(&window));
    const QList<QJsonObject> commands = firmwareCommands(fake);
    QCOMPARE(commands.size(), 1);
    const QJsonObject data = commands.at(0).value("data").toObject();
    QCOMPARE(commands.at(0).value("command").toInt(), 98);
    QCOMPARE(data.value("data").toString(), QStringLiteral("00ab10"));
    QCOMPARE(data.value("name").toString(), QStringLiteral("three.aut"));
    // The log field is a string even when the notes are empty, neither missing nor null.
    QVERIFY(data.value("log").isString());
    QCOMPARE(data.value("log").toString(), notes);
    // The default of -1 makes a missing field fail against both 0 and 1.
    QCOMPARE(data.value("encrypt").toInt(-1), encrypted ? 1 : 0);
    // The single-file upload sends no dir field.
    QVERIFY(!data.contains("dir"));
}

void TestFirmwareUpload::successReloadsTheListOnce()
{
    const QString path = sparseFile(temp, "en_Sensor_V1.bin", 4096);
    Manager manager;
    int successes = 0;
    // Queued before the click; the click opens the upload window as a modal dialog whose own loop
    // runs this timer, so activeModalWidget finds it. A failing QVERIFY here only returns from the
    // lambda.
    QTimer::singleShot(0, &manager, [&] {
        auto* window = qobject_cast<UpLoad*>(QApplication::activeModalWidget());
        QVERIFY(window);
        connect(window, &UpLoad::UpLoadSuccess, [&] { ++successes; });
        part<QLineEdit>(*window, "edtFirewarePath")->setText(path);
        QTest::mouseClick(part<QPushButton>(*window, "btnUpload"), Qt::LeftButton);
    });
    // Returns only once the modal window's loop has ended, which is why successes can be read
    // right after it.
    QTest::mouseClick(manager.findChild<QPushButton*>("btnAdd"), Qt::LeftButton);
    // The window closed itself after the success.
    QCOMPARE(successes, 1);
    QVERIFY(requestsAnswered(&manager));
    // The upload command 98 followed by a single 99 and nothing else, so a success triggers one
    // follow-up command and not two.
    QCOMPARE(commandNumbers(fake), QList<int>({98, 99}));
    // The list then shows one top-level item.
    QCOMPARE(manager.findChild<QTreeWidget*>()->topLevelItemCount(), 1);
}

void TestFirmwareUpload::failureKeepsTheInputs()
{
    // The fake answers the upload with HTTP 200 but a code other than the "000000" the succeeding
    // rows send, so a 200 status alone must not count as success.
    QVERIFY(fake.answer(firmwareUrl, FakeMaker::reply(200, R"({"code":"000001"})")));
    const QString path = sparseFile(temp, "refused.bin", 512 * 1024);
    UpLoad window;
    // Shown, so that staying visible after the failure can be checked.
    window.show();
    QSignalSpy success(&window, &UpLoad::UpLoadSuccess);
    part<QLineEdit>(window, "edtFirewarePath")->setText(path);
    part<QPlainTextEdit>(window, "edtUpLoadLog")->setPlainText("kept");
    QTest::mouseClick(part<QPushButton>(window, "btnUpload"), Qt::LeftButton);
    QVERIFY(requestsAnswered(&window));
    const QList<MessageBoxSeam::Shown> shown = MessageBoxSeam::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).text, QStringLiteral("固件上传失败了"));
    QCOMPARE(success.count(), 0);
    QVERIFY(window.isVisible());
    QCOMPARE(part<QLineEdit>(window, "edtFirewarePath")->text(), path);
    QCOMPARE(part<QPlainTextEdit>(window, "edtUpLoadLog")->toPlainText(), QStringLiteral("kept"));
    auto* progress = part<QProgressBar>(window, "progressBar");
    // The progress bar is full even on failure: the whole body went out before the refusing answer
    // came.
    QVERIFY(progress->maximum() > 0);
    QCOMPARE(progress->value(), progress->maximum());
    // Keeps a picture of the window in its failed state.
    saveScreenshot(&window, QStringLiteral("firmware-upload"));
}

void TestFirmwareUpload::slowStoreKeepsTheWindowLive_data()
{
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<bool>("succeeds");
    // The fake never answers, so the upload must end in failure at the low-speed limit.
    QTest::newRow("silent store") << QJsonObject{{"fault", "stall"}} << false;
    // Two bytes a second pass the low-speed limit: the answer is taken as it comes, however long it takes.
    QTest::newRow("store answering 2 B/s")
        << QJsonObject{{"fault", "drip"}, {"rate", 2}, {"head_at_once", true}, {"body", R"({"code":"000000"})"}}
        << true;
}

// The upload runs off the GUI thread: the window paints and takes events while the store takes its time, its
// buttons wait, its progress line follows, and a store that stops sending ends at the low-speed limit.
void TestFirmwareUpload::slowStoreKeepsTheWindowLive()
{
    QFETCH(QJsonObject, answer);
    QFETCH(bool, succeeds);
    // The limits are saved so they can be put back once the outcome is in.
    const TransferLimits saved = transferLimits();
    TransferLimits limits = saved;
    // A two-second low-speed limit keeps the stalled row short.
    limits.lowSpeedSeconds = 2;
    setTransferLimits(limits);
    QVERIFY(fake.answer(firmwareUrl, answer));
    // 64 KiB of bytes that do not compress, so the body is about as large as the file.
    const QString path = noisyFile(temp, "en_Sensor_V2.bin", 64 * 1024);
    UpLoad window;
    window.show();
    QSignalSpy success(&window, &UpLoad::UpLoadSuccess);
    part<QLineEdit>(window, "edtFirewarePath")->setText(path);

    // From here stall.longestMs() gives the longest stall it measured, read once the upload is
    // over.
    const EventLoopStall stall;
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(part<QPushButton>(window, "btnUpload"), Qt::LeftButton);
    // Both controls are already disabled when the click returns, before any answer, so the click
    // does not wait for the upload.
    QVERIFY(!part<QPushButton>(window, "btnUpload")->isEnabled());
    QVERIFY(!part<QCheckBox>(window, "cbEncrypt")->isEnabled());
    // Polls, running the event loop, until the fake has logged the command.
    QTRY_COMPARE(firmwareCommands(fake).size(), 1);
    saveScreenshot(&window, QStringLiteral("firmware-upload-waiting"));
    QVERIFY(requestsAnswered(&window, 60000));
    // Time from the click to the outcome.
    const qint64 toOutcome = clock.elapsed();
    const qint64 longestStall = stall.longestMs();
    setTransferLimits(saved);
    qInfo("%s: longest event-loop stall %lld ms, outcome after %lld ms", QTest::currentDataTag(), longestStall,
          toOutcome);

    QCOMPARE(success.count(), succeeds ? 1 : 0);
    QStringList texts;
    for (const MessageBoxSeam::Shown& shown : MessageBoxSeam::takeShown())
        texts << shown.text;
    QCOMPARE(texts, succeeds ? QStringList() : QStringList{QStringLiteral("固件上传失败了")});
    QCOMPARE(window.isVisible(), !succeeds);
    QCOMPARE(part<QPushButton>(window, "btnUpload")->isEnabled(), !succeeds);
    auto* progress = part<QProgressBar>(window, "progressBar");
    // The bar counts more than the 65536 bytes of the file and is full in both rows.
    QVERIFY(progress->maximum() > 64 * 1024);
    QCOMPARE(progress->value(), progress->maximum());
    if (!succeeds)
        QVERIFY2(toOutcome >= limits.lowSpeedSeconds * 1000 - 100, qPrintable(QString::number(toOutcome)));
    // The event loop must never stall for half the limit: under 1000 ms with 2 s.
    QVERIFY2(longestStall < limits.lowSpeedSeconds * 1000 / 2, qPrintable(QString::number(longestStall)));
}

// Closing the window during an upload ends that upload's transfer, not every transfer of the program, and the
// list window reloads its list, which may hold the file all the same.
void TestFirmwareUpload::closingEndsTheUpload()
{
    const PatientTransfers patient;
    // A rule for one request only: the fake holds the upload and never answers it.
    QVERIFY(fake.addRule(QJsonObject{{"url", firmwareUrl},
                                     {"times", 1},
                                     {"answer", QJsonObject{{"hold", "never"}, {"body", R"({"code":"000000"})"}}}}));
    const QString path = noisyFile(temp, "en_Sensor_V3.bin", 64 * 1024);
    Manager manager;
    bool closedDuringUpload = false;
    QTimer::singleShot(0, &manager, [&] {
        auto* window = qobject_cast<UpLoad*>(QApplication::activeModalWidget());
        QVERIFY(window);
        part<QLineEdit>(*window, "edtFirewarePath")->setText(path);
        QTest::mouseClick(part<QPushButton>(*window, "btnUpload"), Qt::LeftButton);
        // Waits until the fake reports the last request as being held.
        QTRY_VERIFY(!fake.requests().isEmpty() && fake.requests().last().hold == "holding");
        // Records whether the window's requests were busy at the moment of closing, proving the
        // close came mid-upload.
        closedDuringUpload = window->findChild<WindowRequests*>()->isBusy();
        window->close();
    });
    QTest::mouseClick(manager.findChild<QPushButton*>("btnAdd"), Qt::LeftButton);
    QVERIFY(closedDuringUpload);
    // After the close the held request must turn "gone" on the fake's side, within 30 s.
    QTRY_COMPARE_WITH_TIMEOUT(fake.requests().first().hold, QStringLiteral("gone"), 30000);
    // Only this upload's transfer ended; the program's transfers as a whole were not aborted.
    QVERIFY(!transfersAborted());
    QVERIFY(requestsAnswered(&manager));
    // The 99 still follows the 98, so closing the window does not skip the list's reload.
    QCOMPARE(commandNumbers(fake), QList<int>({98, 99}));
    QVERIFY(MessageBoxSeam::takeShown().isEmpty());
}

void TestFirmwareUpload::browse()
{
    UpLoad window;
    QCOMPARE(window.windowTitle(), QStringLiteral("固件上传"));
    // The first browse returns a path; the second returns an empty name, as a cancelled chooser
    // would, and must leave the path as it was.
    FileChooserSeam::setNextFileName("/x/a.bin");
    QTest::mouseClick(part<QPushButton>(window, "btnView"), Qt::LeftButton);
    FileChooserSeam::setNextFileName(QString());
    QTest::mouseClick(part<QPushButton>(window, "btnView"), Qt::LeftButton);
    QCOMPARE(part<QLineEdit>(window, "edtFirewarePath")->text(), QStringLiteral("/x/a.bin"));
    // Both openings asked with the same caption.
    QCOMPARE(FileChooserSeam::takeCaptions(), QStringList({"打开", "打开"}));
}

QTEST_MAIN(TestFirmwareUpload)
#include "tst_firmwareupload.moc"
