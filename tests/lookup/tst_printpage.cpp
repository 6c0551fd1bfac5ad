#include "AppGlobals.h"
#include "FakeXdgOpen.h"
#include "FileQuestion.h"
#include "FontSubstitutes.h"
#include "LookupTestSupport.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "RecordStore.h"
#include "RecordTestSupport.h"
#include "RecordingPaintDevice.h"
#include "RepViewer.h"
#include "Report.h"
#include "Translation.h"
#include "WindowTestSupport.h"

#include <QDesktopServices>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QtSql>
#include <QtTest>
#include <QtWidgets>

#include <sys/stat.h>
#include <unistd.h>

// Stands in for the system's viewer: records every file it is asked to open.
class ViewerSpy : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

// The print page, the record list and the device print-output page of the real main window, in a temporary
// program folder over a small generated vehicle database; questions are answered and boxes collected by the seam.
class TestPrintPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tyreTable_data();
    void tyreTable();
    void yesStoresAndEmptiesTheContact();
    void noKeepsTheForm();
    void failedInsertKeepsEverything();
    void nameFillsTheContact();
    void oneMakeFillsModelAndYear();
    void severalMakesLeaveTheMakeEmpty();
    void recordList();
    void deviceOutputPage();
    void recordsInTheUserFolder();
    void userCopyStaysInUse();
    void unreadableRecordsAreSaid_data();
    void unreadableRecordsAreSaid();
    void lockedOpeningKeepsTheTypedCustomer();
    void unreadableFileIsNotReplaced();
    void unreachableLinkIsNotReplaced();
    void linkFromAReadOnlyFolderUsesItsTarget();
    void emptyFileTakesSaves();
    void choiceShowsTheStartOfEveryBox();
    void busySaveKeepsTheForm();
    void lockedRecordIsNotShown();
    void lockedContactKeepsTheForm();
    void saveIntoADamagedFileIsSaid();
    void debugOutputHoldsNoCustomerData();
    void printPagePicture();
    void chineseReportToPdf();
    void hostileValuesPrintLiterally();
    void printsAroundASave();
    void unwritablePdfIsReported();
    void failedPrintAndSaveAreReported_data();
    void failedPrintAndSaveAreReported();
    void viewerThatDoesNotStartIsReported();
    void viewerThatFailsLaterIsReported_data();
    void viewerThatFailsLaterIsReported();
    void reportPageFollowsTheLanguage();

private:
    template<typename T>
    T* find(const char* name) const
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    void openWindow(const QString& folder, int language = english);
    void closeWindow();
    void fillForm(const QString& name);
    void print(int answer);
    void fillTyres(int count);
    QString save(const QString& name);
    // A program folder with the built sample vehicle database.
    QString sampleFolder(const QString& name);
    // Shows the window and keeps a picture of it beside the suites.
    void savePicture(const QString& file);
    Report* report() const { return m_window->findChild<Report*>(); }
    QSqlDatabase reader();
    // What the print page probe saw in the program folder, run without the file-permission capabilities when this
    // process has them.
    QJsonObject runPrintPageProbe(const QStringList& arguments);

    static constexpr int simplifiedChinese = 0;
    static constexpr int english = 2;

    // Made once the test library has its own message handler, so that both see every message.
    std::unique_ptr<lookuptest::WarningGuard> m_guard;
    // Holds the program folders; the window watches its tool link, which never appears.
    WindowTestFolder m_dir{QStringList()};
    QString m_folder;
    std::unique_ptr<MainWindow> m_window;
    ViewerSpy m_viewer;
};

namespace {

const QByteArray severalMakes = "area,platform,model,year,dev,printingnumber,partnumber,Frequency,Type,Manufacturer\n"
                                "中国,长城,哈弗H6,2020,T1,P1,N1,433MHz,A,M\n"
                                "中国,长城,哈弗H6,2021,T1,P1,N1,433MHz,A,M\n"
                                "中国,长城,坦克300,2022,T1,P2,N2,433MHz,A,M\n"
                                "中国,比亚迪,汉,2021,T1,P3,N3,433MHz,S,M\n";
const QByteArray oneMake = "area,platform,model,year,dev,printingnumber,partnumber,Frequency,Type,Manufacturer\n"
                           "中国,岚图,FREE,2023,T1,P1,N1,433MHz,A,M\n";

QStringList items(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Types text key by key; unlike QTest::keyClicks, also characters no key of a Latin keyboard makes.
void typeText(QWidget* field, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The texts the report page's preview shows, page by page, in the order they are painted.
QStringList previewTexts(const Report* report)
{
    const auto* view = report->findChild<QPrintPreviewWidget*>()->findChild<QGraphicsView*>();
    if (!view || !view->scene())
        return {};
    // The pages are painted from their pictures, not from a pixmap kept of an earlier painting.
    const QList<QGraphicsItem*> pages = view->scene()->items(Qt::AscendingOrder);
    for (QGraphicsItem* page : pages)
        page->setCacheMode(QGraphicsItem::NoCache);
    RecordingPaintDevice device;
    QPainter painter(&device);
    view->scene()->render(&painter);
    painter.end();
    return device.texts();
}

QString makeFolder(WindowTestFolder& dir, const QString& name, const QByteArray& csv)
{
    const QString folder = dir.programFolder(name, {QStringLiteral("lang")});
    if (folder.isEmpty())
        return QString();
    if (!lookuptest::makeDatabase(folder + QStringLiteral("/tpms.bin"), csv).isEmpty())
        return QString();
    return folder;
}

} // namespace

void TestPrintPage::initTestCase()
{
    m_guard = std::make_unique<lookuptest::WarningGuard>();
    QVERIFY2(m_dir.isValid(), qPrintable(m_dir.errorString()));
    // The per-user record folder is this run's own, not one that other runs of the suite share.
    QVERIFY(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).startsWith(m_dir.path()));
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    MessageBoxSeam::setCollecting(true);
    installFontSubstitutions();
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_viewer, "open");
}

void TestPrintPage::init()
{
    // No per-user record copy is left from the test before: once one exists, every window uses it.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    static int run = 0;
    m_folder = makeFolder(m_dir, QStringLiteral("program-%1").arg(++run), severalMakes);
    QVERIFY(!m_folder.isEmpty());
    openWindow(m_folder);
}

void TestPrintPage::cleanup()
{
    closeWindow();
    QSqlDatabase::removeDatabase(QStringLiteral("reader"));
    MessageBoxSeam::reset();
    MessageBoxSeam::setCollecting(true);
    FileQuestion::setModalHandler({});
    m_viewer.opened.clear();
    QCOMPARE(MessageBoxSeam::takeShown().size(), 0);
    QCOMPARE(lookuptest::WarningGuard::take(), QStringList());
}

void TestPrintPage::openWindow(const QString& folder, int language)
{
    closeWindow();
    QVERIFY(QDir::setCurrent(folder));
    loadTranslator(&appTranslator, language);
    m_window = std::make_unique<MainWindow>();
    find<QToolButton>("btnPrintScan")->click();
    QCOMPARE(find<QStackedWidget>("stackedWidget")->currentWidget(), find<QWidget>("page_Print_"));
}

void TestPrintPage::closeWindow()
{
    m_window.reset();
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    QSqlDatabase::removeDatabase(QStringLiteral("printdb"));
}

QSqlDatabase TestPrintPage::reader()
{
    QSqlDatabase db = QSqlDatabase::contains(QStringLiteral("reader"))
                          ? QSqlDatabase::database(QStringLiteral("reader"))
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
    db.setDatabaseName(m_folder + QStringLiteral("/print.db"));
    db.open();
    return db;
}

QJsonObject TestPrintPage::runPrintPageProbe(const QStringList& arguments)
{
    QStringList command;
    if (geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty()) {
            qWarning("root needs setpriv to read files as others do");
            return {};
        }
        const QString dropped = QStringLiteral("-dac_override,-dac_read_search");
        command << setpriv << QStringLiteral("--inh-caps=") + dropped << QStringLiteral("--bounding-set=") + dropped
                << QStringLiteral("--");
    }
    command << QStringLiteral(PRINTPAGE_PROBE) << arguments;
    QProcess probe;
    probe.setWorkingDirectory(m_folder);
    probe.start(command.takeFirst(), command);
    if (!probe.waitForFinished(120000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
        qWarning("print page probe failed: %s", probe.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
}

// Types into every field as a user does.
void TestPrintPage::fillForm(const QString& name)
{
    auto type = [](QWidget* field, const QString& text) {
        if (auto* combo = qobject_cast<QComboBox*>(field))
            field = combo->lineEdit();
        static_cast<QLineEdit*>(field)->clear();
        typeText(field, text);
    };
    type(find<QComboBox>("cbName"), name);
    type(find<QLineEdit>("edtPhone"), QStringLiteral("13800000000"));
    type(find<QLineEdit>("edtMail"), QStringLiteral("a@example.com"));
    type(find<QLineEdit>("edtAddress"), QStringLiteral("北京"));
    type(find<QLineEdit>("edtUserRemark"), QStringLiteral("常客"));
    type(find<QComboBox>("cbinfoPlatform"), QStringLiteral("长城"));
    type(find<QComboBox>("cbinfoCarType"), QStringLiteral("哈弗H6"));
    type(find<QComboBox>("cbInfoYear"), QStringLiteral("2021"));
    type(find<QLineEdit>("edtVIN"), QStringLiteral("LGWEF4A59LH000001"));
    type(find<QLineEdit>("edtCarNumber"), QStringLiteral("京A12345"));
    type(find<QLineEdit>("edtMileage"), QStringLiteral("12000"));
    type(find<QLineEdit>("edtCarInfoRemark"), QStringLiteral("换胎"));
}

void TestPrintPage::print(int answer)
{
    MessageBoxSeam::setNextAnswer(answer);
    QTest::mouseClick(find<QPushButton>("btnUserPrint"), Qt::LeftButton);
    QCOMPARE(MessageBoxSeam::takeQuestions().size(), 1);
    auto* report = m_window->findChild<Report*>();
    QVERIFY(report);
    QCOMPARE(find<QStackedWidget>("stackedWidget")->currentWidget(), report);
}

void TestPrintPage::tyreTable_data()
{
    // Cells as "row,column=text"; "row,column" alone is an item edited and emptied again.
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("stored");

    QTest::newRow("empty table") << QStringList() << QStringLiteral("[]");
    QTest::newRow("text only outside the position") << QStringList{"0,1=ok", "0,6=FF"} << QStringLiteral("[]");
    QTest::newRow("only a position") << QStringList{"2,0=LF"} << QStringLiteral(R"([{"pos":"LF"}])");
    QTest::newRow("edited then emptied") << QStringList{"0,0=RF", "0,3"}
                                         << QStringLiteral(R"([{"battery":"","pos":"RF"}])");
    QTest::newRow("emptied position") << QStringList{"1,0", "1,2=AB"} << QStringLiteral("[]");
    QTest::newRow("rows 1 and 6") << QStringList{"0,0=LF", "0,4=230", "5,0=spare", "5,6=OBD1", "3,5=40"}
                                  << QStringLiteral(R"([{"pos":"LF","pressure":"230"},{"obd":"OBD1","pos":"spare"}])");
}

void TestPrintPage::tyreTable()
{
    QFETCH(QStringList, cells);
    QFETCH(QString, stored);
    auto* tyres = find<QTableWidget>("tbTire");
    for (const QString& cell : cells) {
        const QStringList parts = cell.split(QLatin1Char('='));
        const QStringList position = parts.at(0).split(QLatin1Char(','));
        tyres->setItem(position.at(0).toInt(), position.at(1).toInt(), new QTableWidgetItem(parts.value(1)));
    }
    print(QMessageBox::Yes);
    QSqlDatabase db = reader();
    const QJsonArray tire = queryTireRecord(db, 1).value(QStringLiteral("tire")).toArray();
    QCOMPARE(QString::fromUtf8(QJsonDocument(tire).toJson(QJsonDocument::Compact)), stored);
}

void TestPrintPage::yesStoresAndEmptiesTheContact()
{
    fillForm(QStringLiteral("张三"));
    print(QMessageBox::Yes);
    QSqlDatabase db = reader();
    const QJsonObject stored = queryTireRecord(db, 1);
    QCOMPARE(stored.value("name").toString(), QStringLiteral("张三"));
    QCOMPARE(stored.value("brand").toString(), QStringLiteral("长城"));
    QCOMPARE(stored.value("date").toString(), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    QCOMPARE(stored.value("operationdate").toString(), stored.value("date").toString());
    QCOMPARE(items(find<QComboBox>("cbName")), (QStringList{"", "张三"}));
    QCOMPARE(find<QComboBox>("cbName")->currentText(), QString());
    QCOMPARE(find<QLineEdit>("edtPhone")->text(), QString());
    QCOMPARE(find<QLineEdit>("edtUserRemark")->text(), QString());
    // The vehicle fields stay.
    QCOMPARE(find<QLineEdit>("edtCarNumber")->text(), QStringLiteral("京A12345"));
    QCOMPARE(find<QComboBox>("cbinfoPlatform")->currentText(), QStringLiteral("长城"));

    // Back leads to the print page.
    QTest::mouseClick(m_window->findChild<Report*>()->findChild<QPushButton*>(QStringLiteral("btnBack")),
                      Qt::LeftButton);
    QCOMPARE(find<QStackedWidget>("stackedWidget")->currentWidget(), find<QWidget>("page_Print_"));
}

void TestPrintPage::noKeepsTheForm()
{
    fillForm(QStringLiteral("李四"));
    print(QMessageBox::No);
    QSqlDatabase db = reader();
    QCOMPARE(queryTireRecords(db).size(), 0);
    QCOMPARE(find<QComboBox>("cbName")->currentText(), QStringLiteral("李四"));
    QCOMPARE(find<QLineEdit>("edtPhone")->text(), QStringLiteral("13800000000"));
}

void TestPrintPage::failedInsertKeepsEverything()
{
    QSqlDatabase db = reader();
    QVERIFY(QSqlQuery(db).exec(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE INSERT ON tire_data BEGIN SELECT RAISE(ABORT, 'no room for it'); END")));
    fillForm(QStringLiteral("王五"));
    print(QMessageBox::Yes);
    const QList<MessageBoxSeam::Shown> shown = MessageBoxSeam::takeShown();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.at(0).text.contains(QLatin1String("no room for it")), qPrintable(shown.at(0).text));
    QVERIFY2(shown.at(0).text.contains(QLatin1String("not saved")), qPrintable(shown.at(0).text));
    QVERIFY(lookuptest::WarningGuard::take().join(QString()).contains(QStringLiteral("插入数据失败")));
    QCOMPARE(queryTireRecords(db).size(), 0);
    QCOMPARE(find<QComboBox>("cbName")->currentText(), QStringLiteral("王五"));
    QCOMPARE(find<QLineEdit>("edtPhone")->text(), QStringLiteral("13800000000"));
    QCOMPARE(find<QLineEdit>("edtUserRemark")->text(), QStringLiteral("常客"));
}

void TestPrintPage::nameFillsTheContact()
{
    fillForm(QStringLiteral("张三"));
    print(QMessageBox::Yes);
    // The same customer again that day, with a new phone: the later record wins.
    fillForm(QStringLiteral("张三"));
    find<QLineEdit>("edtPhone")->setText(QStringLiteral("13900000000"));
    print(QMessageBox::Yes);
    auto* names = find<QComboBox>("cbName");
    QCOMPARE(items(names), (QStringList{"", "张三"}));
    names->setCurrentIndex(names->findText(QStringLiteral("张三")));
    QCOMPARE(find<QLineEdit>("edtPhone")->text(), QStringLiteral("13900000000"));
    QCOMPARE(find<QLineEdit>("edtAddress")->text(), QStringLiteral("北京"));
    QCOMPARE(find<QLineEdit>("edtMail")->text(), QStringLiteral("a@example.com"));
    QCOMPARE(find<QLineEdit>("edtUserRemark")->text(), QStringLiteral("常客"));
    // The tool button empties name and contact again.
    find<QToolButton>("btnPrintScan")->click();
    QCOMPARE(names->currentText(), QString());
    QCOMPARE(find<QLineEdit>("edtPhone")->text(), QString());
}

void TestPrintPage::oneMakeFillsModelAndYear()
{
    const QString folder = makeFolder(m_dir, QStringLiteral("one-make"), oneMake);
    QVERIFY(!folder.isEmpty());
    openWindow(folder);
    QCOMPARE(find<QComboBox>("cbinfoPlatform")->currentText(), QStringLiteral("岚图"));
    QCOMPARE(find<QComboBox>("cbinfoCarType")->currentText(), QStringLiteral("FREE"));
    QCOMPARE(find<QComboBox>("cbInfoYear")->currentText(), QStringLiteral("2023"));
}

void TestPrintPage::severalMakesLeaveTheMakeEmpty()
{
    closeWindow();
    openWindow(m_folder, simplifiedChinese);
    auto* makes = find<QComboBox>("cbinfoPlatform");
    QCOMPARE(items(makes), (QStringList{"比亚迪", "长城"}));
    QCOMPARE(makes->currentText(), QString());
    makes->setCurrentIndex(makes->findText(QStringLiteral("长城")));
    QCOMPARE(items(find<QComboBox>("cbinfoCarType")), (QStringList{"哈弗H6", "坦克300"}));
    // A make typed only in part finds no models.
    makes->lineEdit()->clear();
    typeText(makes->lineEdit(), QStringLiteral("长"));
    QCOMPARE(items(find<QComboBox>("cbinfoCarType")), QStringList());
}

void TestPrintPage::recordList()
{
    for (const char* name : {"first", "second"}) {
        fillForm(QLatin1String(name));
        print(QMessageBox::Yes);
    }
    // Back from the report that the print showed, so that only the double click below can show one.
    auto* report = m_window->findChild<Report*>();
    auto* pages = find<QStackedWidget>("stackedWidget");
    QTest::mouseClick(report->findChild<QPushButton*>(QStringLiteral("btnBack")), Qt::LeftButton);
    QVERIFY(pages->currentWidget() != report);
    auto* tabs = find<QTabWidget>("tabWidget_2");
    auto* list = find<QTableWidget>("tbPrintLog");
    tabs->setCurrentIndex(1);
    QCOMPARE(list->rowCount(), 2);
    QCOMPARE(list->item(0, 0)->text(), QStringLiteral("2"));
    QCOMPARE(list->item(0, 1)->text(), QStringLiteral("second"));
    QCOMPARE(list->item(1, 1)->text(), QStringLiteral("first"));
    QCOMPARE(list->item(0, 6)->text(), QStringLiteral("京A12345"));
    QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);

    // A double click on any cell of a row opens that row's record.
    // As a mouse does it: the view takes a double click only on the cell its press went to.
    const QRect cell = list->visualItemRect(list->item(1, 4));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(pages->currentWidget(), report);
    QTest::mouseClick(report->findChild<QPushButton*>(QStringLiteral("btnBack")), Qt::LeftButton);
    QCOMPARE(tabs->currentIndex(), 1);
    // Staying on the tab does not read again; leaving and coming back does.
    QSqlDatabase db = reader();
    QVERIFY(QSqlQuery(db).exec(QStringLiteral("DELETE FROM tire_data WHERE myid = 1")));
    QCOMPARE(list->rowCount(), 2);
    tabs->setCurrentIndex(0);
    tabs->setCurrentIndex(1);
    QCOMPARE(list->rowCount(), 1);
}

void TestPrintPage::deviceOutputPage()
{
    auto* text = find<QPlainTextEdit>("edtPrint");
    m_window->ShowPrintData(QStringLiteral("TPMS "));
    m_window->ShowPrintData(QStringLiteral("检测报告"));
    QTextCursor cursor = text->textCursor();
    cursor.setPosition(5);
    text->setTextCursor(cursor);
    m_window->ShowPrintData(QStringLiteral("[x]"));
    QCOMPARE(text->toPlainText(), QStringLiteral("TPMS [x]检测报告"));

    const QString pdf = m_dir.filePath(QStringLiteral("device-output.pdf"));
    FileQuestion::setModalHandler([pdf](QDialog* dialog) { recordtest::acceptWithPdfPrinter(dialog, pdf); });
    QTest::mouseClick(find<QPushButton>("btnStartPrint"), Qt::LeftButton);
    QVERIFY(recordtest::pdfText(pdf).contains(QStringLiteral("TPMS [x]检测报告")));

    // A cancelled dialog prints nothing.
    QFile::remove(pdf);
    FileQuestion::setModalHandler([](QDialog* dialog) { dialog->done(QDialog::Rejected); });
    QTest::mouseClick(find<QPushButton>("btnStartPrint"), Qt::LeftButton);
    QVERIFY(!QFileInfo::exists(pdf));

    QTest::mouseClick(find<QPushButton>("btnClear"), Qt::LeftButton);
    QCOMPARE(text->toPlainText(), QString());
}

void TestPrintPage::recordsInTheUserFolder()
{
    closeWindow();
    // A "print.db" the program folder cannot give as a file, whoever runs the test.
    QVERIFY(QFile::remove(m_folder + QStringLiteral("/print.db")));
    QVERIFY(QDir(m_folder).mkdir(QStringLiteral("print.db")));
    const QString userDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(userDir).removeRecursively();
    openWindow(m_folder);
    fillForm(QStringLiteral("张三"));
    print(QMessageBox::Yes);
    QCOMPARE(MessageBoxSeam::takeShown().size(), 0);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
    db.setDatabaseName(QDir(userDir).filePath(QStringLiteral("print.db")));
    QVERIFY(db.open());
    QCOMPARE(queryTireRecords(db).size(), 1);
    QCOMPARE(int(QFile::permissions(userDir)), 0x7700);
    db.close();
    closeWindow();
    QDir(userDir).removeRecursively();
}

// Records stored while the program folder refused the file stay in view once it takes the file again; later
// saves go on into the user's copy and the program folder's file is left as it is.
void TestPrintPage::userCopyStaysInUse()
{
    closeWindow();
    const QString local = m_folder + QStringLiteral("/print.db");
    QVERIFY(QFile::remove(local));
    QVERIFY(QDir(m_folder).mkdir(QStringLiteral("print.db")));
    openWindow(m_folder);
    fillForm(QStringLiteral("张三"));
    print(QMessageBox::Yes);
    closeWindow();

    QVERIFY(QDir(m_folder).rmdir(QStringLiteral("print.db")));
    QVERIFY(QFile::copy(QStringLiteral(":/other/print.db"), local));
    QVERIFY(QFile::setPermissions(local, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QByteArray programFile = lookuptest::readFile(local);
    openWindow(m_folder);
    auto* tabs = find<QTabWidget>("tabWidget_2");
    auto* list = find<QTableWidget>("tbPrintLog");
    tabs->setCurrentIndex(1);
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->item(0, 1)->text(), QStringLiteral("张三"));

    tabs->setCurrentIndex(0);
    fillForm(QStringLiteral("李四"));
    print(QMessageBox::Yes);
    QTest::mouseClick(report()->findChild<QPushButton*>(QStringLiteral("btnBack")), Qt::LeftButton);
    tabs->setCurrentIndex(1);
    QCOMPARE(list->rowCount(), 2);
    QCOMPARE(MessageBoxSeam::takeShown().size(), 0);
    closeWindow();
    QCOMPARE(lookuptest::readFile(local), programFile);
}

void TestPrintPage::unreadableRecordsAreSaid_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("said");
    // What the name box and the record list showed before the failed reads.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("rows");

    // The window opens on the damaged file: neither list was ever read.
    QTest::newRow("damaged later page") << "damaged"
                                        << "The print records cannot be read: database disk image is malformed"
                                        << QStringList() << 0;
    QTest::newRow("locked by another connection")
        << "locked"
        << "The record database is in use by another program, so the print records cannot be read now. Please try "
           "again later."
        << QStringList{"", "张三"} << 1;
}

// A file that cannot be read changes neither the name list nor the record list, and a box says why; neither shows
// a part of the records.
void TestPrintPage::unreadableRecordsAreSaid()
{
    QFETCH(QString, fault);
    QFETCH(QString, said);
    QFETCH(QStringList, names);
    QFETCH(int, rows);

    fillForm(QStringLiteral("张三"));
    print(QMessageBox::Yes);
    QTest::mouseClick(report()->findChild<QPushButton*>(QStringLiteral("btnBack")), Qt::LeftButton);
    auto* tabs = find<QTabWidget>("tabWidget_2");
    auto* list = find<QTableWidget>("tbPrintLog");
    std::unique_ptr<recordtest::LockHolder> lock;
    if (fault == QLatin1String("damaged")) {
        closeWindow();
        QVERIFY(recordtest::damageLaterPage(m_folder + QStringLiteral("/print.db")));
        openWindow(m_folder);
        MessageBoxSeam::takeShown();
        tabs = find<QTabWidget>("tabWidget_2");
        list = find<QTableWidget>("tbPrintLog");
    } else {
        tabs->setCurrentIndex(1);
        QCOMPARE(list->rowCount(), 1);
        tabs->setCurrentIndex(0);
        // Held across the window's busy time-out: the statements are refused, not kept waiting.
        lock = std::make_unique<recordtest::LockHolder>(m_folder + QStringLiteral("/print.db"),
                                                        QStringLiteral("EXCLUSIVE"));
        QVERIFY(lock->held());
    }

    find<QToolButton>("btnPrintScan")->click();
    QCOMPARE(items(find<QComboBox>("cbName")), names);
    tabs->setCurrentIndex(1);
    QCOMPARE(list->rowCount(), rows);
    QStringList texts;
    for (const MessageBoxSeam::Shown& box : MessageBoxSeam::takeShown())
        texts << box.text;
    QCOMPARE(texts, (QStringList{said, said}));
    lookuptest::WarningGuard::take();

    if (lock) {
        lock->release();
        QSqlDatabase db = reader();
        QVERIFY(insertTireRecord(db, QJsonObject{{"name", "李四"}, {"operationdate", "2025-01-01"}}));
        tabs->setCurrentIndex(0);
        tabs->setCurrentIndex(1);
        QCOMPARE(list->rowCount(), 2);
        find<QToolButton>("btnPrintScan")->click();
        QCOMPARE(items(find<QComboBox>("cbName")), (QStringList{"", "张三", "李四"}));
    }
}

// Opening the print page while another program holds the lock keeps the customer being typed and the names read
// before; the next opening after the lock lists the names again and, as a successful one does, empties the contact.
void TestPrintPage::lockedOpeningKeepsTheTypedCustomer()
{
    fillForm(QStringLiteral("张三"));
    print(QMessageBox::Yes);
    QTest::mouseClick(report()->findChild<QPushButton*>(QStringLiteral("btnBack")), Qt::LeftButton);
    fillForm(QStringLiteral("李四"));
    const char* const fields[] = {"edtPhone", "edtMail", "edtAddress", "edtUserRemark"};
    auto contact = [this, &fields] {
        QStringList texts;
        for (const char* field : fields)
            texts << find<QLineEdit>(field)->text();
        return texts;
    };
    const QStringList typed = contact();
    QCOMPARE(typed, (QStringList{"13800000000", "a@example.com", "北京", "常客"}));
    auto* names = find<QComboBox>("cbName");

    {
        recordtest::LockHolder lock(m_folder + QStringLiteral("/print.db"), QStringLiteral("EXCLUSIVE"));
        QVERIFY(lock.held());
        find<QToolButton>("btnPrintScan")->click();
        QCOMPARE(MessageBoxSeam::takeShown().size(), 1);
        lookuptest::WarningGuard::take();
        QCOMPARE(items(names), (QStringList{"", "张三"}));
        QCOMPARE(names->currentText(), QStringLiteral("李四"));
        QCOMPARE(contact(), typed);
    }

    QSqlDatabase db = reader();
    QVERIFY(insertTireRecord(db, QJsonObject{{"name", "王五"}, {"operationdate", "2025-01-01"}}));
    find<QToolButton>("btnPrintScan")->click();
    QCOMPARE(MessageBoxSeam::takeShown().size(), 0);
    QCOMPARE(items(names), (QStringList{"", "张三", "王五"}));
    QCOMPARE(names->currentText(), QString());
    QCOMPARE(contact(), (QStringList{"", "", "", ""}));
}

// A print.db that cannot be read is not replaced: that run has no records, and the names, the list and a save say
// so; the program folder's file stays as it is and no per-user copy is made, so that a later start that reads the
// file lists its records. Root reads any file: the window then runs in a process without the file-permission
// capabilities.
void TestPrintPage::unreadableFileIsNotReplaced()
{
    closeWindow();
    const QString local = m_folder + QStringLiteral("/print.db");
    QStringList stored{QString()};
    {
        QSqlDatabase db = reader();
        for (int i = 1; i <= 30; ++i) {
            stored << QStringLiteral("customer %1").arg(i, 2, 10, QLatin1Char('0'));
            QVERIFY(insertTireRecord(db, QJsonObject{{"name", stored.last()}, {"operationdate", "2025-01-01"}}));
        }
        db.close();
    }
    const QByteArray before = lookuptest::readFile(local);
    QCOMPARE(chmod(QFile::encodeName(local).constData(), 0), 0);

    const QString cannotRead = QStringLiteral("The print records cannot be read: unable to open database file");
    QJsonObject seen = runPrintPageProbe({QStringLiteral("save")});
    QCOMPARE(seen.value("names").toArray(), QJsonArray());
    QCOMPARE(seen.value("rows").toInt(-1), 0);
    QCOMPARE(seen.value("shown").toArray(),
             (QJsonArray{cannotRead, cannotRead,
                         QStringLiteral("The print record was not saved: unable to open database file")}));
    QCOMPARE(seen.value("userCopy").toBool(true), false);
    QCOMPARE(lookuptest::readFile(local), before);
    struct stat mode;
    QCOMPARE(stat(QFile::encodeName(local).constData(), &mode), 0);
    QCOMPARE(mode.st_mode & 07777, 0u);

    QCOMPARE(chmod(QFile::encodeName(local).constData(), 0644), 0);
    seen = runPrintPageProbe({});
    QCOMPARE(seen.value("names").toArray(), QJsonArray::fromStringList(stored));
    QCOMPARE(seen.value("rows").toInt(-1), 30);
    QCOMPARE(seen.value("shown").toArray(), QJsonArray());
    QCOMPARE(seen.value("userCopy").toBool(true), false);
}

// A print.db that links to a share that is not mounted gets no copy and no connection: nothing is made at the
// share's empty mount point, and the names, the list and a save say so, as for a file that cannot be read. Once the
// share is back, the next start lists its records.
void TestPrintPage::unreachableLinkIsNotReplaced()
{
    closeWindow();
    const QString local = m_folder + QStringLiteral("/print.db");
    const QString share = m_dir.filePath(QStringLiteral("share-") + QFileInfo(m_folder).fileName());
    QVERIFY(QDir().mkpath(share));
    QVERIFY(QFile::remove(local));
    QVERIFY(QFile::link(share + QStringLiteral("/print.db"), local));

    openWindow(m_folder);
    auto* tabs = find<QTabWidget>("tabWidget_2");
    tabs->setCurrentIndex(1);
    tabs->setCurrentIndex(0);
    fillForm(QStringLiteral("张三"));
    print(QMessageBox::Yes);
    QStringList texts;
    for (const MessageBoxSeam::Shown& box : MessageBoxSeam::takeShown())
        texts << box.text;
    const QString cannotRead = QStringLiteral("The print records cannot be read: unable to open database file");
    QCOMPARE(texts, (QStringList{cannotRead, cannotRead,
                                 QStringLiteral("The print record was not saved: unable to open database file")}));
    closeWindow();
    QCOMPARE(QDir(share).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList());
    QVERIFY(QFileInfo(local).isSymLink());
    const QString userDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(!QFileInfo::exists(QDir(userDir).filePath(QStringLiteral("print.db"))));

    // The share is mounted again, with its records.
    QVERIFY(QFile::copy(QStringLiteral(":/other/print.db"), share + QStringLiteral("/print.db")));
    QVERIFY(
        QFile::setPermissions(share + QStringLiteral("/print.db"), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    {
        QSqlDatabase db = reader();
        for (int i = 1; i <= 30; ++i)
            QVERIFY(insertTireRecord(
                db, QJsonObject{{"name", QStringLiteral("customer %1").arg(i, 2, 10, QLatin1Char('0'))},
                                {"operationdate", "2025-01-01"}}));
        db.close();
    }
    openWindow(m_folder);
    QCOMPARE(items(find<QComboBox>("cbName")).size(), 31);
    tabs = find<QTabWidget>("tabWidget_2");
    tabs->setCurrentIndex(1);
    QCOMPARE(find<QTableWidget>("tbPrintLog")->rowCount(), 30);
    QCOMPARE(MessageBoxSeam::takeShown().size(), 0);
    QVERIFY(!QFileInfo::exists(QDir(userDir).filePath(QStringLiteral("print.db"))));
}

// A print.db in a program folder that takes no writes, linked to a file on a share that does, is used where it
// leads: its records are listed and a save goes into it; no per-user copy is made. Root writes into any folder: the
// window then runs in a process without the file-permission capabilities.
void TestPrintPage::linkFromAReadOnlyFolderUsesItsTarget()
{
    closeWindow();
    const QString local = m_folder + QStringLiteral("/print.db");
    const QString share = m_dir.filePath(QStringLiteral("share-") + QFileInfo(m_folder).fileName());
    QVERIFY(QDir().mkpath(share));
    {
        QSqlDatabase db = reader();
        for (const char* name : {"张三", "李四"})
            QVERIFY(insertTireRecord(db, QJsonObject{{"name", name}, {"operationdate", "2025-01-01"}}));
        db.close();
    }
    const QString shared = share + QStringLiteral("/print.db");
    QVERIFY(QFile::rename(local, shared));
    QVERIFY(QFile::link(shared, local));

    const QByteArray folder = QFile::encodeName(m_folder);
    QCOMPARE(chmod(folder.constData(), 0555), 0);
    const QJsonObject seen = runPrintPageProbe({QStringLiteral("save")});
    QCOMPARE(chmod(folder.constData(), 0755), 0);
    QCOMPARE(seen.value("shown").toArray(), QJsonArray());
    QCOMPARE(seen.value("rows").toInt(-1), 2);
    QCOMPARE(seen.value("names").toArray(), (QJsonArray{"", "probe", "张三", "李四"}));
    QCOMPARE(seen.value("userCopy").toBool(true), false);

    QVERIFY(QFileInfo(local).isSymLink());
    QSqlDatabase db = reader();
    const QJsonArray stored = queryTireRecords(db);
    QCOMPARE(stored.size(), 3);
    QCOMPARE(stored.at(0).toObject().value("name").toString(), QStringLiteral("probe"));
}

// An empty print.db found at the start gets the seed's table: a save works and the record is listed.
void TestPrintPage::emptyFileTakesSaves()
{
    closeWindow();
    QFile file(m_folder + QStringLiteral("/print.db"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.close();
    openWindow(m_folder);
    fillForm(QStringLiteral("张三"));
    print(QMessageBox::Yes);
    QTest::mouseClick(report()->findChild<QPushButton*>(QStringLiteral("btnBack")), Qt::LeftButton);
    auto* tabs = find<QTabWidget>("tabWidget_2");
    tabs->setCurrentIndex(1);
    auto* list = find<QTableWidget>("tbPrintLog");
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->item(0, 1)->text(), QStringLiteral("张三"));
    QCOMPARE(MessageBoxSeam::takeShown().size(), 0);
}

// After a stored name is chosen, the name box and each contact box it fills show the start of their texts, however
// long.
void TestPrintPage::choiceShowsTheStartOfEveryBox()
{
    const QStringList contact{"+7 (495) 123-45-67, доб. 8901, спросить Александру",
                              "aleksandra.preobrazhenskaya-sokolova@avtoservis-example.ru",
                              "Москва, улица Большая Переяславская, дом 7, корпус 2, квартира 145",
                              "Постоянный клиент: зимние шины на хранении до апреля"};
    const QString name = QStringLiteral("Александра Викторовна Преображенская-Соколова");
    const char* const fields[] = {"edtPhone", "edtMail", "edtAddress", "edtUserRemark"};
    fillForm(name);
    for (int i = 0; i < 4; ++i)
        find<QLineEdit>(fields[i])->setText(contact.at(i));
    print(QMessageBox::Yes);
    QTest::mouseClick(report()->findChild<QPushButton*>(QStringLiteral("btnBack")), Qt::LeftButton);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    // Chosen from the box's list, as a user does.
    auto* names = find<QComboBox>("cbName");
    QCOMPARE(names->currentText(), QString());
    names->showPopup();
    QAbstractItemView* view = names->view();
    QTRY_VERIFY(view->isVisible());
    view->setCurrentIndex(names->model()->index(names->findText(name), 0));
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());

    QList<QLineEdit*> boxes{names->lineEdit()};
    for (const char* field : fields)
        boxes << find<QLineEdit>(field);
    const QStringList texts = QStringList{name} + contact;
    for (int i = 0; i < boxes.size(); ++i) {
        QLineEdit* box = boxes.at(i);
        QCOMPARE(box->text(), texts.at(i));
        // Longer than the box holds: either end alone is in view.
        QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) > box->width(), qPrintable(box->objectName()));
        QCOMPARE(box->cursorPosition(), 0);
        // Drawn from its start: the cursor's place is at the box's left edge.
        box->repaint();
        QVERIFY2(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < box->width() / 4,
                 qPrintable(box->objectName()));
    }
}

// A save that another connection's write lock refuses says that the database is busy and loses nothing: the form
// keeps every field, and the same print stores it once the lock is gone.
void TestPrintPage::busySaveKeepsTheForm()
{
    recordtest::LockHolder lock(m_folder + QStringLiteral("/print.db"), QStringLiteral("IMMEDIATE"));
    QVERIFY(lock.held());
    fillForm(QStringLiteral("王五"));
    print(QMessageBox::Yes);
    const QList<MessageBoxSeam::Shown> shown = MessageBoxSeam::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).text, QStringLiteral("The record database is in use by another program, so this print record "
                                              "was not saved. What you entered is kept; please try again later."));
    lookuptest::WarningGuard::take();
    QSqlDatabase db = reader();
    QCOMPARE(queryTireRecords(db).size(), 0);
    QTest::mouseClick(report()->findChild<QPushButton*>(QStringLiteral("btnBack")), Qt::LeftButton);
    QCOMPARE(find<QComboBox>("cbName")->currentText(), QStringLiteral("王五"));
    QCOMPARE(find<QLineEdit>("edtPhone")->text(), QStringLiteral("13800000000"));
    QCOMPARE(find<QLineEdit>("edtCarNumber")->text(), QStringLiteral("京A12345"));

    lock.release();
    print(QMessageBox::Yes);
    QCOMPARE(MessageBoxSeam::takeShown().size(), 0);
    const QJsonArray stored = queryTireRecords(db);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.at(0).toObject().value("plateNumber").toString(), QStringLiteral("京A12345"));
}

// A record that another program's lock keeps from being read is not shown as an empty report: a box says why and
// the list stays in view; once the lock is gone the same double click shows the record.
void TestPrintPage::lockedRecordIsNotShown()
{
    fillForm(QStringLiteral("张三"));
    print(QMessageBox::Yes);
    // The report page last showed another customer, who was not stored.
    fillForm(QStringLiteral("李四"));
    print(QMessageBox::No);
    QTest::mouseClick(report()->findChild<QPushButton*>(QStringLiteral("btnBack")), Qt::LeftButton);
    auto* tabs = find<QTabWidget>("tabWidget_2");
    auto* list = find<QTableWidget>("tbPrintLog");
    auto* pages = find<QStackedWidget>("stackedWidget");
    tabs->setCurrentIndex(1);
    QCOMPARE(list->rowCount(), 1);
    // As a mouse does it: the view takes a double click only on the cell its press went to.
    auto doubleClick = [list] {
        const QPoint cell = list->visualItemRect(list->item(0, 2)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell);
    };

    recordtest::LockHolder lock(m_folder + QStringLiteral("/print.db"), QStringLiteral("EXCLUSIVE"));
    QVERIFY(lock.held());
    doubleClick();
    const QList<MessageBoxSeam::Shown> shown = MessageBoxSeam::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).text, QStringLiteral("The record database is in use by another program, so the print "
                                              "records cannot be read now. Please try again later."));
    lookuptest::WarningGuard::take();
    QCOMPARE(pages->currentWidget(), find<QWidget>("page_Print_"));
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(list->rowCount(), 1);
    QVERIFY(previewTexts(report()).join(QLatin1Char('\n')).contains(QStringLiteral("李四")));

    lock.release();
    doubleClick();
    QCOMPARE(pages->currentWidget(), report());
    const QString texts = previewTexts(report()).join(QLatin1Char('\n'));
    QVERIFY2(texts.contains(QStringLiteral("张三")), qPrintable(texts));
    QVERIFY(!texts.contains(QStringLiteral("李四")));
}

// Choosing a stored name while another program's lock keeps the records from being read leaves the four contact
// fields as typed and says why; once the lock is gone the choice fills them in.
void TestPrintPage::lockedContactKeepsTheForm()
{
    fillForm(QStringLiteral("张三"));
    print(QMessageBox::Yes);
    QTest::mouseClick(report()->findChild<QPushButton*>(QStringLiteral("btnBack")), Qt::LeftButton);
    const char* const fields[] = {"edtPhone", "edtMail", "edtAddress", "edtUserRemark"};
    const QStringList typed{"13911112222", "b@example.org", "上海", "新客"};
    for (int i = 0; i < 4; ++i)
        typeText(find<QLineEdit>(fields[i]), typed.at(i));
    auto contact = [this, &fields] {
        QStringList texts;
        for (const char* field : fields)
            texts << find<QLineEdit>(field)->text();
        return texts;
    };
    auto* names = find<QComboBox>("cbName");

    recordtest::LockHolder lock(m_folder + QStringLiteral("/print.db"), QStringLiteral("EXCLUSIVE"));
    QVERIFY(lock.held());
    names->setCurrentIndex(names->findText(QStringLiteral("张三")));
    const QList<MessageBoxSeam::Shown> shown = MessageBoxSeam::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).text, QStringLiteral("The record database is in use by another program, so the print "
                                              "records cannot be read now. Please try again later."));
    lookuptest::WarningGuard::take();
    QCOMPARE(contact(), typed);

    lock.release();
    names->setCurrentIndex(0);
    names->setCurrentIndex(names->findText(QStringLiteral("张三")));
    QCOMPARE(contact(), (QStringList{"13800000000", "a@example.com", "北京", "常客"}));
}

// A save that a damaged file takes, followed by a name list that it cannot give, says that the record was saved.
void TestPrintPage::saveIntoADamagedFileIsSaid()
{
    closeWindow();
    QVERIFY(recordtest::damageLaterPage(m_folder + QStringLiteral("/print.db")));
    openWindow(m_folder);
    QCOMPARE(MessageBoxSeam::takeShown().size(), 1);
    lookuptest::WarningGuard::take();

    fillForm(QStringLiteral("王五"));
    print(QMessageBox::Yes);
    const QList<MessageBoxSeam::Shown> shown = MessageBoxSeam::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).text, QStringLiteral("This print record was saved, but the print records cannot be read: "
                                              "database disk image is malformed"));
    lookuptest::WarningGuard::take();
    QSqlDatabase db = reader();
    QSqlQuery last(db);
    QVERIFY(last.exec(QStringLiteral("SELECT name FROM tire_data ORDER BY myid DESC LIMIT 1")) && last.next());
    QCOMPARE(last.value(0).toString(), QStringLiteral("王五"));
}

void TestPrintPage::debugOutputHoldsNoCustomerData()
{
    static QStringList seen;
    seen.clear();
    // Every level of our own categories on, whatever the environment's rules say.
    static QLoggingCategory::CategoryFilter previousFilter = nullptr;
    // The filter is applied while it is installed: the one it wraps must be known before.
    previousFilter = QLoggingCategory::installFilter(nullptr);
    QLoggingCategory::installFilter([](QLoggingCategory* category) {
        previousFilter(category);
        const QLatin1String name(category->categoryName());
        if (name.startsWith(QLatin1String("corvane")) || name == QLatin1String("default"))
            category->setEnabled(QtDebugMsg, true);
    });
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { seen << m; });
    fillForm(QStringLiteral("MarkerName"));
    find<QTableWidget>("tbTire")->setItem(0, 0, new QTableWidgetItem(QStringLiteral("MarkerTyre")));
    print(QMessageBox::Yes);
    find<QToolButton>("btnPrintScan")->click();
    auto* names = find<QComboBox>("cbName");
    names->setCurrentIndex(names->findText(QStringLiteral("MarkerName")));
    find<QTabWidget>("tabWidget_2")->setCurrentIndex(1);
    auto* list = find<QTableWidget>("tbPrintLog");
    const QPoint first = list->visualItemRect(list->item(0, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first);
    qInstallMessageHandler(previous);
    QLoggingCategory::installFilter(previousFilter);

    QVERIFY(!seen.isEmpty());
    for (const QString marker : {"MarkerName", "MarkerTyre", "13800000000", "a@example.com", "北京", "常客",
                                 "LGWEF4A59LH000001", "京A12345", "换胎", "12000"}) {
        for (const QString& line : seen)
            QVERIFY2(!line.contains(marker), qPrintable(line));
    }
}

void TestPrintPage::printPagePicture()
{
    closeWindow();
    openWindow(sampleFolder(QStringLiteral("sample")), simplifiedChinese);
    fillForm(QStringLiteral("张三"));
    auto* tyres = find<QTableWidget>("tbTire");
    const char* const positions[] = {"左前", "右前", "左后", "右后"};
    for (int row = 0; row < 4; ++row) {
        const QStringList values{
            QString::fromUtf8(positions[row]), "正常", QStringLiteral("1A2B3C%1").arg(row), "OK", "230", "25",
            QStringLiteral("0F0E%1").arg(row)};
        for (int column = 0; column < values.size(); ++column)
            tyres->setItem(row, column, new QTableWidgetItem(values.at(column)));
    }
    savePicture(QStringLiteral("records-print-page.png"));
}

// Six tyres, or `count`, each row's cells "<column key><row>" with the position first.
void TestPrintPage::fillTyres(int count)
{
    auto* tyres = find<QTableWidget>("tbTire");
    const char* const keys[] = {"pos", "status", "id", "battery", "pressure", "temp", "obd"};
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < 7; ++column)
            tyres->setItem(row, column, new QTableWidgetItem(QStringLiteral("%1%2").arg(keys[column]).arg(row + 1)));
    }
    tyres->item(0, 0)->setText(QStringLiteral("左前轮"));
}

// Saves the report shown under `name` through the save question; the file name written.
QString TestPrintPage::save(const QString& name)
{
    FileQuestion::queueSaveFileName(m_dir.filePath(name));
    QTest::mouseClick(report()->findChild<QPushButton*>(QStringLiteral("btnSave")), Qt::LeftButton);
    return m_viewer.opened.isEmpty() ? QString() : m_viewer.opened.last().toLocalFile();
}

void TestPrintPage::chineseReportToPdf()
{
    closeWindow();
    openWindow(m_folder, simplifiedChinese);
    fillForm(QStringLiteral("赵六"));
    auto choose = [this](const char* name, const QString& text) {
        auto* combo = find<QComboBox>(name);
        QVERIFY(combo->findText(text) >= 0);
        combo->setCurrentIndex(combo->findText(text));
    };
    choose("cbinfoPlatform", QStringLiteral("长城"));
    choose("cbinfoCarType", QStringLiteral("哈弗H6"));
    choose("cbInfoYear", QStringLiteral("2021"));
    find<QDateEdit>("deDate")->setDate(QDate(2026, 3, 14));
    fillTyres(6);
    print(QMessageBox::Yes);

    const QString pdf = save(QStringLiteral("报告 #1"));
    QCOMPARE(pdf, m_dir.filePath(QStringLiteral("报告 #1.pdf")));
    const QString text = recordtest::pdfText(pdf);
    for (const QString expected : {"车辆诊断报告",
                                   "操作日期: 2026-03-14",
                                   "赵六",
                                   "13800000000",
                                   "a@example.com",
                                   "北京",
                                   "常客",
                                   "长城",
                                   "哈弗H6",
                                   "2021",
                                   "LGWEF4A59LH000001",
                                   "京A12345",
                                   "12000 km",
                                   "换胎",
                                   "位置",
                                   "状态",
                                   "ID(Hex)",
                                   "OBD ID(Hex)",
                                   "压强",
                                   "温度",
                                   "电池状态",
                                   "pressure1 kPa",
                                   "temp6 °C",
                                   "obd6"})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
    // The tyre rows in the order of the table, below the header row.
    int last = text.indexOf(QStringLiteral("电池状态"));
    for (const QString position : {"左前轮", "pos2", "pos3", "pos4", "pos5", "pos6"}) {
        const int at = text.indexOf(position);
        QVERIFY2(at > last, qPrintable(position));
        last = at;
    }
    const QStringList fonts =
        recordtest::poppler(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    QVERIFY(!fonts.isEmpty());
    bool cjk = false;
    for (const QString& font : fonts) {
        const QStringList columns = font.simplified().split(QLatin1Char(' '));
        QVERIFY2(columns.size() > 5 && columns.at(columns.size() - 5) == QLatin1String("yes"), qPrintable(font));
        cjk = cjk || font.contains(QLatin1String("WenQuanYi"), Qt::CaseInsensitive) ||
              font.contains(QLatin1String("MicroHei"), Qt::CaseInsensitive);
    }
    QVERIFY2(cjk, qPrintable(fonts.join(QLatin1Char('\n'))));

    // The stored record, opened from the list, prints the same.
    QTest::mouseClick(report()->findChild<QPushButton*>(QStringLiteral("btnBack")), Qt::LeftButton);
    find<QTabWidget>("tabWidget_2")->setCurrentIndex(1);
    auto* list = find<QTableWidget>("tbPrintLog");
    const QPoint stored = list->visualItemRect(list->item(0, 2)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, stored);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, stored);
    QCOMPARE(recordtest::pdfText(save(QStringLiteral("again"))), text);

    // A key that is gone: captions, no values, no rows.
    QSqlDatabase db = reader();
    QVERIFY(QSqlQuery(db).exec(QStringLiteral("DELETE FROM tire_data")));
    QTest::mouseClick(report()->findChild<QPushButton*>(QStringLiteral("btnBack")), Qt::LeftButton);
    // The row is still listed; its key is gone. (Real double clicks on the list: recordList.)
    emit list->cellDoubleClicked(0, 0);
    QCOMPARE(find<QStackedWidget>("stackedWidget")->currentWidget(), report());
    const QString empty = recordtest::pdfText(save(QStringLiteral("gone.pdf")));
    QVERIFY(empty.contains(QStringLiteral("车辆诊断报告")));
    QVERIFY(empty.contains(QStringLiteral("电池状态")));
    QVERIFY(!empty.contains(QStringLiteral("赵六")));
    QVERIFY(!empty.contains(QStringLiteral("pos2")));
}

void TestPrintPage::hostileValuesPrintLiterally()
{
    fillForm(QStringLiteral("<while(1);>"));
    find<QLineEdit>("edtUserRemark")->setText(QStringLiteral("<b>x</b> [phone] <ReportEngine.deleteLater()>"));
    find<QLineEdit>("edtCarNumber")->setText(QStringLiteral("if (a<b)"));
    find<QTableWidget>("tbTire")->setItem(0, 0, new QTableWidgetItem(QStringLiteral("[Pos] <1+1>")));
    print(QMessageBox::No);
    const QString text = recordtest::pdfText(save(QStringLiteral("hostile")));
    for (const QString literal :
         {"<while(1);>", "<b>x</b> [phone] <ReportEngine.deleteLater()>", "if (a<b)", "[Pos] <1+1>"})
        QVERIFY2(text.contains(literal), qPrintable(literal + QStringLiteral(" not in:\n") + text));

    // The engine is still there and the next report prints.
    QTest::mouseClick(report()->findChild<QPushButton*>(QStringLiteral("btnBack")), Qt::LeftButton);
    fillForm(QStringLiteral("next"));
    print(QMessageBox::No);
    QVERIFY(recordtest::pdfText(save(QStringLiteral("next"))).contains(QStringLiteral("next")));
}

void TestPrintPage::printsAroundASave()
{
    fillForm(QStringLiteral("printed"));
    fillTyres(2);
    print(QMessageBox::No);
    auto printTo = [this](const QString& pdf) {
        FileQuestion::setModalHandler([pdf](QDialog* dialog) { recordtest::acceptWithPdfPrinter(dialog, pdf); });
        QTest::mouseClick(report()->findChild<QPushButton*>(QStringLiteral("btnPrint")), Qt::LeftButton);
        return recordtest::pdfText(pdf);
    };
    const QString first = printTo(m_dir.filePath(QStringLiteral("printer-1.pdf")));
    const QString saved = recordtest::pdfText(save(QStringLiteral("between")));
    const QString second = printTo(m_dir.filePath(QStringLiteral("printer-2.pdf")));
    for (const QString& text : {first, saved, second}) {
        QVERIFY(text.contains(QStringLiteral("Vehicle Diagnostic Report")));
        QVERIFY(text.contains(QStringLiteral("printed")));
        QVERIFY(text.contains(QStringLiteral("pos2")));
    }
    QCOMPARE(m_viewer.opened.size(), 1);

    // A cancelled dialog prints nothing.
    const QString cancelled = m_dir.filePath(QStringLiteral("printer-3.pdf"));
    FileQuestion::setModalHandler([](QDialog* dialog) { dialog->done(QDialog::Rejected); });
    QTest::mouseClick(report()->findChild<QPushButton*>(QStringLiteral("btnPrint")), Qt::LeftButton);
    QVERIFY(!QFileInfo::exists(cancelled));
}

void TestPrintPage::unwritablePdfIsReported()
{
    fillForm(QStringLiteral("nowhere"));
    print(QMessageBox::No);
    FileQuestion::queueSaveFileName(QStringLiteral("/proc/self/report"));
    QTest::mouseClick(report()->findChild<QPushButton*>(QStringLiteral("btnSave")), Qt::LeftButton);
    const QList<MessageBoxSeam::Shown> shown = MessageBoxSeam::takeShown();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.at(0).text.contains(QLatin1String("/proc/self/report.pdf")), qPrintable(shown.at(0).text));
    QCOMPARE(m_viewer.opened.size(), 0);
    // A cancelled save question does nothing.
    FileQuestion::queueSaveFileName(QString());
    QTest::mouseClick(report()->findChild<QPushButton*>(QStringLiteral("btnSave")), Qt::LeftButton);
    QCOMPARE(MessageBoxSeam::takeShown().size(), 0);
    QCOMPARE(m_viewer.opened.size(), 0);
}

void TestPrintPage::failedPrintAndSaveAreReported_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("fromPage");
    QTest::addColumn<QString>("reason");
    QTest::newRow("print past the last sheet") << "btnPrint" << 5 << "No sheet lies in the chosen page range";
    QTest::newRow("print to a pipe") << "btnPrint" << 0 << "It is not a regular file";
    QTest::newRow("save over a pipe") << "btnSave" << 0 << "It is not a regular file";
}

// The window says why a print or a save wrote nothing, and opens nothing.
void TestPrintPage::failedPrintAndSaveAreReported()
{
    QFETCH(QString, button);
    QFETCH(int, fromPage);
    QFETCH(QString, reason);
    fillForm(QStringLiteral("not written"));
    print(QMessageBox::No);
    static int run = 0;
    const QString pdf = m_dir.filePath(QStringLiteral("failed-%1.pdf").arg(++run));
    if (fromPage == 0)
        QCOMPARE(::mkfifo(QFile::encodeName(pdf).constData(), 0600), 0);
    if (button == QLatin1String("btnSave"))
        FileQuestion::queueSaveFileName(pdf);
    FileQuestion::setModalHandler([pdf, fromPage](QDialog* dialog) {
        if (auto* printDialog = qobject_cast<QPrintDialog*>(dialog); printDialog && fromPage > 0)
            printDialog->printer()->setFromTo(fromPage, fromPage);
        recordtest::acceptWithPdfPrinter(dialog, pdf);
    });
    QTest::mouseClick(report()->findChild<QPushButton*>(button), Qt::LeftButton);
    const QList<MessageBoxSeam::Shown> shown = MessageBoxSeam::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).text, QStringLiteral("The PDF file %1 was not written: %2").arg(pdf, reason));
    QCOMPARE(m_viewer.opened.size(), 0);
    QFileInfo left(pdf);
    QCOMPARE(left.exists() && !left.isFile(), fromPage == 0);
    QCOMPARE(QDir(m_dir.path())
                 .entryList(QStringList{QStringLiteral(".report-*")}, QDir::Files | QDir::Hidden | QDir::System),
             QStringList());
    QFile::remove(pdf);
}

void TestPrintPage::viewerThatDoesNotStartIsReported()
{
    fillForm(QStringLiteral("no viewer"));
    print(QMessageBox::No);
    // Without a handler the platform is asked, and the offscreen one starts no viewer.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    const QString pdf = m_dir.filePath(QStringLiteral("no-viewer.pdf"));
    FileQuestion::queueSaveFileName(pdf);
    QTest::mouseClick(report()->findChild<QPushButton*>(QStringLiteral("btnSave")), Qt::LeftButton);
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_viewer, "open");
    QVERIFY(QFileInfo(pdf).size() > 0);
    const QList<MessageBoxSeam::Shown> shown = MessageBoxSeam::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).text, QStringLiteral("The PDF file %1 was saved, but no viewer could be started").arg(pdf));

    // A viewer that starts is not reported.
    QCOMPARE(save(QStringLiteral("viewer.pdf")), m_dir.filePath(QStringLiteral("viewer.pdf")));
    QCOMPARE(MessageBoxSeam::takeShown().size(), 0);
}

void TestPrintPage::viewerThatFailsLaterIsReported_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("reported");
    QTest::newRow("no application for PDF files") << 3 << true;
    QTest::newRow("viewer started") << 0 << false;
    // The launcher then asks the platform, and the offscreen one starts no viewer.
    QTest::newRow("no xdg-open") << -1 << true;
}

void TestPrintPage::viewerThatFailsLaterIsReported()
{
    QFETCH(int, exitCode);
    QFETCH(bool, reported);
    fillForm(QStringLiteral("late viewer"));
    print(QMessageBox::No);
    FakeXdgOpen xdgOpen(exitCode);
    QVERIFY(xdgOpen.isValid());
    RepViewer::install();
    QSignalSpy ended(RepViewer::instance(), &RepViewer::finished);
    const QString pdf = m_dir.filePath(QStringLiteral("late-viewer.pdf"));
    FileQuestion::queueSaveFileName(pdf);
    QTest::mouseClick(report()->findChild<QPushButton*>(QStringLiteral("btnSave")), Qt::LeftButton);
    QVERIFY(QFileInfo(pdf).size() > 0);
    if (exitCode >= 0) {
        // The save has returned while the launcher still runs: the window is free and nothing is said yet.
        QCOMPARE(ended.count(), 0);
        QCOMPARE(MessageBoxSeam::takeShown().size(), 0);
        xdgOpen.release();
        QVERIFY(ended.wait(30000));
    }
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_viewer, "open");
    QCOMPARE(ended.count(), 1);
    const QList<MessageBoxSeam::Shown> shown = MessageBoxSeam::takeShown();
    QCOMPARE(shown.size(), reported ? 1 : 0);
    if (reported)
        QCOMPARE(shown.at(0).text,
                 QStringLiteral("The PDF file %1 was saved, but no viewer could be started").arg(pdf));
    QCOMPARE(m_viewer.opened.size(), 0);
}

void TestPrintPage::reportPageFollowsTheLanguage()
{
    closeWindow();
    openWindow(sampleFolder(QStringLiteral("sample-report")), simplifiedChinese);
    fillForm(QStringLiteral("张三"));
    fillTyres(4);
    print(QMessageBox::No);
    auto* back = report()->findChild<QPushButton*>(QStringLiteral("btnBack"));
    QCOMPARE(back->text(), QStringLiteral("返回"));
    savePicture(QStringLiteral("records-report-page.png"));

    const QString chinese = previewTexts(report()).join(QLatin1Char('\n'));
    QVERIFY2(chinese.contains(QStringLiteral("车辆诊断报告")), qPrintable(chinese));

    // English chosen in the settings dialog, opened from the tool bar while the report page is shown.
    QVERIFY(chooseLanguageInSettings(m_window.get(), english));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(find<QStackedWidget>("stackedWidget")->currentWidget(), report());
    QCOMPARE(back->text(), QStringLiteral("Back"));
    QCOMPARE(report()->findChild<QPushButton*>(QStringLiteral("btnSave"))->text(), QStringLiteral("Save"));
    // The preview reads as the same record shown afresh in the new language.
    const QString switched = previewTexts(report()).join(QLatin1Char('\n'));
    savePicture(QStringLiteral("records-report-page-switched.png"));
    QTest::mouseClick(back, Qt::LeftButton);
    print(QMessageBox::No);
    QCOMPARE(switched, previewTexts(report()).join(QLatin1Char('\n')));
    QVERIFY(switched.contains(QStringLiteral("Vehicle Diagnostic Report")));
    QVERIFY(!switched.contains(QStringLiteral("车辆诊断报告")));
    QVERIFY(switched.contains(QStringLiteral("张三")));
}

QString TestPrintPage::sampleFolder(const QString& name)
{
    return m_dir.programFolder(name, {QStringLiteral("lang"), QStringLiteral("tpms.bin")});
}

void TestPrintPage::savePicture(const QString& file)
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTest::qWait(300);
    const QPixmap picture = QGuiApplication::platformName() == QLatin1String("xcb")
                                ? m_window->screen()->grabWindow(m_window->winId())
                                : m_window->grab();
    QVERIFY(picture.save(QStringLiteral(CORVANE_TEST_BINARY_DIR "/../") + file));
}

QTEST_MAIN(TestPrintPage)
#include "tst_printpage.moc"
