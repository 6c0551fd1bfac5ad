// The local application sources: which folder and patterns a tool gets, and the listing of a folder.

#include "LocalAppListing.h"
#include "SizeText.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

namespace {

// Writes size bytes of 'x'. A failed open makes QVERIFY record the failure and return from this
// helper only.
void writeFile(const QString& path, int size)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'x'));
}

// Collects each entry's "Path" in listing order, so comparisons also check the order of files.
QStringList listedPaths(const QJsonObject& listing)
{
    QStringList paths;
    for (const QJsonValue& value : listing.value(QStringLiteral("files")).toArray())
        paths << value.toObject().value(QStringLiteral("Path")).toString();
    return paths;
}

} // namespace

class TestLocalAppListing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listing_data();
    void listing();
    void sizesAreListed();
    void missingFolderListsNothing();
    void sizeText_data();
    void sizeText();
    void listedSizeText_data();
    void listedSizeText();

private:
    // Deleted with the test object; initTestCase makes it the working folder.
    QTemporaryDir root;
};

void TestLocalAppListing::initTestCase()
{
    QVERIFY(root.isValid());
    // The program folder is the working folder; the listing reads ./update and ./update/enc below it.
    QVERIFY(QDir::setCurrent(root.path()));
    QVERIFY(QDir().mkpath(QStringLiteral("update/enc")));
    // A folder whose name ends in .bin; the rows expect neither it nor the file inside it to be
    // listed.
    QVERIFY(QDir().mkpath(QStringLiteral("update/sub.bin")));
    // Mixed-case names and extensions check ordering and matching; notes.txt matches no pattern
    // set.
    for (const char* name : {"b_x_V1.bin", "A_x_V1.bin", "x_manager_V1.bin", "CN_Diag_V2.AUT", "CN_main_V2.app",
                             "DE_main_V2.res", "notes.txt"})
        writeFile(QStringLiteral("update/%1").arg(QLatin1String(name)), 10);
    writeFile(QStringLiteral("update/sub.bin/CN_sensor_V1.bin"), 10);
    writeFile(QStringLiteral("update/enc/x_manager_V1.bin"), 10);
}

void TestLocalAppListing::listing_data()
{
    QTest::addColumn<int>("toolEncrypted");
    QTest::addColumn<bool>("newTool");
    QTest::addColumn<QStringList>("paths");
    // Old tools list .bin and .AUT files, sorted without regard to case (A, b, CN, x).
    QTest::newRow("plain, old") << 0 << false
                                << QStringList{"./update/A_x_V1.bin", "./update/b_x_V1.bin", "./update/CN_Diag_V2.AUT",
                                               "./update/x_manager_V1.bin"};
    // New tools list only .app and .res.
    QTest::newRow("plain, new") << 0 << true << QStringList{"./update/CN_main_V2.app", "./update/DE_main_V2.res"};
    // Encrypted tools read update/enc instead of update.
    QTest::newRow("encrypted, old") << 1 << false << QStringList{"./update/enc/x_manager_V1.bin"};
    // update/enc holds only a .bin, so the new-tool patterns find nothing there.
    QTest::newRow("encrypted, new") << 1 << true << QStringList{};
}

void TestLocalAppListing::listing()
{
    QFETCH(int, toolEncrypted);
    QFETCH(bool, newTool);
    const QJsonObject listing = listLocalApps(localAppFolder(toolEncrypted), localAppPatterns(newTool));
    QTEST(listedPaths(listing), "paths");
    // The listing carries no "root" key.
    QVERIFY(!listing.contains(QStringLiteral("root")));
}

// A lowercase ".aut" still matches the old patterns; "big" sorts before "x_manager", and the
// 70000-byte size passes 65535 unchanged.
void TestLocalAppListing::sizesAreListed()
{
    writeFile(QStringLiteral("update/enc/big_V1.aut"), 70000);
    const QJsonArray files = listLocalApps(localAppFolder(1), localAppPatterns(false)).value("files").toArray();
    QCOMPARE(files.size(), 2);
    QCOMPARE(files.at(0).toObject().value("Size").toInt(), 70000);
    QCOMPARE(files.at(1).toObject().value("Size").toInt(), 10);
    QFile::remove(QStringLiteral("update/enc/big_V1.aut"));
}

// A missing folder gives an empty "files" array rather than a failure.
void TestLocalAppListing::missingFolderListsNothing()
{
    const QJsonObject listing = listLocalApps(QStringLiteral("./nowhere"), localAppPatterns(false));
    QVERIFY(listing.value(QStringLiteral("files")).toArray().isEmpty());
}

void TestLocalAppListing::sizeText_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << Q_UINT64_C(0) << "0 Bytes";
    QTest::newRow("1023") << Q_UINT64_C(1023) << "1023 Bytes";
    QTest::newRow("1024") << Q_UINT64_C(1024) << "1 KB";
    QTest::newRow("1600") << Q_UINT64_C(1600) << "2 KB";
    QTest::newRow("just below a MB") << Q_UINT64_C(1048575) << "1024 KB";
    QTest::newRow("one MB") << Q_UINT64_C(1048576) << "1.00 MB";
    QTest::newRow("5000000") << Q_UINT64_C(5000000) << "4.77 MB";
    QTest::newRow("one GB") << Q_UINT64_C(1073741824) << "1.00 GB";
    QTest::newRow("one TB") << Q_UINT64_C(1099511627776) << "1.00 TB";
    // 2^64-1 bytes is just under 16 EB and rounds to "16.00 EB".
    QTest::newRow("largest") << Q_UINT64_C(18446744073709551615) << "16.00 EB";
}

void TestLocalAppListing::sizeText()
{
    QFETCH(quint64, bytes);
    QTEST(formatBytes(bytes), "text");
}

void TestLocalAppListing::listedSizeText_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << qint64(0) << "0 Bytes";
    // Negative sizes, down to the lowest int, show as "0 Bytes".
    QTest::newRow("negative") << qint64(-1) << "0 Bytes";
    QTest::newRow("most negative int") << qint64(std::numeric_limits<int>::min()) << "0 Bytes";
    QTest::newRow("40 KB") << qint64(40960) << "40 KB";
    // 2147483647/2^30 = 1.99999 rounds to "2.00 GB".
    QTest::newRow("largest int") << qint64(std::numeric_limits<int>::max()) << "2.00 GB";
}

void TestLocalAppListing::listedSizeText()
{
    QFETCH(qint64, size);
    // The :: prefix picks the free function instead of this slot of the same name.
    QTEST(::listedSizeText(size), "text");
}

QTEST_GUILESS_MAIN(TestLocalAppListing)
#include "tst_localapplisting.moc"
