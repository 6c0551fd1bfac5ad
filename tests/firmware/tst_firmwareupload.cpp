// The single-file upload window against the fake service: the file checks, what is sent, success and failure.

#include "AccountTestSupport.h"
#include "FileChoosers.h"
#include "FirmwareRequest.h"
#include "FirmwareTestSupport.h"
#include "Manager.h"
#include "MessageBoxes.h"
#include "RefusedFiles.h"
#include "UpLoad.h"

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

template<typename T>
T* part(QWidget& window, const char* name)
{
    return window.findChild<T*>(QLatin1String(name));
}

QString sparseFile(const QTemporaryDir& dir, const QString& name, qint64 size)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
        return {};
    return path;
}

} // namespace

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
    void browse();

private:
    FakeMaker fake;
    QTemporaryDir temp;
};

void TestFirmwareUpload::initTestCase()
{
    QVERIFY(startFake(fake));
    QVERIFY(temp.isValid());
}

void TestFirmwareUpload::init()
{
    QVERIFY(fake.reset());
    QVERIFY(fake.setFirmwareStore({}));
    QVERIFY(fake.clearLog());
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
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty path") << QString() << "请先选择要上传的固件";
    QTest::newRow("missing") << temp.filePath("missing.bin") << "文件不存在";
    QTest::newRow("one byte too large") << sparseFile(temp, "big.bin", 10485761) << "文件过大了，可能不是固件。";
    QTest::newRow("device") << "/dev/zero"
                            << "读取固件失败。";
    QTest::newRow("folder") << temp.path() << "读取固件失败。";
}

void TestFirmwareUpload::refusedFiles()
{
    QFETCH(QString, path);
    UpLoad window;
    QSignalSpy success(&window, &UpLoad::UpLoadSuccess);
    part<QLineEdit>(window, "edtFirewarePath")->setText(path);
    QTest::mouseClick(part<QPushButton>(window, "btnUpload"), Qt::LeftButton);
    const QList<MessageBoxSeam::Shown> shown = MessageBoxSeam::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).title, QStringLiteral("提示"));
    QTEST(shown.at(0).text, "message");
    QVERIFY(firmwareCommands(fake).isEmpty());
    QCOMPARE(success.count(), 0);
    QVERIFY(part<QPushButton>(window, "btnUpload")->isEnabled());
    QVERIFY(part<QCheckBox>(window, "cbEncrypt")->isEnabled());
}

void TestFirmwareUpload::refusedFolderFiles_data()
{
    addRefusedFileRows();
}

void TestFirmwareUpload::refusedFolderFiles()
{
    QFETCH(RefusedKind, refused);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fw.bin"));
    RefusedFileAt file(refused, path, MaxFirmwareBytes);
    QVERIFY(file.isMade());
    UpLoad window;
    part<QLineEdit>(window, "edtFirewarePath")->setText(path);
    QTest::mouseClick(part<QPushButton>(window, "btnUpload"), Qt::LeftButton);
    const QList<MessageBoxSeam::Shown> shown = MessageBoxSeam::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).text, refused == RefusedKind::Oversized ? QStringLiteral("文件过大了，可能不是固件。")
                                                                 : QStringLiteral("读取固件失败。"));
    QVERIFY(firmwareCommands(fake).isEmpty());
    QVERIFY(!file.pipeWasOpened());
}

void TestFirmwareUpload::largestFileIsSent()
{
    UpLoad window;
    QSignalSpy success(&window, &UpLoad::UpLoadSuccess);
    part<QLineEdit>(window, "edtFirewarePath")->setText(sparseFile(temp, "full.bin", 10485760));
    QTest::mouseClick(part<QPushButton>(window, "btnUpload"), Qt::LeftButton);
    QCOMPARE(success.count(), 1);
    const QJsonArray store = fake.firmwareStore();
    QCOMPARE(store.size(), 1);
    QCOMPARE(store.at(0).toObject().value("size").toInt(), 10485760);
    QCOMPARE(store.at(0).toObject().value("appname").toString(), QStringLiteral("full.bin"));
    QVERIFY(MessageBoxSeam::takeShown().isEmpty());
}

void TestFirmwareUpload::whatIsSent_data()
{
    QTest::addColumn<QString>("notes");
    QTest::addColumn<bool>("encrypted");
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
    file.write(QByteArray("\x00\xab\x10", 3));
    file.close();

    UpLoad window;
    part<QLineEdit>(window, "edtFirewarePath")->setText(path);
    part<QPlainTextEdit>(window, "edtUpLoadLog")->setPlainText(notes);
    part<QCheckBox>(window, "cbEncrypt")->setChecked(encrypted);
    QTest::mouseClick(part<QPushButton>(window, "btnUpload"), Qt::LeftButton);
    const QList<QJsonObject> commands = firmwareCommands(fake);
    QCOMPARE(commands.size(), 1);
    const QJsonObject data = commands.at(0).value("data").toObject();
    QCOMPARE(commands.at(0).value("command").toInt(), 98);
    QCOMPARE(data.value("data").toString(), QStringLiteral("00ab10"));
    QCOMPARE(data.value("name").toString(), QStringLiteral("three.aut"));
    QVERIFY(data.value("log").isString());
    QCOMPARE(data.value("log").toString(), notes);
    QCOMPARE(data.value("encrypt").toInt(-1), encrypted ? 1 : 0);
    QVERIFY(!data.contains("dir"));
}

void TestFirmwareUpload::successReloadsTheListOnce()
{
    const QString path = sparseFile(temp, "en_Sensor_V1.bin", 4096);
    Manager manager;
    bool closedItself = false;
    QTimer::singleShot(0, &manager, [&] {
        auto* window = qobject_cast<UpLoad*>(QApplication::activeModalWidget());
        QVERIFY(window);
        part<QLineEdit>(*window, "edtFirewarePath")->setText(path);
        QTest::mouseClick(part<QPushButton>(*window, "btnUpload"), Qt::LeftButton);
        closedItself = !window->isVisible();
        if (!closedItself)
            window->close();
    });
    QTest::mouseClick(manager.findChild<QPushButton*>("btnAdd"), Qt::LeftButton);
    QVERIFY(closedItself);
    QVERIFY(requestsAnswered(&manager));
    QCOMPARE(commandNumbers(fake), QList<int>({98, 99}));
    QCOMPARE(manager.findChild<QTreeWidget*>()->topLevelItemCount(), 1);
}

void TestFirmwareUpload::failureKeepsTheInputs()
{
    QVERIFY(fake.answer(firmwareUrl, FakeMaker::reply(200, R"({"code":"000001"})")));
    const QString path = sparseFile(temp, "refused.bin", 512 * 1024);
    UpLoad window;
    window.show();
    QSignalSpy success(&window, &UpLoad::UpLoadSuccess);
    part<QLineEdit>(window, "edtFirewarePath")->setText(path);
    part<QPlainTextEdit>(window, "edtUpLoadLog")->setPlainText("kept");
    QTest::mouseClick(part<QPushButton>(window, "btnUpload"), Qt::LeftButton);
    const QList<MessageBoxSeam::Shown> shown = MessageBoxSeam::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).text, QStringLiteral("固件上传失败了"));
    QCOMPARE(success.count(), 0);
    QVERIFY(window.isVisible());
    QCOMPARE(part<QLineEdit>(window, "edtFirewarePath")->text(), path);
    QCOMPARE(part<QPlainTextEdit>(window, "edtUpLoadLog")->toPlainText(), QStringLiteral("kept"));
    auto* progress = part<QProgressBar>(window, "progressBar");
    QVERIFY(progress->maximum() > 0);
    QCOMPARE(progress->value(), progress->maximum());
    saveScreenshot(&window, QStringLiteral("firmware-upload"));
}

void TestFirmwareUpload::browse()
{
    UpLoad window;
    QCOMPARE(window.windowTitle(), QStringLiteral("固件上传"));
    FileChooserSeam::setNextFileName("/x/a.bin");
    QTest::mouseClick(part<QPushButton>(window, "btnView"), Qt::LeftButton);
    FileChooserSeam::setNextFileName(QString());
    QTest::mouseClick(part<QPushButton>(window, "btnView"), Qt::LeftButton);
    QCOMPARE(part<QLineEdit>(window, "edtFirewarePath")->text(), QStringLiteral("/x/a.bin"));
    QCOMPARE(FileChooserSeam::takeCaptions(), QStringList({"打开", "打开"}));
}

QTEST_MAIN(TestFirmwareUpload)
#include "tst_firmwareupload.moc"
