// The bulk upload window with its worker thread against the fake service, replies delayed where the test
// needs a transfer in flight: the order, notes and folders sent, the per-row outcomes, the paths the table
// shows, closing mid-transfer (also while the service answers a byte now and then) and a table cleared under a
// running worker.

#include "AccountTestSupport.h"
#include "BulkUpload.h"
#include "FileChoosers.h"
#include "FirmwareFiles.h"
#include "FirmwareRequest.h"
#include "FirmwareTestSupport.h"
#include "Manager.h"
#include "PathItemDelegate.h"
#include "RefusedFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QPaintEngine>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace firmwaretest;

namespace {

void writeFile(const QString& path, const QByteArray& bytes, qint64 size = -1)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    if (size >= 0)
        QVERIFY(file.resize(size));
}

QTableWidget* tableOf(BulkUpload& window)
{
    return window.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
}

QString statusOf(BulkUpload& window, int row)
{
    return tableOf(window)->item(row, 1)->data(Qt::UserRole + 2).toString();
}

QStringList statuses(BulkUpload& window)
{
    QStringList texts;
    for (int row = 0; row < tableOf(window)->rowCount(); ++row)
        texts << statusOf(window, row);
    return texts;
}

QJsonObject delayed(double seconds)
{
    QJsonObject answer = FakeMaker::reply(200, R"({"code":"000000"})");
    answer.insert("delay", seconds);
    return answer;
}

// Waits until the service has received this many uploads.
bool waitForUploads(const FakeMaker& fake, int count)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
        if (firmwareCommands(fake).size() >= count)
            return true;
        QTest::qWait(20);
    }
    return false;
}

// Keeps the text drawn through it, each piece with its baseline's start in device pixels, and nothing else.
class TextOnlyEngine : public QPaintEngine
{
public:
    TextOnlyEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {}

    QList<QPair<QPointF, QString>> pieces;

    void drawTextItem(const QPointF& position, const QTextItem& item) override
    {
        pieces.append({transform.map(position), item.text()});
    }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyTransform)
            transform = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

private:
    QTransform transform;
};

// An image of a widget's size that keeps only the text painted on it: what a view shows of its cells' text
// after the style has laid it out.
class TextRecordingImage : public QImage
{
public:
    explicit TextRecordingImage(const QSize& size)
        : QImage(size, QImage::Format_ARGB32_Premultiplied)
    {}
    QPaintEngine* paintEngine() const override { return &engine; }

    // The pieces of text drawn in the rectangle, joined in the order they were drawn.
    QString textIn(const QRect& rect) const
    {
        QString joined;
        for (const auto& piece : engine.pieces) {
            if (rect.contains(piece.first.toPoint()))
                joined += piece.second;
        }
        return joined;
    }

private:
    mutable TextOnlyEngine engine;
};

} // namespace

class TestBulkUpload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void relativeDir_data();
    void relativeDir();
    void shortenedPath_data();
    void shortenedPath();
    void shownPathsKeepTheirNames_data();
    void shownPathsKeepTheirNames();
    void run();
    void refusedFolderFiles_data();
    void refusedFolderFiles();
    void closingMidTransfer();
    void closingEndsASlowUpload_data();
    void closingEndsASlowUpload();
    void clearingTheTableMidRun();
    void closingBeforeARun();

private:
    // An empty working folder and temporary folder of the suite's own.
    WindowTestFolder folder{QStringList()};
    FakeMaker fake;
};

void TestBulkUpload::initTestCase()
{
    QVERIFY2(folder.isValid(), qPrintable(folder.errorString()));
    QVERIFY(startFake(fake));
    QtWarningGuard::install();
}

void TestBulkUpload::init()
{
    QVERIFY(fake.reset());
    QVERIFY(fake.setFirmwareStore({}));
    QVERIFY(fake.clearLog());
}

void TestBulkUpload::cleanup()
{
    const QStringList warnings = QtWarningGuard::take();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void TestBulkUpload::cleanupTestCase()
{
    FakeMaker::clearProxy();
}

void TestBulkUpload::relativeDir_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("dir");
    QTest::newRow("prefix only") << "/r/"
                                 << "/r/fw/s/r/t/a.bin"
                                 << "fw/s/r/t";
    QTest::newRow("chosen folder itself") << "/r/"
                                          << "/r/fw/a.bin"
                                          << "fw";
    QTest::newRow("root in the middle") << "/r/"
                                        << "/x/r/fw/a.bin"
                                        << "";
    QTest::newRow("filesystem root") << "/"
                                     << "/fw/new/a.bin"
                                     << "fw/new";
    QTest::newRow("no root") << ""
                             << "/r/fw/a.bin"
                             << "";
}

void TestBulkUpload::relativeDir()
{
    QFETCH(QString, root);
    QFETCH(QString, file);
    QTEST(firmwareRelativeDir(root, file), "dir");
}

void TestBulkUpload::shortenedPath_data()
{
    QTest::addColumn<QString>("path");
    // The room, as a share of the path's whole width.
    QTest::addColumn<double>("share");
    // Whether the file name shows whole.
    QTest::addColumn<bool>("nameWhole");
    const QString deep = QStringLiteral("/home/werkstatt/Firmware-Sammlung/Kundendienst/2026-12/Sensoren/");
    QTest::newRow("whole path fits") << deep + QStringLiteral("de_Sensor_V1.02.bin") << 1.0 << true;
    QTest::newRow("long folder, short name") << deep + QStringLiteral("de_Sensor_V1.02.bin") << 0.5 << true;
    QTest::newRow("file name wider than the room")
        << QStringLiteral("/fw/de_Reifendruck_Sensor_Universal_Programmierung_V1.02.bin") << 0.4 << false;
    QTest::newRow("no folder") << QStringLiteral("de_Reifendruck_Sensor_Universal_V1.02.bin") << 0.5 << false;
}

// A path shortened to its room keeps its start and, where it fits beside "…", its whole file name.
void TestBulkUpload::shortenedPath()
{
    QFETCH(QString, path);
    QFETCH(double, share);
    QFETCH(bool, nameWhole);
    const QFontMetrics metrics(QApplication::font());
    const int room = int(metrics.horizontalAdvance(path) * share);
    const QString shown = elidePath(path, QApplication::font(), room);
    QVERIFY2(metrics.horizontalAdvance(shown) <= room, qPrintable(shown));
    QCOMPARE(shown == path, share >= 1.0);
    QVERIFY2(shown.startsWith(path.left(3)), qPrintable(shown));
    QCOMPARE(shown.endsWith(QFileInfo(path).fileName()), nameWhole);
}

void TestBulkUpload::shownPathsKeepTheirNames_data()
{
    QTest::addColumn<QStringList>("paths");
    // The pattern with its gap filled by 1, 2, … `longest` characters of `grown` repeated.
    const auto family = [](const QString& pattern, const QString& grown, int longest) {
        QStringList paths;
        for (int length = 1; length <= longest; ++length)
            paths << pattern.arg(grown.repeated(length).left(length));
        return paths;
    };
    QTest::newRow("a folder growing a letter at a time")
        << family(QStringLiteral("/tmp/%1-tripshort/pf/update/enc/CN_Diag_V1.0.aut"), QStringLiteral("gwif"), 24);
    QTest::newRow("a file name growing") << family(
        QStringLiteral("/srv/werkstatt/tripshort/pf/update/enc/CN_Diag_%1.aut"), QStringLiteral("V1.0_"), 14);
    QTest::newRow("a tree of one folder")
        << QStringList{QStringLiteral("/tmp/corvane-tripshort/pf/update/CN_main_V2.1.bin"),
                       QStringLiteral("/tmp/corvane-tripshort/pf/update/manager_V1.0.aut"),
                       QStringLiteral("/tmp/corvane-tripshort/pf/update/enc/CN_Diag_V1.0.aut"),
                       QStringLiteral("/tmp/corvane-tripshort/pf/update/enc/CN_manager_V2.2.bin"),
                       QStringLiteral("/tmp/corvane-tripshort/pf/update/enc/CN_SensorQuandel_V1.5.bin"),
                       QStringLiteral("/tmp/corvane-tripshort/pf/update/DE_Diag_V1.1.bin"),
                       QStringLiteral("/tmp/corvane-tripshort/pf/CN_Diag_V1.2.bin")};
}

// What the table paints of each path, at each width the user can drag the column to: the path whole or
// shortened in its folder, and the file name whole on one line beside it (every name here leaves room to spare).
void TestBulkUpload::shownPathsKeepTheirNames()
{
    QFETCH(QStringList, paths);
    BulkUpload window;
    window.SetFiles(paths);
    QTableWidget* table = tableOf(window);
    // Every row in view at once.
    window.resize(window.width(), window.height() + table->verticalHeader()->length());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(table->viewport()->rect().contains(table->visualItemRect(table->item(table->rowCount() - 1, 0))));
    QStringList wrong;
    for (int width = 340; width <= 440; width += 3) {
        table->horizontalHeader()->resizeSection(0, width);
        TextRecordingImage painted(table->viewport()->size());
        table->viewport()->render(&painted);
        for (int row = 0; row < table->rowCount(); ++row) {
            const QString path = table->item(row, 0)->text();
            const QString shown = painted.textIn(table->visualItemRect(table->item(row, 0)));
            // Shortened: a start of the path, "…", and an end of it that holds the whole file name.
            const QStringList parts = shown.split(QChar(0x2026));
            const bool shortened = parts.size() == 2 && path.startsWith(parts.first()) && path.endsWith(parts.last()) &&
                                   parts.last().endsWith(QFileInfo(path).fileName()) && shown.size() <= path.size();
            if (shown != path && !shortened)
                wrong << QStringLiteral("%1 px: %2").arg(width).arg(shown);
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    saveScreenshot(&window, QStringLiteral("firmware-bulk-paths"));
}

void TestBulkUpload::run()
{
    QTemporaryDir temp;
    const QString fw = QFileInfo(temp.path()).canonicalFilePath() + "/fw";
    writeFile(fw + "/a.bin", QByteArray("\x00\xab\x10", 3));
    writeFile(fw + "/a.bin.txt", QStringLiteral("说明 \"one\"\n").toUtf8());
    writeFile(fw + "/s/r/t/b.aut", "\x01");
    writeFile(fw + "/full.bin", {}, 10485760);
    writeFile(fw + "/big.bin", {}, 10485761);
    QVERIFY(fake.answer(firmwareUrl, delayed(0.2)));

    Manager manager;
    BulkUpload window(&manager);
    window.SetRootDir(fw);
    QCOMPARE(window.rootDirectory(), QFileInfo(temp.path()).canonicalFilePath() + "/");
    window.SetFiles({fw + "/a.bin", fw + "/s/r/t/b.aut", fw + "/full.bin", fw + "/big.bin", fw + "/gone.bin"});
    QTableWidget* table = tableOf(window);
    QCOMPARE(table->item(0, 0)->text(), fw + "/gone.bin");
    QCOMPARE(table->item(4, 0)->text(), fw + "/a.bin");
    window.findChild<QCheckBox*>("cbEncrypt")->setChecked(true);
    window.show();

    QTest::mouseClick(window.findChild<QPushButton*>("btnUpload"), Qt::LeftButton);
    QVERIFY(!window.findChild<QPushButton*>("btnUpload")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!window.isRunning(), 30000);
    QTRY_VERIFY(window.findChild<QPushButton*>("btnUpload")->isEnabled());
    QTRY_COMPARE(statuses(window), QStringList({"文件不存在", "文件过大", "上传成功", "上传成功", "上传成功"}));
    QCOMPARE(table->item(2, 1)->data(Qt::UserRole + 1).toInt(), 100);
    saveScreenshot(&window, QStringLiteral("firmware-bulk-upload"));

    // Sent from the top row down, then the list reloads once.
    QTRY_COMPARE(commandNumbers(fake), QList<int>({98, 98, 98, 99}));
    const QList<QJsonObject> sent = firmwareCommands(fake);
    const auto data = [&sent](int i) { return sent.at(i).value("data").toObject(); };
    QCOMPARE(data(0).value("name").toString(), QStringLiteral("full.bin"));
    QCOMPARE(data(0).value("dir").toString(), QStringLiteral("fw"));
    QCOMPARE(data(0).value("log").toString(), QString());
    QCOMPARE(data(1).value("dir").toString(), QStringLiteral("fw/s/r/t"));
    QCOMPARE(data(2).value("data").toString(), QStringLiteral("00ab10"));
    QCOMPARE(data(2).value("log").toString(), QStringLiteral("说明 \"one\"\n"));
    QCOMPARE(data(2).value("encrypt").toInt(), 1);
}

void TestBulkUpload::refusedFolderFiles_data()
{
    addRefusedFileRows();
}

// A refused firmware file is marked and skipped; refused notes are no notes. Neither blocks the run or the close.
void TestBulkUpload::refusedFolderFiles()
{
    QFETCH(RefusedKind, refused);
    QTemporaryDir temp;
    const QString fw = QFileInfo(temp.path()).canonicalFilePath() + "/fw";
    writeFile(fw + "/a.bin", "\x01");
    Manager manager;
    BulkUpload window(&manager);
    RefusedFileAt notes(refused, fw + "/a.bin.txt", MaxFirmwareNotesBytes);
    RefusedFileAt firmware(refused, fw + "/b.bin", MaxFirmwareBytes);
    QVERIFY(notes.isMade() && firmware.isMade());
    window.SetRootDir(fw);
    window.SetFiles({fw + "/a.bin", fw + "/b.bin"});
    window.show();
    QTest::mouseClick(window.findChild<QPushButton*>("btnUpload"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!window.isRunning(), 10000);
    QTRY_COMPARE(statuses(window),
                 QStringList({refused == RefusedKind::Oversized ? "文件过大" : "文件不可读", "上传成功"}));
    QTRY_COMPARE(commandNumbers(fake), QList<int>({98, 99}));
    const QJsonObject sent = firmwareCommands(fake).first().value("data").toObject();
    QCOMPARE(sent.value("name").toString(), QStringLiteral("a.bin"));
    QCOMPARE(sent.value("log").toString(), QString());
    window.close();
    QVERIFY(!window.isVisible());
    QVERIFY(!notes.pipeWasOpened());
    QVERIFY(!firmware.pipeWasOpened());
}

void TestBulkUpload::closingMidTransfer()
{
    QTemporaryDir temp;
    const QString fw = temp.path() + "/fw";
    for (const char* name : {"one.bin", "two.bin", "three.bin"})
        writeFile(fw + "/" + name, QByteArray(64 * 1024, 'x'));
    QVERIFY(fake.answer(firmwareUrl, delayed(1.0)));
    Manager manager;
    BulkUpload window(&manager);
    QSignalSpy finished(&window, &QDialog::finished);
    window.SetRootDir(fw);
    window.SetFiles({fw + "/one.bin", fw + "/two.bin", fw + "/three.bin"});
    window.show();
    QTest::mouseClick(window.findChild<QPushButton*>("btnUpload"), Qt::LeftButton);
    QVERIFY(waitForUploads(fake, 1));

    // A second close while the first waits is ignored.
    QTimer::singleShot(0, &window, [&window] { window.close(); });
    window.close();
    QVERIFY(!window.isRunning());
    QVERIFY(!window.isVisible());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(statusOf(window, 0), QStringLiteral("正在退出,请稍候..."));
    QCoreApplication::processEvents();
    QCOMPARE(statusOf(window, 0), QStringLiteral("正在退出,请稍候..."));
    QCOMPARE(statusOf(window, 1), QString());
    QTRY_COMPARE(commandNumbers(fake), QList<int>({98, 99}));
    QTest::qWait(300);
    QCOMPARE(commandNumbers(fake), QList<int>({98, 99}));
}

void TestBulkUpload::closingEndsASlowUpload_data()
{
    QTest::addColumn<QJsonObject>("answer");
    QTest::newRow("store answering 2 B/s")
        << QJsonObject{{"fault", "drip"}, {"rate", 2}, {"head_at_once", true}, {"body", R"({"code":"000000"})"}};
    QTest::newRow("store holding its answer") << QJsonObject{{"hold", "never"}, {"body", R"({"code":"000000"})"}};
}

// However slowly the service answers, closing the window ends the upload in flight: the window is gone within
// two seconds with its worker finished, the list window's own close works again, and the list reloads.
void TestBulkUpload::closingEndsASlowUpload()
{
    QFETCH(QJsonObject, answer);
    // Neither answer ends at the low-speed limit.
    const PatientTransfers patient;
    QVERIFY(fake.addRule(QJsonObject{{"url", firmwareUrl}, {"times", 1}, {"answer", answer}}));
    QTemporaryDir temp;
    const QString fw = temp.path() + "/fw";
    writeFile(fw + "/one.bin", QByteArray(64 * 1024, 'x'));
    writeFile(fw + "/two.bin", QByteArray(64 * 1024, 'y'));
    // A close that waited for the answer would get it at last here, so that the test fails instead of hanging.
    QTimer release;
    release.setSingleShot(true);
    connect(&release, &QTimer::timeout, this, [this] { fake.release("never"); });

    Manager manager;
    manager.show();
    QElapsedTimer clock;
    qint64 closedAfter = -1;
    bool workerFinished = false;
    bool destroyed = false;
    QTimer::singleShot(0, &manager, [&] {
        auto* window = qobject_cast<BulkUpload*>(QApplication::activeModalWidget());
        if (!window)
            return;
        connect(window, &QObject::destroyed, [&destroyed] { destroyed = true; });
        connect(window, &QDialog::finished, [&, window] {
            closedAfter = clock.elapsed();
            workerFinished = !window->isRunning();
        });
        [&] {
            QTest::mouseClick(window->findChild<QPushButton*>("btnUpload"), Qt::LeftButton);
            QTRY_COMPARE(firmwareCommands(fake).size(), 1);
            QVERIFY(window->isRunning());
        }();
        release.start(10000);
        clock.start();
        QTest::mouseClick(window->findChild<QPushButton*>("btnCloseDlg"), Qt::LeftButton);
    });
    FileChooserSeam::setNextFolder(fw);
    QTest::mouseClick(manager.findChild<QPushButton*>("btnAddDir"), Qt::LeftButton);
    QCOMPARE(FileChooserSeam::takeCaptions(), QStringList({"选择文件夹"}));
    QVERIFY(destroyed);
    QVERIFY(workerFinished);
    QVERIFY2(closedAfter >= 0 && closedAfter < 2000, qPrintable(QString::number(closedAfter)));
    if (answer.contains("hold"))
        QTRY_COMPARE(fake.requests().first().hold, QStringLiteral("gone"));
    // The file cut off is the only one sent; the list reloads, as the store may hold it all the same.
    QTRY_COMPARE(commandNumbers(fake), QList<int>({98, 99}));
    manager.close();
    QVERIFY(!manager.isVisible());
}

void TestBulkUpload::clearingTheTableMidRun()
{
    QTemporaryDir temp;
    const QString fw = temp.path() + "/fw";
    writeFile(fw + "/one.bin", "\x01");
    writeFile(fw + "/two.bin", "\x02");
    QVERIFY(fake.answer(firmwareUrl, delayed(0.5)));
    BulkUpload window;
    window.SetRootDir(fw);
    window.SetFiles({fw + "/one.bin", fw + "/two.bin"});
    QTest::mouseClick(window.findChild<QPushButton*>("btnUpload"), Qt::LeftButton);
    QVERIFY(waitForUploads(fake, 1));
    tableOf(window)->setRowCount(0);
    QTRY_VERIFY_WITH_TIMEOUT(!window.isRunning(), 10000);
    QCoreApplication::processEvents();
    QCOMPARE(tableOf(window)->rowCount(), 0);
    QCOMPARE(commandNumbers(fake), QList<int>({98, 98}));
}

void TestBulkUpload::closingBeforeARun()
{
    BulkUpload window;
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("批量固件上传"));
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    QVERIFY(firmwareCommands(fake).isEmpty());
}

QTEST_MAIN(TestBulkUpload)
#include "tst_bulkupload.moc"
