/*
 * Drives the real main window's two look-up tabs through their widgets, finding each widget by
 * object name. initTestCase writes the same generated rows twice: into tpms.bin, which the window
 * opens, and, with --plain, into plain.db. It then makes that folder current and sets a Chinese
 * default locale. init opens a fresh English window before every test. cleanup closes it and fails
 * the test if any message box was collected or WarningGuard holds anything. Tests act through
 * choose, enterNumber and changeLanguage, then compare combo items and table rows with the same
 * query run by the sqlite3 command on plain.db, both sorted.
 */
#include "AppGlobals.h"
#include "LookupTestSupport.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "SQLiteCipherDriver.h"
#include "SettingDlg.h"
#include "Translation.h"
#include "VehicleDatabase.h"
#include "WindowTestSupport.h"

#include <QPointer>
#include <QtSql>
#include <QtTest>
#include <QtWidgets>

// The two look-up tabs of the real main window, driven as a user drives them, over a small generated database in
// a temporary program folder; the lists and results are checked against the sqlite3 command on a plain copy.
class TestLookupTabs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void singleChainAtStart();
    void vehicleListsMatchTheTable();
    void chineseOffersChinaInPinyinOrder();
    void languageChangeRebuildsTheLists();
    void suggestions_data();
    void suggestions();
    void universalNumberOffersEveryBrand();
    void newNumberDropsTheOldFilter();
    void numberInEitherColumn();
    void quotesAreJustText();
    void unusableFile_data();
    void unusableFile();
    void damagedPage();
    void vehicleTabPicture();

private:
    // Looked up by object name across the whole window, so names from both tabs share one space. A
    // wrong name returns null.
    QComboBox* combo(const char* name) const { return m_pages->findChild<QComboBox*>(QLatin1String(name)); }
    QTableWidget* table(const char* name) const { return m_pages->findChild<QTableWidget*>(QLatin1String(name)); }
    void openWindow(int language);
    void closeWindow();
    void changeLanguage(int language);
    void enterNumber(const QString& number);
    void choose(const char* comboName, const QString& text);
    QStringList plain(const QString& sql) const;

    lookuptest::WarningGuard m_guard;
    // The program folder: the window reads "./tpms.bin" and "./lang/*.qm" from its working folder.
    WindowTestFolder m_dir{{QStringLiteral("lang")}};
    // closeWindow resets this before removing the connections, so the window and its handles are
    // gone when the connections are removed.
    std::unique_ptr<MainWindow> m_pages;
};

namespace {

// Header plus rows for makeDatabase; each row is one sensor on one vehicle year. The rows include
// two identical rows, a brand and model repeated in lower case, and X-77 as a printing number on
// one row and a part number on another. They also include a number written as SQL quotes, eight
// Chinese-named brands for pinyin order, and the universal sensor rows.
QByteArray lookupCsv()
{
    QByteArray csv = "area,platform,model,year,dev,printingnumber,partnumber,Frequency,Type,Manufacturer\n"
                     // 日本 is the first area but 中国 in the table's order, and one chain down to its sensors.
                     "日本,Toyota,Prius,2016,T1,PR-J1,42607-47020,315MHz,A,Maker J\n"
                     "日本,Toyota,Prius,2016,T1,PR-J2,42607-47030,315MHz,S,Maker J\n"
                     "美国,Ford,F-150,2018,T1,PA-100,FL3T-1A180-AB,315MHz,A,Maker A\n"
                     "美国,Chevrolet,Malibu,2017,T1,PA-100,13598771,315MHz,A,Maker A\n"
                     "美国,Ford,Explorer,2019,T2,PB-200,GB5T-1A180-AA,315MHz,O,Maker B\n"
                     "美国,Jeep,Wrangler,2019,T1,PB-200,68239720AC,315MHz,O,Maker B\n"
                     "美国,Dodge,Durango,2018,T1,PR-D1,X-77,315MHz,S,Maker C\n"
                     "美国,Ram,1500,2018,T1,X-77,68105083AF,315MHz,S,Maker C\n"
                     "美国,Tesla,Model 3,2020,T1,\"x' or '1'='1\",1490701-01-A,315MHz,C,Maker D\n"
                     "欧洲,BMW,X5,2015,T1,PR-E1,36106856209,433MHz,A,Maker E\n"
                     "欧洲,BMW,X5,2016,T1,PR-E1,36106856209,433MHz,A,Maker E\n"
                     "欧洲,BMW,X5,2016,T2,PR-E2,36106881890,433MHz,O,Maker E\n"
                     "欧洲,BMW,X5,2016,T2,PR-E3,36106881891,433MHz,O,Maker F\n"
                     "欧洲,BMW,X3,2018,T1,PR-E4,36106887147,433MHz,S,Maker E\n"
                     "欧洲,BMW,X3,2018,T1,PR-E4,36106887147,433MHz,S,Maker E\n"
                     "欧洲,Audi,A4,2016,T1,PR-E5,8K0907275,433MHz,A,Maker F\n"
                     "欧洲,bmw,x5,2016,T1,PR-E6,36106856210,433MHz,A,Maker F\n";
    // Each of the eight brands gets one row under 中国 with the same model, so that area offers
    // exactly eight brands.
    for (const char* brand : {"长城", "比亚迪", "奥迪", "宝马", "长安", "岚图", "讴歌", "鑫源"})
        csv += QByteArray("中国,") + brand + ",M1,2020,T1,PR-C1,PN-C1,433MHz,A,Maker G\n";
    // A universal sensor on 63 vehicles of seven brands, listed brand by brand.
    for (const char* brand : {"Buick", "Cadillac", "Chevrolet", "Ford", "GMC", "Jeep", "Lincoln"}) {
        // 7 brands × 3 models × 3 years = 63 rows sharing UNI-1. Any one brand gives 3 × 3 = 9
        // rows, the count universalNumberOffersEveryBrand expects.
        for (const char* model : {"U1", "U2", "U3"}) {
            for (const char* year : {"2019", "2020", "2021"})
                csv += QByteArray("美国,") + brand + "," + model + "," + year + ",T1,UNI-1,PX-U1,315MHz,C,Maker U\n";
        }
    }
    return csv;
}

QStringList items(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Rows as "brand|model|year|frequency|type|maker|part|printing", sorted.
QStringList rows(const QTableWidget* table)
{
    QStringList shown;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << table->item(r, c)->text();
        shown << cells.join(QLatin1Char('|'));
    }
    // Sorted, so comparing with plain(), which is also sorted, ignores the order the window shows.
    shown.sort();
    return shown;
}

// The eight shown columns in table order, used as the select list of the plain query. The sqlite3
// command's default '|' separator then matches the join in rows().
QString resultColumns()
{
    return QStringLiteral("platform, model, year, Frequency, Type, Manufacturer, partnumber, printingnumber");
}

// Language indices passed to loadTranslator and SettingDlg::SetLanguage.
constexpr int simplifiedChinese = 0;
constexpr int english = 2;

} // namespace

void TestLookupTabs::initTestCase()
{
    QVERIFY2(m_dir.isValid(), qPrintable(m_dir.errorString()));
    // An empty string from makeDatabase means the file was written.
    QCOMPARE(lookuptest::makeDatabase(m_dir.filePath(QStringLiteral("tpms.bin")), lookupCsv()), QString());
    QCOMPARE(
        lookuptest::makeDatabase(m_dir.filePath(QStringLiteral("plain.db")), lookupCsv(), {QStringLiteral("--plain")}),
        QString());
    // The window reads tpms.bin and lang relative to the current folder.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    // From here MessageBoxSeam collects the boxes. cleanup requires none to remain unless the test
    // took them itself.
    MessageBoxSeam::setCollecting(true);
}

void TestLookupTabs::init()
{
    // Every test starts from a fresh English window; tests that need Chinese open another one, and
    // openWindow closes this one first.
    openWindow(english);
}

void TestLookupTabs::cleanup()
{
    closeWindow();
    // "writer" is the connection the file-making tests add. Removing it here also covers a test
    // that returned early on a failed check.
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    // Tests that moved into their own folders are put back in the main one.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    QCOMPARE(MessageBoxSeam::takeShown().size(), 0);
    QCOMPARE(lookuptest::WarningGuard::take(), QStringList());
}

// Builds the window as start-up does, with the translation of `language` installed first.
void TestLookupTabs::openWindow(int language)
{
    // The old window and its connections go first, so the new MainWindow opens its own.
    closeWindow();
    // Loaded before construction, so the window builds its lists in that language.
    loadTranslator(&appTranslator, language);
    m_pages = std::make_unique<MainWindow>();
}

void TestLookupTabs::closeWindow()
{
    m_pages.reset();
    // The window's default connection and its "printdb" connection, removed only after the window
    // is destroyed.
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    QSqlDatabase::removeDatabase(QStringLiteral("printdb"));
}

// Picks a language in the settings dialog, as a user does.
void TestLookupTabs::changeLanguage(int language)
{
    // The dialog opens beside the window and the click returns at once.
    QTest::mouseClick(m_pages->findChild<QToolButton*>(QStringLiteral("btnSetting")), Qt::LeftButton);
    // The QPointer goes null when the dialog is deleted. QTRY_VERIFY below waits for that, so the
    // test requires the dialog to delete itself after reject.
    const QPointer<SettingDlg> dialog(qobject_cast<SettingDlg*>(QApplication::activeModalWidget()));
    QVERIFY(dialog);
    // Emitted directly, so the window rebuilds its lists while the dialog is still open.
    emit dialog->SetLanguage(language);
    dialog->reject();
    QTRY_VERIFY(!dialog);
}

// Types a number and presses Enter, as a user does; the suggestions that open are closed again.
void TestLookupTabs::enterNumber(const QString& number)
{
    QComboBox* field = combo("cbNumber");
    // Cleared first, so text from an earlier call does not join the new number.
    field->lineEdit()->clear();
    QTest::keyClicks(field->lineEdit(), number);
    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    field->hidePopup();
}

// Picks by text as a user would: setCurrentIndex emits the change signals the window reacts to. A
// text not in the list fails with the combo's name.
void TestLookupTabs::choose(const char* comboName, const QString& text)
{
    QComboBox* list = combo(comboName);
    const int index = list->findText(text);
    QVERIFY2(index >= 0, qPrintable(text + QStringLiteral(" is not in ") + QLatin1String(comboName)));
    list->setCurrentIndex(index);
}

// Runs sql on plain.db through the sqlite3 command and sorts the output lines, matching rows().
QStringList TestLookupTabs::plain(const QString& sql) const
{
    QStringList lines = lookuptest::sqlite3(m_dir.filePath(QStringLiteral("plain.db")), sql + QStringLiteral(";\n"));
    lines.sort();
    return lines;
}

// At start-up, Japan is the current area and its single chain runs by itself down to T1, filling
// the table with its two rows.
void TestLookupTabs::singleChainAtStart()
{
    // The item data holds the stored area name, while the shown text is the translated one.
    QCOMPARE(combo("cbArea_2")->currentData().toString(), QStringLiteral("日本"));
    QCOMPARE(combo("cbArea_2")->currentText(), QStringLiteral("Japan"));
    QCOMPARE(combo("cbDev_2")->currentText(), QStringLiteral("T1"));
    QCOMPARE(rows(table("tableWidget_2")),
             plain(QStringLiteral("select %1 from data where area = '日本'").arg(resultColumns())));
    QCOMPARE(table("tableWidget_2")->rowCount(), 2);
}

void TestLookupTabs::vehicleListsMatchTheTable()
{
    // Under English 中国 is not offered; the other three areas appear translated.
    QCOMPARE(items(combo("cbArea")), (QStringList{"Japan", "Europe", "USA"}));
    choose("cbArea_2", QStringLiteral("Europe"));
    // Two or more values: nothing chosen, the levels below keep what they showed.
    QCOMPARE(combo("cbPlatform_2")->currentIndex(), -1);
    // Still the two Japan rows from start-up: picking an area with several brands does not clear
    // the table.
    QCOMPARE(rows(table("tableWidget_2")).size(), 2);
    QStringList expected = plain(QStringLiteral("select distinct platform from data where area = '欧洲'"));
    expected.sort();
    QCOMPARE(items(combo("cbPlatform_2")), expected);
    // Names that differ only in case stay separate entries, with upper case first by code unit.
    QCOMPARE(items(combo("cbPlatform_2")), (QStringList{"Audi", "BMW", "bmw"}));

    choose("cbPlatform_2", QStringLiteral("BMW"));
    // A brand with several models leaves the year list empty until a model is picked.
    QCOMPARE(items(combo("cbYear")), QStringList());
    QCOMPARE(items(combo("cbModel_2")),
             plain(QStringLiteral("select distinct model from data where area = '欧洲' and platform = 'BMW'")));
    choose("cbModel_2", QStringLiteral("X5"));
    // Two distinct years, though the three 2016 rows would give three entries without
    // de-duplication.
    QCOMPARE(items(combo("cbYear")), (QStringList{"2015", "2016"}));
    choose("cbYear", QStringLiteral("2016"));
    // Two devices under 2016, so neither is chosen and the field is empty.
    QCOMPARE(items(combo("cbDev_2")), (QStringList{"T1", "T2"}));
    QCOMPARE(combo("cbDev_2")->currentText(), QString());
    choose("cbDev_2", QStringLiteral("T2"));
    QCOMPARE(rows(table("tableWidget_2")),
             plain(QStringLiteral("select %1 from data where area = '欧洲' and platform = 'BMW' and model = 'X5' and "
                                  "year = '2016' and dev = 'T2'")
                       .arg(resultColumns())));

    // A model with one year goes down to its sensors; the duplicate row is offered once.
    choose("cbModel_2", QStringLiteral("X3"));
    QCOMPARE(items(combo("cbYear")), QStringList{"2018"});
    QCOMPARE(items(combo("cbDev_2")), QStringList{"T1"});
    // The two identical rows both appear in the table, although the device list offers T1 once.
    QCOMPARE(table("tableWidget_2")->rowCount(), 2);
}

// Under Chinese only 中国 is offered on either tab. With one area its brands are listed at once, in
// pinyin-initial order.
void TestLookupTabs::chineseOffersChinaInPinyinOrder()
{
    openWindow(simplifiedChinese);
    QCOMPARE(items(combo("cbArea")), QStringList{"中国"});
    QCOMPARE(items(combo("cbArea_2")), QStringList{"中国"});
    QCOMPARE(items(combo("cbPlatform_2")),
             (QStringList{"奥迪", "宝马", "比亚迪", "长安", "长城", "岚图", "讴歌", "鑫源"}));
}

void TestLookupTabs::languageChangeRebuildsTheLists()
{
    // Starts from init's English window, where the Japan chain filled the table with two rows.
    changeLanguage(simplifiedChinese);
    QCOMPARE(items(combo("cbArea_2")), QStringList{"中国"});
    QCOMPARE(items(combo("cbPlatform_2")).size(), 8);
    QCOMPARE(items(combo("cbYear")), QStringList());
    // Eight brands: nothing chosen, so the table keeps the rows it had.
    QCOMPARE(table("tableWidget_2")->rowCount(), 2);

    // Emptied by hand, so the check below can tell whether switching back refilled it.
    table("tableWidget_2")->setRowCount(0);
    changeLanguage(english);
    QCOMPARE(items(combo("cbArea_2")), (QStringList{"Japan", "Europe", "USA"}));
    // Back in English, Japan's single chain runs again and refills its two rows.
    QCOMPARE(table("tableWidget_2")->rowCount(), 2);
}

// where is the condition the plain query applies to both number columns. SQLite's LIKE ignores
// ASCII case, and % and _ keep their wildcard meaning, so "pa-1" matches "PA-100".
void TestLookupTabs::suggestions_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("where");
    QTest::newRow("part of a number, any case") << "pa-1"
                                                << "like '%pa-1%'";
    QTest::newRow("a wildcard typed") << "%"
                                      << "like '%'";
    QTest::newRow("an underscore is a wildcard too") << "PR_D"
                                                     << "like '%PR_D%'";
    // An exact comparison with a value absent from the data, so the expected list is empty.
    QTest::newRow("nothing matches") << "nothing"
                                     << "= 'nothing'";
}

void TestLookupTabs::suggestions()
{
    QFETCH(QString, typed);
    QFETCH(QString, where);
    // Suggestions come only from the chosen area, 美国 in the plain query.
    choose("cbArea", QStringLiteral("USA"));
    enterNumber(typed);
    QComboBox* field = combo("cbNumber");
    // union drops numbers found in both columns, and plain() sorts the result, so the list is
    // compared as a sorted set.
    QStringList numbers = plain(QStringLiteral("select printingnumber from data where area = '美国' and "
                                               "printingnumber %1 union select partnumber from data where area = "
                                               "'美国' and partnumber %1")
                                    .arg(where));
    QCOMPARE(items(field), numbers);
    // The typed text stays and nothing is picked, so Enter does not replace what was typed.
    QCOMPARE(field->currentIndex(), -1);
    QCOMPARE(field->currentText(), typed);
}

void TestLookupTabs::universalNumberOffersEveryBrand()
{
    choose("cbArea", QStringLiteral("USA"));
    enterNumber(QStringLiteral("UNI-1"));
    // UNI-1 has one device type, so it is chosen by itself.
    QCOMPARE(combo("cbDev")->currentText(), QStringLiteral("T1"));
    QCOMPARE(items(combo("cbPlatform")),
             (QStringList{"Buick", "Cadillac", "Chevrolet", "Ford", "GMC", "Jeep", "Lincoln"}));
    choose("cbPlatform", QStringLiteral("Lincoln"));
    QCOMPARE(items(combo("cbModel")), (QStringList{"U1", "U2", "U3"}));
    // The brand is chosen but the model is left open, so the button searches by number and brand
    // only: 3 models × 3 years = 9 rows.
    QTest::mouseClick(m_pages->findChild<QPushButton*>(QStringLiteral("btnCheckNumber")), Qt::LeftButton);
    QCOMPARE(rows(table("tableWidget")),
             plain(QStringLiteral("select %1 from data where printingnumber = 'UNI-1' and platform = 'Lincoln'")
                       .arg(resultColumns())));
    QCOMPARE(table("tableWidget")->rowCount(), 9);
}

void TestLookupTabs::newNumberDropsTheOldFilter()
{
    choose("cbArea", QStringLiteral("USA"));
    enterNumber(QStringLiteral("PA-100"));
    // PA-100 fits two brands under 美国, so they are offered without a pick.
    QCOMPARE(items(combo("cbPlatform")), (QStringList{"Chevrolet", "Ford"}));
    choose("cbPlatform", QStringLiteral("Ford"));
    QCOMPARE(rows(table("tableWidget")).size(), 1);

    // Number B has two device types: nothing is chosen, and nothing of number A narrows its search.
    enterNumber(QStringLiteral("PB-200"));
    QCOMPARE(items(combo("cbDev")), (QStringList{"T1", "T2"}));
    QCOMPARE(items(combo("cbPlatform")), QStringList());
    QCOMPARE(items(combo("cbModel")), QStringList());
    // The rows found for the first number are emptied.
    QCOMPARE(table("tableWidget")->rowCount(), 0);
    // The button then searches the second number alone, with no brand carried over.
    QTest::mouseClick(m_pages->findChild<QPushButton*>(QStringLiteral("btnCheckNumber")), Qt::LeftButton);
    QCOMPARE(rows(table("tableWidget")),
             plain(QStringLiteral("select %1 from data where printingnumber = 'PB-200'").arg(resultColumns())));
}

void TestLookupTabs::numberInEitherColumn()
{
    choose("cbArea", QStringLiteral("USA"));
    enterNumber(QStringLiteral("X-77"));
    // X-77 is a printing number on one row and a part number on another; the search finds both
    // rows.
    QTest::mouseClick(m_pages->findChild<QPushButton*>(QStringLiteral("btnCheckNumber")), Qt::LeftButton);
    QCOMPARE(
        rows(table("tableWidget")),
        plain(QStringLiteral("select %1 from data where 'X-77' in (printingnumber, partnumber)").arg(resultColumns())));
    QCOMPARE(table("tableWidget")->rowCount(), 2);
}

void TestLookupTabs::quotesAreJustText()
{
    choose("cbArea", QStringLiteral("USA"));
    const QString number = QStringLiteral("x' or '1'='1");
    enterNumber(number);
    // One device, one brand, one model: the search ran by itself.
    QCOMPARE(table("tableWidget")->rowCount(), 1);
    QCOMPARE(table("tableWidget")->item(0, 0)->text(), QStringLiteral("Tesla"));
    // Column 7 is the printing number, shown as stored with its quotes. The search matched the
    // text literally and found one row, not every row of 美国.
    QCOMPARE(table("tableWidget")->item(0, 7)->text(), number);
}

// file chooses what lies at tpms.bin: nothing, a fixture from the shared folder, a zero-byte file,
// or a database made with the program's key but without a table named data. reason is text the one
// message box must contain.
void TestLookupTabs::unusableFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << ""
                             << "文件不存在";
    QTest::newRow("keyed otherwise") << "chacha20-legacy.db"
                                     << "密码打不开此文件";
    QTest::newRow("empty") << "empty"
                           << "文件中没有数据表 data";
    QTest::newRow("no table data") << "no data"
                                   << "文件中没有数据表 data";
}

void TestLookupTabs::unusableFile()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    closeWindow();
    // One folder per data row, named by its tag, so rows never share a file.
    const QString folder = m_dir.filePath(QStringLiteral("unusable-") + QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/tpms.bin");
    if (file == QLatin1String("chacha20-legacy.db")) {
        if (QStringLiteral(CORVANE_SHARED_DIR).isEmpty())
            QSKIP("The shared fixtures are absent");
        QVERIFY(QFile::copy(QStringLiteral(CORVANE_SHARED_DIR "/fixtures/cipher/") + file, path));
    } else if (file == QLatin1String("empty")) {
        QFile empty(path);
        QVERIFY(empty.open(QIODevice::WriteOnly));
    } else if (file == QLatin1String("no data")) {
        // Made with the program's own key, so the only thing wrong with this file is the missing
        // data table.
        QSqlDatabase writer = QSqlDatabase::addDatabase(new SQLiteCipherDriver, QStringLiteral("writer"));
        writer.setDatabaseName(path);
        writer.setPassword(vehicleDatabaseKey());
        QVERIFY(writer.open());
        QVERIFY(QSqlQuery(writer).exec(QStringLiteral("create table vehicles(area)")));
        writer.close();
    }
    // Names and bytes recorded before the window opens, to show afterwards that opening neither
    // added tpms.bin* side files nor changed the file.
    const QStringList before = QDir(folder).entryList({QStringLiteral("tpms.bin*")}, QDir::Files | QDir::Hidden);
    const QByteArray bytes = lookuptest::readFile(path);

    QVERIFY(QDir::setCurrent(folder));
    openWindow(simplifiedChinese);
    const QList<MessageBoxSeam::Shown> shown = MessageBoxSeam::takeShown();
    // Exactly one box at start-up, naming the file by its absolute path.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).title, QStringLiteral("提示"));
    QVERIFY2(shown.at(0).text.contains(QFileInfo(path).absoluteFilePath()) && shown.at(0).text.contains(reason),
             qPrintable(shown.at(0).text));

    // The pages stay empty, and using them says nothing more.
    QCOMPARE(combo("cbArea")->count(), 0);
    QCOMPARE(combo("cbArea_2")->count(), 0);
    // Using the pages after the box must show nothing more; the empty takeShown after closing
    // checks that.
    enterNumber(QStringLiteral("PA"));
    QTest::mouseClick(m_pages->findChild<QPushButton*>(QStringLiteral("btnCheckNumber")), Qt::LeftButton);
    QTest::mouseClick(m_pages->findChild<QPushButton*>(QStringLiteral("btnCheck_2")), Qt::LeftButton);
    QCOMPARE(combo("cbNumber")->count(), 1);
    QCOMPARE(table("tableWidget")->rowCount(), 0);
    // Closed before the file checks, so the file is compared after the window has let go of it.
    closeWindow();
    QVERIFY(QDir::setCurrent(m_dir.path()));
    QCOMPARE(MessageBoxSeam::takeShown().size(), 0);
    QCOMPARE(QDir(folder).entryList({QStringLiteral("tpms.bin*")}, QDir::Files | QDir::Hidden), before);
    QCOMPARE(lookuptest::readFile(path), bytes);
}

// One page of the sample file damaged in the middle of what the area list reads: the statement hands out some
// areas before it fails, and the lists must not offer those as all of them.
void TestLookupTabs::damagedPage()
{
    closeWindow();
    const QString folder =
        m_dir.programFolder(QStringLiteral("damaged"), {QStringLiteral("lang"), QStringLiteral("tpms.bin")});
    QVERIFY2(!folder.isEmpty(), qPrintable(m_dir.errorString()));
    const QString path = folder + QStringLiteral("/tpms.bin");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(new SQLiteCipherDriver, QStringLiteral("writer"));
        QVERIFY(openVehicleDatabase(db, path, vehicleDatabaseKey()).ok());
        // The page to damage lies in the middle of what the area query reads.
        const int page = lookuptest::middleLeafPage(db, QLatin1String(LookupSql::Areas));
        QVERIFY(page > 1);
        QVERIFY(lookuptest::damagePage(path, page, lookuptest::pageSize(db)));
        db.close();
        // Reopened, so the check reads the damaged file rather than pages already in memory.
        QVERIFY(openVehicleDatabase(db, path, vehicleDatabaseKey()).ok());
        QSqlQuery query(db);
        QVERIFY(query.exec(QLatin1String(LookupSql::Areas)));
        int areas = 0;
        while (query.next())
            ++areas;
        // At least two areas come back before the error, so the damage is hit partway through the
        // scan.
        QVERIFY2(areas >= 2 && query.lastError().isValid(), qPrintable(query.lastError().text()));
    }

    QVERIFY(QDir::setCurrent(folder));
    openWindow(english);
    // Both area lists stay empty: the areas read before the error are not offered.
    QCOMPARE(items(combo("cbArea")), QStringList());
    QCOMPARE(items(combo("cbArea_2")), QStringList());
    const QList<MessageBoxSeam::Shown> shown = MessageBoxSeam::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).text, vehicleDatabaseDamageText(path));
    QVERIFY2(shown.at(0).text.contains(QFileInfo(path).absoluteFilePath()), qPrintable(shown.at(0).text));

    // Said once: the lists are read again after a language change and fail again, without a second box.
    changeLanguage(simplifiedChinese);
    QCOMPARE(items(combo("cbArea_2")), QStringList());
    QCOMPARE(MessageBoxSeam::takeShown().size(), 0);
    closeWindow();
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

// The vehicle tab in Chinese over the build's sample file, as a picture: build/tests/lookup-vehicle-tab.png.
// Under Xvfb (QT_QPA_PLATFORM=xcb) it is a screenshot of the shown window, elsewhere the window's own rendering.
void TestLookupTabs::vehicleTabPicture()
{
    closeWindow();
    const QString folder =
        m_dir.programFolder(QStringLiteral("sample"), {QStringLiteral("lang"), QStringLiteral("tpms.bin")});
    QVERIFY2(!folder.isEmpty(), qPrintable(m_dir.errorString()));
    QVERIFY(QDir::setCurrent(folder));
    openWindow(simplifiedChinese);
    m_pages->findChild<QToolButton*>(QStringLiteral("btnCheck"))->click();
    m_pages->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
    // The sample file's brands start in pinyin-initial order, as in the unit tests.
    QCOMPARE(items(combo("cbPlatform_2")).mid(0, 5), (QStringList{"奥迪", "宝马", "比亚迪", "长安", "长城"}));
    choose("cbPlatform_2", QStringLiteral("长城"));
    choose("cbModel_2", QStringLiteral("哈弗H6"));
    choose("cbYear", QStringLiteral("2020"));
    choose("cbDev_2", QStringLiteral("T1"));
    QCOMPARE(table("tableWidget_2")->rowCount(), 2);
    m_pages->show();
    // Waits for the window to be exposed and then 200 ms more, so the picture shows a painted
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(m_pages.get()));
    QTest::qWait(200);
    // grabWindow copies from the screen by window id; grab renders the widget tree itself without
    // a screen.
    const QPixmap picture = QGuiApplication::platformName() == QLatin1String("xcb")
                                ? m_pages->screen()->grabWindow(m_pages->winId())
                                : m_pages->grab();
    QVERIFY(picture.save(QStringLiteral(CORVANE_TEST_BINARY_DIR "/../lookup-vehicle-tab.png")));
}

QTEST_MAIN(TestLookupTabs)
#include "tst_lookuptabs.moc"
