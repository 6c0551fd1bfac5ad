/*
 * Unit tests for the look-up helpers, called on bare Qt widgets with no main window. Each
 * data-driven slot pairs a _data table of inputs with a check of what one helper leaves behind.
 * useLanguage swaps the single QTranslator member in and out. cleanup undoes every global change a
 * row can make (translator, default locale, database connections), so no row inherits another's
 * state. After each row, cleanup also requires WarningGuard::take() to return an empty list.
 * results builds its SQLite file once in the temporary folder and reuses it for later rows.
 */
#include "LookupLists.h"
#include "LookupTestSupport.h"
#include "SQLiteCipherDriver.h"

#include <QComboBox>
#include <QTableWidget>
#include <QTranslator>
#include <QtSql>
#include <QtTest>

// The order of the look-up lists, their refill and the result table, on bare widgets.
class TestLookupLists : public QObject
{
    Q_OBJECT

private slots:
    // results writes its database into m_dir, so a QVERIFY failure here in initTestCase stops the
    // whole run before any row tries to use the folder.
    void initTestCase();
    void cleanup();
    void chineseMarker_data();
    void chineseMarker();
    void sortValues_data();
    void sortValues();
    void fillCombo_data();
    void fillCombo();
    void results_data();
    void results();
    void suggestions();

private:
    void useLanguage(const QString& language);

    lookuptest::WarningGuard m_guard;
    QTranslator m_translator;
    QTemporaryDir m_dir;
};

void TestLookupLists::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Runs after every row of every slot, so each row starts with no translator and the C locale. The
// named connections are removed so results can add "results" again on its next row.
void TestLookupLists::cleanup()
{
    QCoreApplication::removeTranslator(&m_translator);
    QLocale::setDefault(QLocale::c());
    for (const QString& name : QSqlDatabase::connectionNames())
        QSqlDatabase::removeDatabase(name);
    QCOMPARE(lookuptest::WarningGuard::take(), QStringList());
}

// Installs the program's built translation ("cn", "tc", "en"), or none for an empty name.
void TestLookupLists::useLanguage(const QString& language)
{
    // Removing first means a row that asks for no language really runs untranslated, even if a
    // previous call installed a translation.
    QCoreApplication::removeTranslator(&m_translator);
    if (language.isEmpty())
        return;
    // A QVERIFY failure here returns only from this helper, so the caller goes on to its own check
    // after a failed load.
    QVERIFY(m_translator.load(QStringLiteral(CORVANE_DIST_DIR "/lang/%1.qm").arg(language)));
    QCoreApplication::installTranslator(&m_translator);
}

// The expected flag follows the installed translation: "cn" and "tc" count as Chinese, while
// English and no translator do not.
void TestLookupLists::chineseMarker_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("chinese");
    QTest::newRow("none") << QString() << false;
    QTest::newRow("Simplified Chinese") << "cn" << true;
    QTest::newRow("Traditional Chinese") << "tc" << true;
    QTest::newRow("English") << "en" << false;
}

void TestLookupLists::chineseMarker()
{
    QFETCH(QString, language);
    QFETCH(bool, chinese);
    useLanguage(language);
    QCOMPARE(isChineseUi(), chinese);
}

void TestLookupLists::sortValues_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("byPinyin");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("expected");
    // Plain code-unit order, with no case folding: '2' (0x32) < 'A' (0x41) < 'B' (0x42) < 'a'
    // (0x61).
    QTest::newRow("English: code units") << "en" << false << QStringList{"a", "B", "A", "2"}
                                         << QStringList{"2", "A", "B", "a"};
    // With English the flag changes nothing. The ASCII entry sorts first, then 奥 (U+5965) before 长
    // (U+957F), by code unit.
    QTest::newRow("English ignores the pinyin flag")
        << "en" << true << QStringList{"长城", "奥迪", "BMW"} << QStringList{"BMW", "奥迪", "长城"};
    // The collation reads 长 as zhǎng, the pinyin initials by its place in GB2312 as C.
    QTest::newRow("Chinese collation") << "cn" << false << QStringList{"逸动", "哈弗H6", "长安", "阿尔法"}
                                       << QStringList{"阿尔法", "哈弗H6", "逸动", "长安"};
    // Initials first, then the next characters break ties: in the two B entries, 马 (M) beats 亚
    // (Y); in the two C entries, 安 (A) beats 城 (C).
    QTest::newRow("Chinese, pinyin initials")
        << "cn" << true << QStringList{"长城", "鑫源", "比亚迪", "讴歌", "宝马", "岚图", "奥迪", "长安"}
        << QStringList{"奥迪", "宝马", "比亚迪", "长安", "长城", "岚图", "讴歌", "鑫源"};
    // 五菱 and 蔚来 both give "#W#L": the text decides, so the list is the same on every run.
    QTest::newRow("Chinese, equal initials by their text")
        << "cn" << true << QStringList{"蔚来", "五菱", "小鹏"} << QStringList{"五菱", "蔚来", "小鹏"};
}

void TestLookupLists::sortValues()
{
    QFETCH(QString, language);
    QFETCH(bool, byPinyin);
    QFETCH(QStringList, values);
    QFETCH(QStringList, expected);
    // The default locale is Chinese for every row, English rows included. So the English rows show
    // that the translation, not the locale, selects code-unit order.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    useLanguage(language);
    sortLookupValues(values, byPinyin);
    QCOMPARE(values, expected);
}

// Each shape runs twice, with clearText false and true, and both expect the same outcome.
// handlerRuns lists the text of every currentIndexChanged(QString) emission in order; an empty
// string is the emission for index -1.
void TestLookupLists::fillCombo_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("clearText");
    QTest::addColumn<bool>("hadCurrent");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("editText");
    QTest::addColumn<QStringList>("handlerRuns");
    for (const bool clearText : {false, true}) {
        const char* clear = clearText ? "clear-text" : "keep-text";
        // With an entry current, emptying the list fires one run with empty text. The field ends
        // empty, unlike the next row, where the typed text stays.
        QTest::addRow("none, %s, had a current entry", clear)
            << 0 << clearText << true << -1 << QString() << QStringList{QString()};
        // Emptied with signals live, like the single value: the text typed into the field stays.
        QTest::addRow("none, %s, nothing current", clear) << 0 << clearText << false << -1 << "typed" << QStringList{};
        // One value becomes current by itself. The run for emptying the list comes before the run
        // for "v1", so handlers see the clear before the pick.
        QTest::addRow("one, %s, had a current entry", clear)
            << 1 << clearText << true << 0 << "v1" << QStringList{QString(), "v1"};
        // Nothing was current, so emptying emits nothing and only the pick of "v1" fires.
        QTest::addRow("one, %s, nothing current", clear) << 1 << clearText << false << 0 << "v1" << QStringList{"v1"};
        // Two or more values leave nothing current and emit no run at all, not even for dropping
        // the old current entry. The field ends empty.
        QTest::addRow("two, %s, had a current entry", clear)
            << 2 << clearText << true << -1 << QString() << QStringList{};
        QTest::addRow("two, %s, nothing current", clear) << 2 << clearText << false << -1 << QString() << QStringList{};
    }
}

void TestLookupLists::fillCombo()
{
    QFETCH(int, count);
    QFETCH(bool, clearText);
    QFETCH(bool, hadCurrent);
    QFETCH(int, index);
    QFETCH(QString, editText);
    QFETCH(QStringList, handlerRuns);
    QComboBox combo;
    // Editable, with two old items and typed text, so the checks can tell whether the helper
    // replaced the items and whether it touched the field.
    combo.setEditable(true);
    combo.addItems({QStringLiteral("old1"), QStringLiteral("old2")});
    combo.setCurrentIndex(hadCurrent ? 1 : -1);
    combo.setEditText(QStringLiteral("typed"));
    // The look-up slots listen to the text overload.
    QSignalSpy runs(&combo, SIGNAL(currentIndexChanged(QString)));
    QStringList values;
    for (int i = 1; i <= count; ++i)
        values << QStringLiteral("v%1").arg(i);

    fillLookupCombo(&combo, values, clearText);

    // Only the new values remain; old1 and old2 are gone in every row.
    QCOMPARE(combo.count(), count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(combo.itemText(i), values.at(i));
    QCOMPARE(combo.currentIndex(), index);
    QCOMPARE(combo.currentText(), editText);
    QStringList texts;
    // Each spy entry holds the signal's arguments; argument 0 is the item text.
    for (const QList<QVariant>& run : qAsConst(runs))
        texts << run.at(0).toString();
    QCOMPARE(texts, handlerRuns);
}

// Each expected entry is one table row as cells joined by '|'. The table starts at 5×8 with a
// stale cell, so an empty list means the helper set the row count to zero. In the last row, abs of
// the smallest 64-bit integer raises SQLite's integer-overflow error, which only rows after the
// first reach.
void TestLookupLists::results_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("fails");
    // select * returns ten columns but eight are shown, in this order: brand, model, year,
    // frequency, type, maker, part, printing. Area and dev are left out, and the NULL printing
    // number becomes an empty last cell.
    QTest::newRow("two rows, in the statement's order, NULL as empty")
        << "select * from data order by model desc"
        << QStringList{"Ford|Mustang|2019|315MHz|S|Maker|PN-2|", "Ford|F-150|2018|315MHz|A|Maker|PN-1|PR-1"} << false;
    QTest::newRow("no row") << "select * from data where 0" << QStringList{} << false;
    // The table "nothing" does not exist, so the statement fails before any row and the query
    // carries an error.
    QTest::newRow("a failing statement empties the table") << "select * from nothing" << QStringList{} << true;
    // The second row's step fails: the first row alone is not the result.
    QTest::newRow("a statement failing after a row empties the table")
        << "select * from data where abs(case when rowid > 1 then -9223372036854775808 else 1 end) > 0 order by rowid"
        << QStringList{} << true;
}

void TestLookupLists::results()
{
    QFETCH(QString, sql);
    QFETCH(QStringList, rows);
    QFETCH(bool, fails);
    const QString path = m_dir.filePath(QStringLiteral("results.db"));
    // Made once and only read afterwards, so later rows reuse the same file.
    if (!QFile::exists(path)) {
        // Column names in another case than the result columns: the look-up by name ignores case.
        QVERIFY(lookuptest::sqlite3(
                    path, QStringLiteral("create table data(AREA, PLATFORM, MODEL, YEAR, DEV, PRINTINGNUMBER, "
                                         "PARTNUMBER, FREQUENCY, TYPE, MANUFACTURER);"
                                         "insert into data values('美国','Ford','F-150','2018','T1','PR-1',"
                                         "'PN-1','315MHz','A','Maker'),('美国','Ford','Mustang','2019','T1',"
                                         "NULL,'PN-2','315MHz','S','Maker');"))
                    .isEmpty());
    }
    // A fresh connection under the same name for each row; cleanup removes it after each row.
    QSqlDatabase db = QSqlDatabase::addDatabase(new SQLiteCipherDriver, QStringLiteral("results"));
    db.setDatabaseName(path);
    QVERIFY(db.open());
    // The check calls item(r, c)->text() on every cell, so the helper must put an item in each
    // cell, NULL values included, and must also shrink the table from 5×8.
    QTableWidget table(5, 8);
    table.setItem(0, 0, new QTableWidgetItem(QStringLiteral("stale")));
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Only prepared. showLookupResults runs it, and the query's lastError is read afterwards.
    query.prepare(sql);
    showLookupResults(&table, query);
    // The error, not the table alone, tells the failing rows apart from the "no row" case, since
    // all of them leave the table empty.
    QCOMPARE(query.lastError().isValid(), fails);
    QStringList shown;
    for (int r = 0; r < table.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table.columnCount(); ++c)
            cells << table.item(r, c)->text();
        shown << cells.join(QLatin1Char('|'));
    }
    QCOMPARE(shown, rows);
}

// showNumberSuggestions must replace the items, leave nothing current, keep the typed text in the
// field and open the popup. It must do all this without emitting index or edit-text signals.
void TestLookupLists::suggestions()
{
    QComboBox combo;
    combo.setEditable(true);
    combo.addItem(QStringLiteral("older"));
    // Shown, so that opening the popup can make its view visible.
    combo.show();
    QSignalSpy index(&combo, SIGNAL(currentIndexChanged(int)));
    QSignalSpy edit(&combo, &QComboBox::editTextChanged);
    showNumberSuggestions(&combo, {QStringLiteral("PN-12"), QStringLiteral("PN-123")}, QStringLiteral("PN-1"));
    QCOMPARE(combo.count(), 2);
    QCOMPARE(combo.currentIndex(), -1);
    QCOMPARE(combo.currentText(), QStringLiteral("PN-1"));
    QVERIFY(combo.view()->isVisible());
    QCOMPARE(index.count(), 0);
    QCOMPARE(edit.count(), 0);
    // Closed by hand so the second call starts with the popup shut.
    combo.hidePopup();

    // Nothing matched: the list is asked to open, which Qt does not do for an empty list; the text stays.
    showNumberSuggestions(&combo, {}, QStringLiteral("zzz"));
    QCOMPARE(combo.count(), 0);
    QCOMPARE(combo.currentText(), QStringLiteral("zzz"));
    QCOMPARE(index.count(), 0);
}

QTEST_MAIN(TestLookupLists)
#include "tst_lookuplists.moc"
