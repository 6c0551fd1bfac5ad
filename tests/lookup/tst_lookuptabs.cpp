#include "LookupHarness.h"
#include "LookupTestSupport.h"

#include <QTranslator>
#include <QtSql>
#include <QtTest>

// The two look-up tabs driven as a user drives them, over a small generated database; the lists and results are
// checked against the sqlite3 command on a plain copy.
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

private:
    QComboBox* combo(const char* name) const { return m_pages->findChild<QComboBox*>(QLatin1String(name)); }
    QTableWidget* table(const char* name) const { return m_pages->findChild<QTableWidget*>(QLatin1String(name)); }
    void useLanguage(const QString& language);
    void enterNumber(const QString& number);
    void choose(const char* comboName, const QString& text);
    QStringList plain(const QString& sql) const;

    lookuptest::WarningGuard m_guard;
    QTemporaryDir m_dir;
    QString m_previousFolder;
    QTranslator m_translator;
    std::unique_ptr<LookupHarness> m_pages;
};

namespace {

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
    for (const char* brand : {"长城", "比亚迪", "奥迪", "宝马", "长安", "岚图", "讴歌", "鑫源"})
        csv += QByteArray("中国,") + brand + ",M1,2020,T1,PR-C1,PN-C1,433MHz,A,Maker G\n";
    // A universal sensor on 63 vehicles of seven brands, listed brand by brand.
    for (const char* brand : {"Buick", "Cadillac", "Chevrolet", "Ford", "GMC", "Jeep", "Lincoln"}) {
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
    shown.sort();
    return shown;
}

QString resultColumns()
{
    return QStringLiteral("platform, model, year, Frequency, Type, Manufacturer, partnumber, printingnumber");
}

} // namespace

void TestLookupTabs::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_previousFolder = QDir::currentPath();
    QCOMPARE(lookuptest::makeDatabase(m_dir.filePath(QStringLiteral("tpms.bin")), lookupCsv()), QString());
    QCOMPARE(
        lookuptest::makeDatabase(m_dir.filePath(QStringLiteral("plain.db")), lookupCsv(), {QStringLiteral("--plain")}),
        QString());
    QVERIFY(QDir::setCurrent(m_dir.path()));
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
}

void TestLookupTabs::init()
{
    useLanguage(QStringLiteral("en"));
    m_pages = std::make_unique<LookupHarness>();
    QVERIFY(m_pages->openResult.ok());
}

void TestLookupTabs::cleanup()
{
    m_pages.reset();
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    QCoreApplication::removeTranslator(&m_translator);
    QCOMPARE(lookuptest::WarningGuard::take(), QStringList());
}

void TestLookupTabs::useLanguage(const QString& language)
{
    QCoreApplication::removeTranslator(&m_translator);
    QVERIFY(m_translator.load(QStringLiteral(CORVANE_DIST_DIR "/lang/%1.qm").arg(language)));
    QCoreApplication::installTranslator(&m_translator);
}

// Types a number and presses Enter, as a user does; the suggestions that open are closed again.
void TestLookupTabs::enterNumber(const QString& number)
{
    QComboBox* field = combo("cbNumber");
    field->lineEdit()->clear();
    QTest::keyClicks(field->lineEdit(), number);
    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    field->hidePopup();
}

void TestLookupTabs::choose(const char* comboName, const QString& text)
{
    QComboBox* list = combo(comboName);
    const int index = list->findText(text);
    QVERIFY2(index >= 0, qPrintable(text + QStringLiteral(" is not in ") + QLatin1String(comboName)));
    list->setCurrentIndex(index);
}

QStringList TestLookupTabs::plain(const QString& sql) const
{
    QStringList lines = lookuptest::sqlite3(m_dir.filePath(QStringLiteral("plain.db")), sql + QStringLiteral(";\n"));
    lines.sort();
    return lines;
}

void TestLookupTabs::singleChainAtStart()
{
    QCOMPARE(combo("cbArea_2")->currentData().toString(), QStringLiteral("日本"));
    QCOMPARE(combo("cbArea_2")->currentText(), QStringLiteral("Japan"));
    QCOMPARE(combo("cbDev_2")->currentText(), QStringLiteral("T1"));
    QCOMPARE(rows(table("tableWidget_2")),
             plain(QStringLiteral("select %1 from data where area = '日本'").arg(resultColumns())));
    QCOMPARE(table("tableWidget_2")->rowCount(), 2);
}

void TestLookupTabs::vehicleListsMatchTheTable()
{
    QCOMPARE(items(combo("cbArea")), (QStringList{"Japan", "Europe", "USA"}));
    choose("cbArea_2", QStringLiteral("Europe"));
    // Two or more values: nothing chosen, the levels below keep what they showed.
    QCOMPARE(combo("cbPlatform_2")->currentIndex(), -1);
    QCOMPARE(rows(table("tableWidget_2")).size(), 2);
    QStringList expected = plain(QStringLiteral("select distinct platform from data where area = '欧洲'"));
    expected.sort();
    QCOMPARE(items(combo("cbPlatform_2")), expected);
    QCOMPARE(items(combo("cbPlatform_2")), (QStringList{"Audi", "BMW", "bmw"}));

    choose("cbPlatform_2", QStringLiteral("BMW"));
    QCOMPARE(items(combo("cbYear")), QStringList());
    QCOMPARE(items(combo("cbModel_2")),
             plain(QStringLiteral("select distinct model from data where area = '欧洲' and platform = 'BMW'")));
    choose("cbModel_2", QStringLiteral("X5"));
    QCOMPARE(items(combo("cbYear")), (QStringList{"2015", "2016"}));
    choose("cbYear", QStringLiteral("2016"));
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
    QCOMPARE(table("tableWidget_2")->rowCount(), 2);
}

void TestLookupTabs::chineseOffersChinaInPinyinOrder()
{
    m_pages.reset();
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    useLanguage(QStringLiteral("cn"));
    m_pages = std::make_unique<LookupHarness>();
    QCOMPARE(items(combo("cbArea")), QStringList{"中国"});
    QCOMPARE(items(combo("cbArea_2")), QStringList{"中国"});
    QCOMPARE(items(combo("cbPlatform_2")),
             (QStringList{"奥迪", "宝马", "比亚迪", "长安", "长城", "岚图", "讴歌", "鑫源"}));
}

void TestLookupTabs::languageChangeRebuildsTheLists()
{
    useLanguage(QStringLiteral("cn"));
    m_pages->loadAreas();
    QCOMPARE(items(combo("cbArea_2")), QStringList{"中国"});
    QCOMPARE(items(combo("cbYear")), QStringList());
    QCOMPARE(table("tableWidget_2")->rowCount(), 2);

    useLanguage(QStringLiteral("en"));
    table("tableWidget_2")->setRowCount(0);
    m_pages->loadAreas();
    QCOMPARE(items(combo("cbArea_2")), (QStringList{"Japan", "Europe", "USA"}));
    QCOMPARE(table("tableWidget_2")->rowCount(), 2);
}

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
    QTest::newRow("nothing matches") << "nothing"
                                     << "= 'nothing'";
}

void TestLookupTabs::suggestions()
{
    QFETCH(QString, typed);
    QFETCH(QString, where);
    choose("cbArea", QStringLiteral("USA"));
    enterNumber(typed);
    QComboBox* field = combo("cbNumber");
    QStringList numbers = plain(QStringLiteral("select printingnumber from data where area = '美国' and "
                                               "printingnumber %1 union select partnumber from data where area = "
                                               "'美国' and partnumber %1")
                                    .arg(where));
    QCOMPARE(items(field), numbers);
    QCOMPARE(field->currentIndex(), -1);
    QCOMPARE(field->currentText(), typed);
}

void TestLookupTabs::universalNumberOffersEveryBrand()
{
    choose("cbArea", QStringLiteral("USA"));
    enterNumber(QStringLiteral("UNI-1"));
    QCOMPARE(combo("cbDev")->currentText(), QStringLiteral("T1"));
    QCOMPARE(items(combo("cbPlatform")),
             (QStringList{"Buick", "Cadillac", "Chevrolet", "Ford", "GMC", "Jeep", "Lincoln"}));
    choose("cbPlatform", QStringLiteral("Lincoln"));
    QCOMPARE(items(combo("cbModel")), (QStringList{"U1", "U2", "U3"}));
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
    QCOMPARE(items(combo("cbPlatform")), (QStringList{"Chevrolet", "Ford"}));
    choose("cbPlatform", QStringLiteral("Ford"));
    QCOMPARE(rows(table("tableWidget")).size(), 1);

    // Number B has two device types: nothing is chosen, and nothing of number A narrows its search.
    enterNumber(QStringLiteral("PB-200"));
    QCOMPARE(items(combo("cbDev")), (QStringList{"T1", "T2"}));
    QCOMPARE(items(combo("cbPlatform")), QStringList());
    QCOMPARE(items(combo("cbModel")), QStringList());
    QCOMPARE(table("tableWidget")->rowCount(), 0);
    QTest::mouseClick(m_pages->findChild<QPushButton*>(QStringLiteral("btnCheckNumber")), Qt::LeftButton);
    QCOMPARE(rows(table("tableWidget")),
             plain(QStringLiteral("select %1 from data where printingnumber = 'PB-200'").arg(resultColumns())));
}

void TestLookupTabs::numberInEitherColumn()
{
    choose("cbArea", QStringLiteral("USA"));
    enterNumber(QStringLiteral("X-77"));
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
    QCOMPARE(table("tableWidget")->item(0, 7)->text(), number);
}

QTEST_MAIN(TestLookupTabs)
#include "tst_lookuptabs.moc"
