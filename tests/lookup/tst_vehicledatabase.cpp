/*
 * Tests that the vehicle database opens read-only through SQLiteCipherDriver with
 * vehicleDatabaseKey, which problem and text each bad file gets, how the generator program checks
 * and writes CSV, and the sample tpms.bin of the dist folder. Each test builds its input in m_dir
 * and names files and connections from the running m_serial, so nothing collides within the run.
 * Files are copied and made owner-writable first, so tests can cut or damage them and the sources
 * stay untouched. After every test row, cleanup drops all connections and fails the row if
 * WarningGuard collected any warning.
 */
#include "LookupTestSupport.h"
#include "SQLiteCipherDriver.h"
#include "VehicleDatabase.h"

#include <QtSql>
#include <QtTest>

// Opening the vehicle database read-only, its key, the generator program and the sample file of the build.
class TestVehicleDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void keyText();
    void opens_data();
    void opens();
    void refusals_data();
    void refusals();
    void damagedLists_data();
    void damagedLists();
    void generatorRejects_data();
    void generatorRejects();
    void generatorWritesCsv();
    void generatorMadeUpRows();
    void sampleFile();

private:
    // Each call registers a new driver under a new name such as "c3", so connections of one test
    // never replace each other; the name shares m_serial with file names, so numbers skip.
    QSqlDatabase connection();
    QString copyFixture(const QString& name);
    QString copySample();

    // Held for the whole run; cleanup requires WarningGuard::take() to hold no messages after each
    // row.
    lookuptest::WarningGuard m_guard;
    // Holds every file of the run; initTestCase fails at once when it could not be made.
    QTemporaryDir m_dir;
    // Incremented before each use, by file names and connection names alike, so each is unique
    // within the run.
    int m_serial = 0;
};

namespace {

// The ten columns the generator accepts, in order; rows are appended to it, or a name in it is
// changed, to build good and rejected CSV.
const QByteArray header = "area,platform,model,year,dev,printingnumber,partnumber,Frequency,Type,Manufacturer\n";

} // namespace

void TestVehicleDatabase::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestVehicleDatabase::cleanup()
{
    // Done here because the test's QSqlDatabase handles have gone out of scope by now, so no
    // connection is removed while still in use.
    for (const QString& name : QSqlDatabase::connectionNames())
        QSqlDatabase::removeDatabase(name);
    // A warning raised during a row fails that row.
    QCOMPARE(lookuptest::WarningGuard::take(), QStringList());
}

QSqlDatabase TestVehicleDatabase::connection()
{
    // The connection owns the driver it is given.
    return QSqlDatabase::addDatabase(new SQLiteCipherDriver, QStringLiteral("c%1").arg(++m_serial));
}

QString TestVehicleDatabase::copyFixture(const QString& name)
{
    // For example the fourth name drawn, with "chacha20-default.db", gives
    // "4-chacha20-default.db".
    const QString target = m_dir.filePath(QStringLiteral("%1-%2").arg(++m_serial).arg(name));
    // An empty path tells the caller the copy failed; a later copy from it or a read of it then
    // fails.
    if (!QFile::copy(QStringLiteral(CORVANE_SHARED_DIR "/fixtures/cipher/") + name, target))
        return QString();
    // Makes the copy owner-writable even when the source is not, which the cut and damage steps
    // need.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

QString TestVehicleDatabase::copySample()
{
    const QString target = m_dir.filePath(QStringLiteral("%1-tpms.bin").arg(++m_serial));
    // The same file sampleFile checks in place; refusals and damagedLists alter only this copy.
    if (!QFile::copy(QStringLiteral(CORVANE_DIST_DIR "/tpms.bin"), target))
        return QString();
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

void TestVehicleDatabase::keyText()
{
    // The bytes A7 3B 02 0C read as UTF-8; the driver hands the codec EF BF BD 3B.
    const QString key = vehicleDatabaseKey();
    QCOMPARE(key, QString::fromUtf8("\xA7\x3B\x02\x0C"));
    // left(key.size()) keeps as many leading UTF-8 bytes as the key has UTF-16 units, so only the
    // start of the encoded key is compared.
    QCOMPARE(key.toUtf8().left(key.size()), QByteArray::fromHex("efbfbd3b"));
}

void TestVehicleDatabase::opens_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("key");
    QTest::newRow("the maker's default file") << "chacha20-default.db" << vehicleDatabaseKey();
    // With no key given, an unencrypted file must open as well.
    QTest::newRow("a plain file with no key") << "plain" << QString();
}

void TestVehicleDatabase::opens()
{
    QFETCH(QString, file);
    QFETCH(QString, key);
    QString path;
    // The plain row builds its file with the generator from the header and one row whose area is
    // 中国, the row the query below looks up; an empty result from makeDatabase means success.
    if (file == QLatin1String("plain")) {
        path = m_dir.filePath(QStringLiteral("plain.bin"));
        QCOMPARE(lookuptest::makeDatabase(path, header + "中国,奥迪,A4,2016,T1,PN-001,4F0907275B,433MHz,A,Maker\n",
                                          {QStringLiteral("--plain")}),
                 QString());
    } else {
        // An empty shared folder means the fixtures are not set up, so the row is skipped rather
        // than failed.
        if (QStringLiteral(CORVANE_SHARED_DIR).isEmpty())
            QSKIP("The shared fixtures are absent");
        path = copyFixture(file);
    }
    // Taken before opening so the last step can prove that opening, querying and closing wrote
    // nothing.
    const QByteArray before = lookuptest::readFile(path);
    QSqlDatabase db = connection();
    const VehicleDbOpenResult result = openVehicleDatabase(db, path, key);
    QVERIFY2(result.ok(), qPrintable(vehicleDatabaseProblemText(result, path)));
    QVERIFY(db.isOpen());
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("select platform from data where area = '中国'")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("奥迪"));
    // Read-only: the connection cannot write, and the file stays as it was.
    QVERIFY(!query.exec(QStringLiteral("delete from data")));
    QVERIFY(query.exec(QStringLiteral("PRAGMA cache_size")));
    QVERIFY(query.next());
    // A negative cache_size is a size in KiB, so -256 or below means the opener set a cache of at
    // least 256 KiB.
    QVERIFY(query.value(0).toInt() <= -256);
    // Releases the statement before close, so no query is active when the connection shuts.
    query.finish();
    db.close();
    // Byte for byte as before the open.
    QCOMPARE(lookuptest::readFile(path), before);
}

void TestVehicleDatabase::refusals_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("reason");
    // An empty name matches no branch in refusals, so nothing is created and the path does not
    // exist.
    QTest::newRow("missing") << "" << int(VehicleDbProblem::Missing) << "文件不存在";
    QTest::newRow("keyed otherwise") << "chacha20-legacy.db" << int(VehicleDbProblem::KeyRefused)
                                     << "密码打不开此文件 (file is not a database)";
    QTest::newRow("not encrypted") << "plain" << int(VehicleDbProblem::KeyRefused)
                                   << "密码打不开此文件 (file is not a database)";
    // A zero-length file opens, but has no table, so the data table is reported missing.
    QTest::newRow("empty") << "empty" << int(VehicleDbProblem::NoDataTable) << "文件中没有数据表 data";
    QTest::newRow("no table data") << "other table" << int(VehicleDbProblem::NoDataTable) << "文件中没有数据表 data";
    QTest::newRow("unreadable") << "unreadable" << int(VehicleDbProblem::Unreadable) << "文件无法读取";
    // The sample file cut to a length (negative: cut by so many bytes) or with a page damaged: the key is blamed
    // only when the first page does not open.
    const int damaged = int(VehicleDbProblem::Damaged);
    QTest::newRow("the last page cut in half") << "sample cut -2048" << damaged << "文件已损坏";
    QTest::newRow("one byte short") << "sample cut -1" << damaged << "文件已损坏";
    // 163840 is 40 whole pages of 4096 bytes, so every page read is complete and SQLite reports
    // the image as malformed.
    QTest::newRow("cut to whole pages") << "sample cut 163840" << damaged
                                        << "文件已损坏 (database disk image is malformed)";
    // 163940 is 40 pages plus 100 bytes, so the file ends partway through the 41st page.
    QTest::newRow("cut inside a page") << "sample cut 163940" << damaged << "文件已损坏";
    // 3000 bytes is less than one 4096-byte page, so the first page cannot be read and the key is
    // blamed.
    QTest::newRow("cut inside the first page")
        << "sample cut 3000" << int(VehicleDbProblem::KeyRefused) << "密码打不开此文件";
    QTest::newRow("the first page damaged")
        << "sample damage 1" << int(VehicleDbProblem::KeyRefused) << "密码打不开此文件 (file is not a database)";
}

void TestVehicleDatabase::refusals()
{
    QFETCH(QString, file);
    QFETCH(int, problem);
    QFETCH(QString, reason);
    // Every row uses this one name, so the text check below can look for this path.
    const QString path = m_dir.filePath(QStringLiteral("%1-tpms.bin").arg(++m_serial));
    if (file == QLatin1String("chacha20-legacy.db")) {
        if (QStringLiteral(CORVANE_SHARED_DIR).isEmpty())
            QSKIP("The shared fixtures are absent");
        // A failed fixture copy yields an empty source, so this copy fails and the row fails with
        // it.
        QVERIFY(QFile::copy(copyFixture(file), path));
    } else if (file == QLatin1String("plain")) {
        QCOMPARE(lookuptest::makeDatabase(path, header, {QStringLiteral("--plain")}), QString());
    } else if (file == QLatin1String("empty") || file == QLatin1String("unreadable")) {
        // Opening for writing leaves a zero-length file; the unreadable row then keeps only the
        // owner's write bit.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (file == QLatin1String("unreadable"))
            f.setPermissions(QFileDevice::WriteOwner);
    } else if (file.startsWith(QLatin1String("sample "))) {
        QVERIFY(QFile::copy(copySample(), path));
        QFile sample(path);
        // The sample must be whole 4096-byte pages and longer than 100 pages, so the cut offsets
        // of the data rows fall inside it.
        QVERIFY(sample.size() % 4096 == 0 && sample.size() > 100 * 4096);
        // The third word is the number, the second the action: "sample cut -2048" gives n = -2048
        // and a cut.
        const qint64 n = file.section(QLatin1Char(' '), 2).toLongLong();
        if (file.section(QLatin1Char(' '), 1, 1) == QLatin1String("cut"))
            QVERIFY(sample.resize(n < 0 ? sample.size() + n : n));
        else
            QVERIFY(lookuptest::damagePage(path, int(n), 4096));
    } else if (file == QLatin1String("other table")) {
        // Made with the right key but holding only a vehicles table, so the key works and the data
        // table is what is missing.
        QSqlDatabase writer = connection();
        writer.setDatabaseName(path);
        writer.setPassword(vehicleDatabaseKey());
        QVERIFY(writer.open());
        QVERIFY(QSqlQuery(writer).exec(QStringLiteral("create table vehicles(area)")));
        writer.close();
    }
    // A user who reads every file cannot test this row.
    if (file == QLatin1String("unreadable") && QFileInfo(path).isReadable())
        QSKIP("Running as a user who reads every file");
    // Existence and bytes are taken before the open so the checks below can show the failed open
    // created or changed nothing.
    const bool existed = QFile::exists(path);
    const QByteArray before = lookuptest::readFile(path);

    QSqlDatabase db = connection();
    const VehicleDbOpenResult result = openVehicleDatabase(db, path, vehicleDatabaseKey());
    QCOMPARE(int(result.problem), problem);
    // A refused open must leave the connection closed.
    QVERIFY(!db.isOpen());
    const QString text = vehicleDatabaseProblemText(result, path);
    // The text must name the absolute path and carry the expected reason.
    QVERIFY2(text.contains(QFileInfo(path).absoluteFilePath()) && text.contains(reason), qPrintable(text));
    // The key never appears in the text shown to the user.
    QVERIFY(!text.contains(vehicleDatabaseKey()));
    // Nothing is created or changed.
    QCOMPARE(QFile::exists(path), existed);
    QCOMPARE(lookuptest::readFile(path), before);
    // No side file such as a "-journal", "-wal" or "-shm" may be left beside the database.
    QCOMPARE(QDir(m_dir.path()).entryList({QFileInfo(path).fileName() + QStringLiteral("-*")}, QDir::Files),
             QStringList());
}

// A page damaged in the middle of what a list reads: the list comes back empty with the failure, not cut short.
void TestVehicleDatabase::damagedLists_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("column");
    QTest::newRow("areas") << LookupSql::Areas << QStringList() << "area";
    // Europe's rows lie in the middle of the vehicle index.
    QTest::newRow("brands of an area") << LookupSql::Brands << QStringList{"欧洲"} << "platform";
    QTest::newRow("the print page's makes") << LookupSql::FormBrands << QStringList() << "platform";
}

void TestVehicleDatabase::damagedLists()
{
    QFETCH(QString, sql);
    QFETCH(QStringList, values);
    QFETCH(QString, column);
    const QString path = copySample();
    QVERIFY(!path.isEmpty());
    QSqlDatabase db = connection();
    QVERIFY(openVehicleDatabase(db, path, vehicleDatabaseKey()).ok());
    QSqlError error;
    // The undamaged read must give at least three values and no error, so an empty list later can
    // only come from the damage.
    const std::optional<QStringList> whole = collectLookupValues(db, sql, values, column, &error);
    QVERIFY(whole && whole->size() >= 3);
    QVERIFY(!error.isValid());
    // A page past the first, so the file still opens and the failure comes while the list is read.
    const int page = lookuptest::middleLeafPage(db, sql, values);
    QVERIFY(page > 1);
    // The page is damaged on disk, then the connection is closed and reopened, so no page it
    // already held hides the damage.
    QVERIFY(lookuptest::damagePage(path, page, lookuptest::pageSize(db)));
    db.close();

    QVERIFY(openVehicleDatabase(db, path, vehicleDatabaseKey()).ok());
    const std::optional<QStringList> damaged = collectLookupValues(db, sql, values, column, &error);
    QVERIFY(damaged);
    QCOMPARE(*damaged, QStringList());
    QVERIFY(error.isValid());
    // The error must come from the read itself: its database text names an I/O error.
    QVERIFY2(error.databaseText().contains(QLatin1String("I/O error")), qPrintable(error.text()));
}

void TestVehicleDatabase::generatorRejects_data()
{
    // expected follows "<output>.csv" in the error, as ":<line>: <message>".
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("expected");
    const QByteArray row = "中国,奥迪,A4,2016,T1,PN-001,4F0907275B,433MHz,A,Maker\n";
    QTest::newRow("empty file") << QByteArray() << ":1: no header";
    QTest::newRow("short header") << QByteArray("area,platform\n") << ":1: the header has 2 columns, expected 10";
    QTest::newRow("unknown column") << QByteArray(header).replace("dev", "device") << ":1: unknown column \"device\"";
    QTest::newRow("column twice") << QByteArray(header).replace("model", "platform")
                                  << ":1: column \"platform\" named twice";
    QTest::newRow("too few fields") << header + row + "中国,奥迪\n"
                                    << ":3: 2 fields, expected 10";
    QTest::newRow("empty line inside") << header + "\n" + row << ":2: 1 fields, expected 10";
    QTest::newRow("open quote") << header + row + "中国,\"奥迪,A4\n"
                                << ":3: a quoted field is not closed";
    QTest::newRow("text after a quote") << header + "中国,\"奥迪\"x,A4,2016,T1,a,b,c,d,e\n"
                                        << ":2: text after a closing quote";
    QTest::newRow("quote inside a field") << header + "中国,奥\"迪,A4,2016,T1,a,b,c,d,e\n"
                                          << ":2: a quote inside an unquoted field";
    QTest::newRow("not UTF-8") << header + row + "\xD6\xD0\xB9\xFA,a,b,c,d,e,f,g,h,i\n"
                               << ":3: column \"area\" is not valid UTF-8";
    // The line of a record that follows one spanning two lines.
    QTest::newRow("line count after a quoted line break") << header + "中国,\"奥\n迪\",A4,2016,T1,a,b,c,d,e\n中国\n"
                                                          << ":4: 1 fields, expected 10";
}

void TestVehicleDatabase::generatorRejects()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, expected);
    const QString output = m_dir.filePath(QStringLiteral("rejected-%1.bin").arg(++m_serial));
    // The CSV is checked before any database is written.
    const QString error = lookuptest::makeDatabase(output, csv);
    // The message names the CSV beside the output, then the line and reason.
    QVERIFY2(error.contains(output + QStringLiteral(".csv") + expected), qPrintable(error));
    QVERIFY(error.contains(QStringLiteral("(exit 1)")));
    // A rejected run leaves no output file and no hidden file starting with the output's name.
    QVERIFY(!QFile::exists(output));
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral(".rejected-*")}, QDir::Files | QDir::Hidden), QStringList());
}

void TestVehicleDatabase::generatorWritesCsv()
{
    const QString plain = m_dir.filePath(QStringLiteral("written.plain"));
    const QString encrypted = m_dir.filePath(QStringLiteral("written.bin"));
    // Columns in another order and case, a byte-order mark, CR LF, quoting, NULL and a quoted \N.
    const QByteArray csv = "\xEF\xBB\xBFManufacturer,TYPE,frequency,partnumber,printingnumber,dev,year,model,"
                           "platform,area\r\n"
                           "\"Maker, Inc.\",A,433MHz,4F0907275B,\\N,T1,2016,\"A4 \"\"B8\"\"\",奥迪,中国\r\n"
                           "Maker,S,315MHz,\"\\N\",PR-2,T2,2019,F-150,Ford,美国\r\n";
    // The same CSV gives an unencrypted file and an encrypted one, so the rows can be read from
    // the first with the sqlite3 shell.
    QCOMPARE(lookuptest::makeDatabase(plain, csv, {QStringLiteral("--plain")}), QString());
    QCOMPARE(lookuptest::makeDatabase(encrypted, csv), QString());

    QString error;
    // .nullvalue prints SQL NULL as NULL, which tells it apart from a literal \N.
    const QStringList rows =
        lookuptest::sqlite3(plain,
                            QStringLiteral(".nullvalue NULL\nselect * from data order by rowid;\n"
                                           "select count(*) from sqlite_master where type = 'index';\n"),
                            &error);
    QCOMPARE(error, QString());
    // Columns come out in table order whatever the CSV order is; an unquoted \N becomes NULL, a
    // quoted "\N" stays text, doubled quotes become one, the byte-order mark and CR are dropped,
    // and the last line counts six indexes.
    QCOMPARE(rows, (QStringList{"中国|奥迪|A4 \"B8\"|2016|T1|NULL|4F0907275B|433MHz|A|Maker, Inc.",
                                "美国|Ford|F-150|2019|T2|PR-2|\\N|315MHz|S|Maker", "6"}));

    // The encrypted file opens with the key only, and holds the same rows.
    lookuptest::sqlite3(encrypted, QStringLiteral("select * from data;\n"), &error);
    // The shell, given no key, cannot read the encrypted file.
    QVERIFY2(error.contains(QStringLiteral("file is not a database")), qPrintable(error));
    QSqlDatabase db = connection();
    QVERIFY(openVehicleDatabase(db, encrypted, vehicleDatabaseKey()).ok());
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("select model, printingnumber is null from data order by rowid")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("A4 \"B8\""));
    // The first row's printingnumber is NULL in the encrypted file as well.
    QCOMPARE(query.value(1).toInt(), 1);

    // A second run replaces the file as a whole.
    QCOMPARE(lookuptest::makeDatabase(plain, header, {QStringLiteral("--plain"), QStringLiteral("--no-index")}),
             QString());
    // A header-only CSV with --no-index leaves no rows and no indexes, so nothing of the earlier
    // file survives.
    QCOMPARE(lookuptest::sqlite3(plain, QStringLiteral("select count(*) from data;\n"
                                                       "select count(*) from sqlite_master where type = 'index';\n")),
             (QStringList{"0", "0"}));
}

void TestVehicleDatabase::generatorMadeUpRows()
{
    // Runs the generator with made-up rows; an error comes back as a one-item list, so a
    // comparison below fails and shows it.
    auto dump = [this](const QString& seed) {
        const QString path = m_dir.filePath(QStringLiteral("made-%1.db").arg(++m_serial));
        const QString error = lookuptest::runGenerator({QStringLiteral("--plain"), QStringLiteral("--rows"),
                                                        QStringLiteral("500"), QStringLiteral("--seed"), seed, path});
        if (!error.isEmpty())
            return QStringList{error};
        return lookuptest::sqlite3(path, QStringLiteral("select * from data order by rowid;\n"));
    };
    const QStringList first = dump(QStringLiteral("7"));
    QCOMPARE(first.size(), 500);
    // The same seed must give the same 500 rows, and another seed different ones.
    QCOMPARE(dump(QStringLiteral("7")), first);
    QVERIFY(dump(QStringLiteral("8")) != first);
    // Every made-up row starts with one of the six areas.
    QCOMPARE(first.filter(QRegularExpression(QStringLiteral("^(中国|美国|欧洲|日本|韩国|澳大利亚)\\|"))).size(), 500);
}

void TestVehicleDatabase::sampleFile()
{
    // Read in the dist folder itself, which the read-only open leaves unchanged.
    const QString path = QStringLiteral(CORVANE_DIST_DIR "/tpms.bin");
    QVERIFY(QFile::exists(path));
    QString error;
    // The shell refuses the file, so the sample is encrypted.
    lookuptest::sqlite3(path, QStringLiteral("select count(*) from data;\n"), &error);
    QVERIFY2(error.contains(QStringLiteral("file is not a database")), qPrintable(error));

    QSqlDatabase db = connection();
    const VehicleDbOpenResult result = openVehicleDatabase(db, path, vehicleDatabaseKey());
    QVERIFY2(result.ok(), qPrintable(vehicleDatabaseProblemText(result, path)));
    QSqlQuery query(db);
    QVERIFY(query.exec(QLatin1String(LookupSql::Areas)));
    QStringList areas;
    while (query.next())
        areas << query.value(0).toString();
    // Both lists are sorted, so the query's row order does not matter.
    areas.sort();
    QStringList expected{"中国", "美国", "欧洲", "日本", "韩国", "澳大利亚"};
    expected.sort();
    QCOMPARE(areas, expected);
    // A universal number on more than 50 vehicles of more than five brands, in China and elsewhere.
    QVERIFY(query.exec(QStringLiteral("select area from data where printingnumber in ('UNI433-01', 'UNI315-01') "
                                      "group by area having count(distinct platform || '|' || model || '|' || year) "
                                      "> 50 and count(distinct platform) > 5")));
    QStringList universal;
    while (query.next())
        universal << query.value(0).toString();
    // The universal numbers must qualify in 中国 and in at least two other areas.
    QVERIFY2(universal.contains(QStringLiteral("中国")) && universal.size() >= 3, qPrintable(universal.join(' ')));
}

QTEST_GUILESS_MAIN(TestVehicleDatabase)
#include "tst_vehicledatabase.moc"
