/*
 * Checks three functions. Updater::fileMd5 is tested on files of several sizes and on paths that
 * are missing or are folders. Updater::scanFiles is tested for calling back once per index in
 * order, and for stopping when the callback returns false. Updater::sameMd5 is tested for
 * comparing digests regardless of case. Apart from the two fixed rows, the expected digests are
 * computed in memory with QCryptographicHash.
 */
#include "updater/FileHash.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestFileHash : public QObject
{
    Q_OBJECT

private slots:
    void fileMd5_data();
    void fileMd5();
    void missingFile();
    void scanInOrder();
    void sameMd5_data();
    void sameMd5();
};

void TestFileHash::fileMd5_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("md5");
    QTest::newRow("empty") << QByteArray() << "d41d8cd98f00b204e9800998ecf8427e";
    QTest::newRow("abc") << QByteArray("abc") << "900150983cd24fb0d6963f7d28e17f72";
    // Longer than one read block, so that the stream is joined correctly.
    QTest::newRow("3 MiB of a")
        << QByteArray(3 * 1024 * 1024 + 7, 'a')
        << QString::fromLatin1(
               QCryptographicHash::hash(QByteArray(3 * 1024 * 1024 + 7, 'a'), QCryptographicHash::Md5).toHex());
}

void TestFileHash::fileMd5()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, md5);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("f")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();
    QCOMPARE(Updater::fileMd5(file.fileName()), md5);
}

void TestFileHash::missingFile()
{
    QTemporaryDir dir;
    // A missing file and a folder both give an empty string.
    QVERIFY(Updater::fileMd5(dir.filePath(QStringLiteral("none"))).isEmpty());
    QVERIFY(Updater::fileMd5(dir.path()).isEmpty());
}

void TestFileHash::scanInOrder()
{
    QTemporaryDir dir;
    QStringList paths;
    QStringList expected;
    // Builds 200 paths of three kinds. When i % 7 == 3 nothing is created (3, 10, …, and 38 even
    // though 38 % 11 == 5). When i % 11 == 5 otherwise, a folder is made (5, 16). Every other i
    // gets a file of i's digits repeated i*97 times, so i = 2 gives 194 "2"s and i = 0 an empty
    // file.
    for (int i = 0; i < 200; ++i) {
        const QString path = dir.filePath(QString::number(i));
        paths << path;
        if (i % 7 == 3) {
            expected << QStringLiteral("missing");
            continue;
        }
        if (i % 11 == 5) {
            QVERIFY(QDir().mkpath(path)); // present but no readable file
            // A folder counts as existing with an empty md5, while the callback turns a path that
            // doesn't exist into "missing".
            expected << QString();
            continue;
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray data = QByteArray::number(i).repeated(i * 97);
        file.write(data);
        expected << QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
    }
    QStringList seen;
    QList<int> order;
    // The callback returns true to go on. The recorded indices show one call per path, in
    // ascending order.
    Updater::scanFiles(paths, [&](int index, const Updater::LocalFileState& state) {
        order << index;
        seen << (state.exists ? state.md5 : QStringLiteral("missing"));
        return true;
    });
    QCOMPARE(seen, expected);
    QCOMPARE(order.size(), paths.size());
    QVERIFY(std::is_sorted(order.begin(), order.end()));

    int calls = 0;
    Updater::scanFiles(paths, [&calls](int, const Updater::LocalFileState&) { return ++calls < 5; });
    // The fifth call computes 5 < 5, which is false, and the scan stops there, so exactly five
    // calls happen.
    QCOMPARE(calls, 5);
}

void TestFileHash::sameMd5_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("equal") << "900150983cd24fb0d6963f7d28e17f72"
                           << "900150983cd24fb0d6963f7d28e17f72" << true;
    QTest::newRow("upper case") << "900150983cd24fb0d6963f7d28e17f72"
                                << "900150983CD24FB0D6963F7D28E17F72" << true;
    QTest::newRow("mixed case") << "900150983Cd24fB0d6963f7d28e17F72"
                                << "900150983cD24Fb0D6963F7D28E17f72" << true;
    QTest::newRow("different") << "900150983cd24fb0d6963f7d28e17f72"
                               << "900150983cd24fb0d6963f7d28e17f73" << false;
    // Two empty strings don't count as the same digest.
    QTest::newRow("empty") << ""
                           << "" << false;
}

void TestFileHash::sameMd5()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(Updater::sameMd5(a, b), same);
    // Both orders are checked, so the comparison must be symmetric.
    QCOMPARE(Updater::sameMd5(b, a), same);
}

QTEST_GUILESS_MAIN(TestFileHash)
#include "tst_filehash.moc"
