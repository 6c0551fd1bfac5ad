#include "AppGlobals.h"
#include "FileQuestion.h"
#include "LookupTestSupport.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "RecordStore.h"
#include "RecordTestSupport.h"
#include "Report.h"
#include "Translation.h"

#include <QPrinter>
#include <QtSql>
#include <QtTest>
#include <QtWidgets>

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
    void debugOutputHoldsNoCustomerData();
    void printPagePicture();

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
    QSqlDatabase reader();

    static constexpr int simplifiedChinese = 0;
    static constexpr int english = 2;

    // Made once the test library has its own message handler, so that both see every message.
    std::unique_ptr<lookuptest::WarningGuard> m_guard;
    QTemporaryDir m_dir;
    QString m_folder;
    std::unique_ptr<MainWindow> m_window;
};

namespace {

const QByteArray severalMakes = "area,platform,model,year,dev,printingnumber,partnumber,Frequency,Type,Manufacturer\n"
                                "中国,长城,哈弗H6,2020,T1,P1,N1,433MHz,A,M\n"
                                "中国,长城,哈弗H6,2021,T1,P1,N1,433MHz,A,M\n"
                                "中国,长城,坦克300,2022,T1,P2,N2,433MHz,A,M\n"
                                "中国,比亚迪,汉,2021,T1,P3,N3,433MHz,S,M\n";
const QByteArray oneMake = "area,platform,model,year,dev,printingnumber,partnumber,Frequency,Type,Manufacturer\n"
                           "中国,岚图,FREE,2023,T1,P1,N1,433MHz,A,M\n";

bool copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& file : QDir(from).entryInfoList(QDir::Files)) {
        if (!QFile::copy(file.absoluteFilePath(), to + QLatin1Char('/') + file.fileName()))
            return false;
    }
    return true;
}

QStringList items(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

QString makeFolder(const QTemporaryDir& dir, const QString& name, const QByteArray& csv)
{
    const QString folder = dir.filePath(name);
    if (!copyFolder(QStringLiteral(CORVANE_DIST_DIR "/lang"), folder + QStringLiteral("/lang")))
        return QString();
    if (!lookuptest::makeDatabase(folder + QStringLiteral("/tpms.bin"), csv).isEmpty())
        return QString();
    return folder;
}

} // namespace

void TestPrintPage::initTestCase()
{
    m_guard = std::make_unique<lookuptest::WarningGuard>();
    QVERIFY(m_dir.isValid());
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    MessageBoxSeam::setCollecting(true);
    qputenv("CORVANE_TOOL_PORT", QFile::encodeName(m_dir.filePath(QStringLiteral("no-tool"))));
}

void TestPrintPage::init()
{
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

// Types into every field as a user does.
void TestPrintPage::fillForm(const QString& name)
{
    auto type = [](QWidget* field, const QString& text) {
        if (auto* combo = qobject_cast<QComboBox*>(field))
            field = combo->lineEdit();
        static_cast<QLineEdit*>(field)->clear();
        QTest::keyClicks(field, text);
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
    QTest::keyClicks(makes->lineEdit(), QStringLiteral("长"));
    QCOMPARE(items(find<QComboBox>("cbinfoCarType")), QStringList());
}

void TestPrintPage::recordList()
{
    for (const char* name : {"first", "second"}) {
        fillForm(QLatin1String(name));
        print(QMessageBox::Yes);
    }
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
    const QRect cell = list->visualItemRect(list->item(1, 4));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    auto* report = m_window->findChild<Report*>();
    QCOMPARE(find<QStackedWidget>("stackedWidget")->currentWidget(), report);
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

void TestPrintPage::debugOutputHoldsNoCustomerData()
{
    static QStringList seen;
    seen.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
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
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0, 0)).center());
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));

    QVERIFY(!seen.isEmpty());
    for (const QString& marker : {"MarkerName", "MarkerTyre", "13800000000", "a@example.com", "北京", "常客",
                                  "LGWEF4A59LH000001", "京A12345", "换胎", "12000"}) {
        for (const QString& line : seen)
            QVERIFY2(!line.contains(marker), qPrintable(line));
    }
}

void TestPrintPage::printPagePicture()
{
    closeWindow();
    const QString folder = m_dir.filePath(QStringLiteral("sample"));
    QVERIFY(copyFolder(QStringLiteral(CORVANE_DIST_DIR "/lang"), folder + QStringLiteral("/lang")));
    QVERIFY(QFile::copy(QStringLiteral(CORVANE_DIST_DIR "/tpms.bin"), folder + QStringLiteral("/tpms.bin")));
    openWindow(folder, simplifiedChinese);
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
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTest::qWait(200);
    const QPixmap picture = QGuiApplication::platformName() == QLatin1String("xcb")
                                ? m_window->screen()->grabWindow(m_window->winId())
                                : m_window->grab();
    QVERIFY(picture.save(QStringLiteral(CORVANE_TEST_BINARY_DIR "/../records-print-page.png")));
}

QTEST_MAIN(TestPrintPage)
#include "tst_printpage.moc"
