/*
 * Tests UpdateManifest::parse and Updater::manifestPathRefusal against a temporary program folder
 * whose subfolders and symbolic links are built once in initTestCase. parse reports a status
 * (Accepted, Refused or NotObject), the root address, the entries and a reason. A single bad entry
 * refuses the whole manifest and leaves the entries empty, while a Size that cannot be used only
 * sets that entry's byte count to zero. Each path rule is checked both directly and embedded in a
 * manifest, so the two checks must agree.
 */
#include "updater/ManifestPathCheck.h"
#include "updater/UpdateManifest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Updater::UpdateManifest;

class TestUpdateManifest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void accepted();
    void sizeOnlyFeedsTheProgress_data();
    void sizeOnlyFeedsTheProgress();
    void pathRefusal_data();
    void pathRefusal();
    void manifestRefused_data();
    void manifestRefused();
    void notAManifest_data();
    void notAManifest();
    void hostChangeOfAnAppendedPath();

private:
    // Splices raw JSON fragments, so callers can pass values of the wrong type, such as a number
    // for root or an object for files.
    QByteArray manifest(const QByteArray& root, const QByteArray& files) const
    {
        return "{\"root\":" + root + ",\"files\":" + files + "}";
    }

    // m_dir holds the program folder; m_outside is a separate directory that the "out" link leads
    // to.
    QTemporaryDir m_dir;
    QTemporaryDir m_outside;
    QString m_folder;
};

// A 32-character lowercase hex string, shaped like an MD5 digest, used as the Hash of well-formed
// entries.
static const QByteArray hashA = "0123456789abcdef0123456789abcdef";

void TestUpdateManifest::initTestCase()
{
    QVERIFY(m_dir.isValid() && m_outside.isValid());
    m_folder = m_dir.path() + QStringLiteral("/Program");
    QVERIFY(QDir().mkpath(m_folder + QStringLiteral("/lang")));
    QVERIFY(QDir().mkpath(m_folder + QStringLiteral("/data")));
    // "out" leads to a folder outside the program folder, so paths through it must be refused.
    QVERIFY(QFile::link(m_outside.path(), m_folder + QStringLiteral("/out")));
    // "inside" leads back into Program/data, so paths through it stay acceptable.
    QVERIFY(QFile::link(m_folder + QStringLiteral("/data"), m_folder + QStringLiteral("/inside")));
    // "dangling" points at a target that does not exist, and paths through it are refused.
    QVERIFY(QFile::link(m_folder + QStringLiteral("/nowhere"), m_folder + QStringLiteral("/dangling")));
    // A sibling whose name starts like the program folder is still outside it.
    QVERIFY(QDir().mkpath(m_dir.path() + QStringLiteral("/ProgramX")));
    QVERIFY(QFile::link(m_dir.path() + QStringLiteral("/ProgramX"), m_folder + QStringLiteral("/sibling")));
}

void TestUpdateManifest::accepted()
{
    // The first Size does not fit in 32 bits, the second entry has an upper-case hash and an
    // unknown "Other" field, and the third goes through the "inside" link into a folder that does
    // not exist yet. All three are accepted.
    const QByteArray body =
        manifest("\"http://127.0.0.1:8080/files\"",
                 "[{\"Hash\":\"" + hashA +
                     "\",\"Path\":\"/Corvane\",\"Size\":5000000000},"
                     "{\"Hash\":\"0123456789ABCDEF0123456789ABCDEF\",\"Path\":\"/lang/en.qm\",\"Size\":3,"
                     "\"Other\":1},"
                     "{\"Hash\":\"" +
                     hashA + "\",\"Path\":\"/inside/new/file.bin\",\"Size\":0}]");
    const UpdateManifest parsed = UpdateManifest::parse(body, m_folder);
    QCOMPARE(parsed.status, UpdateManifest::Status::Accepted);
    QCOMPARE(parsed.root, QStringLiteral("http://127.0.0.1:8080/files"));
    QCOMPARE(parsed.entries.size(), 3);
    QCOMPARE(parsed.entries.at(0).Path, QStringLiteral("/Corvane"));
    QCOMPARE(parsed.entries.at(0).Size, quint64(5000000000ULL));
    QCOMPARE(parsed.entries.at(1).Hash, QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    QCOMPARE(parsed.entries.at(2).Path, QStringLiteral("/inside/new/file.bin"));
    QCOMPARE(UpdateManifest::downloadAddress(parsed.root, parsed.entries.at(1).Path),
             QStringLiteral("http://127.0.0.1:8080/files/lang/en.qm"));

    // An empty files array is still accepted, with no entries.
    const UpdateManifest empty = UpdateManifest::parse(manifest("\"http://127.0.0.1/\"", "[]"), m_folder);
    QCOMPARE(empty.status, UpdateManifest::Status::Accepted);
    QVERIFY(empty.entries.isEmpty());
}

void TestUpdateManifest::sizeOnlyFeedsTheProgress_data()
{
    QTest::addColumn<QByteArray>("size");
    QTest::addColumn<quint64>("bytes");
    QTest::newRow("number") << QByteArray(",\"Size\":12") << quint64(12);
    QTest::newRow("above 32 bits") << QByteArray(",\"Size\":5000000000") << quint64(5000000000ULL);
    // 1.5 is cut down to 1, not rounded to 2.
    QTest::newRow("fraction") << QByteArray(",\"Size\":1.5") << quint64(1);
    QTest::newRow("missing") << QByteArray() << quint64(0);
    // A string, null, a negative number or a number past quint64's range each give 0 and do not
    // refuse the entry.
    QTest::newRow("text") << QByteArray(",\"Size\":\"12\"") << quint64(0);
    QTest::newRow("null") << QByteArray(",\"Size\":null") << quint64(0);
    QTest::newRow("negative") << QByteArray(",\"Size\":-1") << quint64(0);
    QTest::newRow("beyond 64 bits") << QByteArray(",\"Size\":1e30") << quint64(0);
}

void TestUpdateManifest::sizeOnlyFeedsTheProgress()
{
    QFETCH(QByteArray, size);
    QFETCH(quint64, bytes);
    // Every entry but the first is well formed: the odd one still goes through with the others.
    const QByteArray odd = "{\"Hash\":\"" + hashA + "\",\"Path\":\"/a\"" + size + "}";
    const QByteArray good = "{\"Hash\":\"" + hashA + "\",\"Path\":\"/b\",\"Size\":7}";
    const UpdateManifest parsed =
        UpdateManifest::parse(manifest("\"http://127.0.0.1:8080\"", "[" + odd + "," + good + "]"), m_folder);
    QCOMPARE(parsed.status, UpdateManifest::Status::Accepted);
    QCOMPARE(parsed.entries.size(), 2);
    QCOMPARE(parsed.entries.at(0).Size, bytes);
    QCOMPARE(parsed.entries.at(1).Size, quint64(7));
}

void TestUpdateManifest::pathRefusal_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("refused");

    // The first five rows are accepted, including ".." inside a name, because there it is not a
    // segment of its own.
    QTest::newRow("plain file") << "/Corvane" << false;
    QTest::newRow("in a folder") << "/lang/en.qm" << false;
    QTest::newRow("new folder") << "/new/deeper/file" << false;
    QTest::newRow("link that stays inside") << "/inside/x.bin" << false;
    QTest::newRow("dots in a name") << "/lib..so" << false;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("folder itself") << "/" << true;
    QTest::newRow("no leading slash") << "lang/en.qm" << true;
    QTest::newRow("relative parent") << "../etc/passwd" << true;
    QTest::newRow("parent at start") << "/../etc/passwd" << true;
    QTest::newRow("parent in the middle") << "/lang/../../x" << true;
    // Refused although it would resolve back inside the folder, because the ".." segment is
    // refused by itself.
    QTest::newRow("parent that stays inside") << "/lang/../Corvane" << true;
    QTest::newRow("dot segment") << "/lang/./en.qm" << true;
    // The empty segment right after the leading slash makes this a refused path.
    QTest::newRow("double slash") << "//etc/passwd" << true;
    QTest::newRow("trailing slash") << "/lang/" << true;
    // The backslash form of a parent climb is refused just like the slash form.
    QTest::newRow("backslash form") << "/lang\\..\\..\\x" << true;
    QTest::newRow("backslash root") << "\\Windows\\x.dll" << true;
    QTest::newRow("drive letter") << "/C:/Windows/x.dll" << true;
    QTest::newRow("absolute drive") << "C:/Windows/x.dll" << true;
    // A colon inside a name is refused as well as the drive-letter forms above.
    QTest::newRow("stream name") << "/Corvane:evil" << true;
    QTest::newRow("control character") << "/a\nb" << true;
    QTest::newRow("link leading out") << "/out/x.bin" << true;
    QTest::newRow("link leading out, last part") << "/out" << true;
    // ProgramX only shares a name prefix with Program, so a link into it still counts as leaving
    // the folder.
    QTest::newRow("link to a look-alike sibling") << "/sibling/x.bin" << true;
    QTest::newRow("dangling link") << "/dangling/x.bin" << true;
}

void TestUpdateManifest::pathRefusal()
{
    QFETCH(QString, path);
    QFETCH(bool, refused);
    // An empty reason means the path was accepted. The root given here is the same one the
    // manifest below uses.
    const QString reason = Updater::manifestPathRefusal(m_folder, QStringLiteral("http://127.0.0.1:8080/r"), path);
    QCOMPARE(!reason.isEmpty(), refused);

    // The same path inside a manifest refuses the whole manifest.
    const QByteArray entry =
        QJsonDocument(QJsonObject{{"Hash", QString::fromLatin1(hashA)}, {"Path", path}, {"Size", 1}})
            .toJson(QJsonDocument::Compact);
    // The good entry comes first, so a refusal caused by the later entry must also discard the one
    // already parsed.
    const QByteArray good = "{\"Hash\":\"" + hashA + "\",\"Path\":\"/ok\",\"Size\":1}";
    const UpdateManifest parsed =
        UpdateManifest::parse(manifest("\"http://127.0.0.1:8080/r\"", "[" + good + "," + entry + "]"), m_folder);
    QCOMPARE(parsed.status, refused ? UpdateManifest::Status::Refused : UpdateManifest::Status::Accepted);
    if (refused) {
        QVERIFY(parsed.entries.isEmpty());
        QVERIFY(!parsed.reason.isEmpty());
    }
}

void TestUpdateManifest::manifestRefused_data()
{
    QTest::addColumn<QByteArray>("body");
    const QByteArray entry = "{\"Hash\":\"" + hashA + "\",\"Path\":\"/a\",\"Size\":1}";
    const QByteArray root = "\"http://127.0.0.1:8080\"";

    QTest::newRow("duplicate path") << manifest(root, "[" + entry + "," + entry + "]");
    // "/a" and "/A" count as the same path, so entries that differ only in case are duplicates.
    QTest::newRow("duplicate path, other case")
        << manifest(root, "[" + entry + ",{\"Hash\":\"" + hashA + "\",\"Path\":\"/A\",\"Size\":1}]");
    QTest::newRow("no Hash") << manifest(root, "[{\"Path\":\"/a\",\"Size\":1}]");
    QTest::newRow("no Path") << manifest(root, "[{\"Hash\":\"" + hashA + "\",\"Size\":1}]");
    // A Hash that is not an MD5-length hex string refuses the manifest.
    QTest::newRow("Hash not MD5") << manifest(root, "[{\"Hash\":\"xyz\",\"Path\":\"/a\",\"Size\":1}]");
    QTest::newRow("Path not text") << manifest(root, "[{\"Hash\":\"" + hashA + "\",\"Path\":7,\"Size\":1}]");
    QTest::newRow("element not an object") << manifest(root, "[" + entry + ",3]");
    QTest::newRow("no root") << QByteArray("{\"files\":[" + entry + "]}");
    QTest::newRow("root not text") << manifest("5", "[" + entry + "]");
    QTest::newRow("root not http") << manifest("\"ftp://127.0.0.1/\"", "[" + entry + "]");
    QTest::newRow("root a local file") << manifest("\"file:///etc\"", "[" + entry + "]");
    // "http:/" has the http scheme but no host, and that is refused.
    QTest::newRow("root without host") << manifest("\"http:/\"", "[" + entry + "]");
    QTest::newRow("no files") << QByteArray("{\"root\":" + root + "}");
    // files given as a single object instead of an array.
    QTest::newRow("files not an array") << manifest(root, entry);
}

void TestUpdateManifest::manifestRefused()
{
    QFETCH(QByteArray, body);
    const UpdateManifest parsed = UpdateManifest::parse(body, m_folder);
    QCOMPARE(parsed.status, UpdateManifest::Status::Refused);
    QVERIFY(parsed.entries.isEmpty());
    QVERIFY(!parsed.reason.isEmpty());
}

void TestUpdateManifest::notAManifest_data()
{
    QTest::addColumn<QByteArray>("body");
    // None of these bodies is a JSON object, so they give NotObject, not Refused.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("html error page") << QByteArray("<html><body>502 Bad Gateway</body></html>");
    QTest::newRow("array") << QByteArray("[{\"root\":\"http://127.0.0.1\"}]");
    QTest::newRow("text") << QByteArray("\"hello\"");
    QTest::newRow("null") << QByteArray("null");
    // JSON cut off in the middle fails to parse and counts the same as no object.
    QTest::newRow("cut short") << QByteArray("{\"root\":\"http://127.0.0.1\",\"files\":[");
}

void TestUpdateManifest::notAManifest()
{
    QFETCH(QByteArray, body);
    QCOMPARE(UpdateManifest::parse(body, m_folder).status, UpdateManifest::Status::NotObject);
}

void TestUpdateManifest::hostChangeOfAnAppendedPath()
{
    // A root that ends before its host would take the host from the path.
    QVERIFY(
        !Updater::manifestPathRefusal(m_folder, QStringLiteral("http:/"), QStringLiteral("/evil.example/x")).isEmpty());
    // With a host in the root the same kind of path is accepted, so the refusal above comes from
    // the missing host and not from the path.
    QVERIFY(Updater::manifestPathRefusal(m_folder, QStringLiteral("http://127.0.0.1:8080"), QStringLiteral("/x"))
                .isEmpty());
}

QTEST_GUILESS_MAIN(TestUpdateManifest)
#include "tst_updatemanifest.moc"
