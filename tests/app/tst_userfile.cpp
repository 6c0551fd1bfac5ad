// The saved log-in file: its layout (checked by an outside reader), its protection, and every way a file can
// be unusable for this user: the log-in window then keeps the name it could read, leaves the password empty
// and says so, and nothing crashes.
#include "AccountRequest.h"
#include "AccountTestSupport.h"
#include "DigestProtection.h"
#include "MessageBoxes.h"
#include "RefusedFiles.h"
#include "UserFile.h"
#include "UserManage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Name is written in most tests; rows that expect it back show the name was still readable.
const QString Name = QStringLiteral("demo");
// Text of the message the log-in window shows when the saved file cannot be used.
const QString Unusable = QStringLiteral("保存的登录信息无法使用,请重新输入密码。");

QString digestOf(const char* password)
{
    return passwordDigest(QString::fromLatin1(password));
}

// Gives an empty array when the file cannot be opened, so a missing file compares equal to empty
// content.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(data), data.size());
}

// qUncompress followed by JSON parsing; if either step fails, the result is an empty object.
QJsonObject contentOf(const QString& path)
{
    return QJsonDocument::fromJson(qUncompress(readAll(path))).object();
}

// One value for each way unusableFile damages a good file.
enum class Damage { OtherConfig, FlippedByte, EditedName, Truncated, HugeLength, OpenKey, LinkedKey, Plain, Large };

} // namespace

// Lets Damage be used as a QTest data column.
Q_DECLARE_METATYPE(Damage)

class TestUserFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void layoutForAnOutsideReader_data();
    void layoutForAnOutsideReader();
    void unusableFile_data();
    void unusableFile();
    void refusedFile_data();
    void refusedFile();
    void missingFileIsSilent();
    void legacyDigestIsTaken();
    void protectionFailureStoresNothing();
    void refusesToWriteThroughALink();
    void anotherUserGetsAnEmptyForm();
    void failedSaveKeepsTheOldFile();

private:
    // Runs the Python reader on User.bin with the login's fields and the expected stored state
    // ("protected" or "empty"); its output and errors become the verdict, and only exit code 0
    // counts as agreement.
    static bool oracle(const SavedLogin& login, const QString& stored, QString* verdict);
    // prefix is split on spaces and put before the probe path, with its first word becoming the
    // program; the probe's standard output is parsed as one JSON object.
    static QJsonObject runProbe(const QStringList& arguments, const QString& prefix = QString(),
                                int* exitCode = nullptr);

    // Made fresh and entered in init and dropped in cleanup, so every test works in a new folder.
    std::unique_ptr<AccountWorkFolder> work;
};

void TestUserFile::initTestCase()
{
    QtWarningGuard::install();
}

void TestUserFile::init()
{
    work = std::make_unique<AccountWorkFolder>();
    QVERIFY(work->enter());
    // Message boxes are collected instead of shown, so a test reads them with takeShown and never
    // blocks.
    MessageBoxSeam::setCollecting(true);
}

void TestUserFile::cleanup()
{
    MessageBoxSeam::reset();
    work.reset();
    VERIFY_NO_QT_WARNINGS();
}

bool TestUserFile::oracle(const SavedLogin& login, const QString& stored, QString* verdict)
{
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral(CORVANE_SOURCE_DIR "/tests/app/userfile_oracle.py"),
                                             QStringLiteral("User.bin"), login.name, login.autoLogin ? "true" : "false",
                                             login.remember ? "true" : "false", stored, login.digest});
    python.waitForFinished(30000);
    *verdict = QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError()).trimmed();
    return python.exitCode() == 0;
}

QJsonObject TestUserFile::runProbe(const QStringList& arguments, const QString& prefix, int* exitCode)
{
    QProcess probe;
    QStringList command = prefix.isEmpty() ? QStringList() : prefix.split(QLatin1Char(' '));
    command << QStringLiteral(USERFILE_PROBE) << arguments;
    probe.start(command.takeFirst(), command);
    probe.waitForFinished(60000);
    if (exitCode)
        *exitCode = probe.exitCode();
    return QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
}

// Remembering or auto-login keeps a protected digest; with neither, an empty one is stored.
void TestUserFile::layoutForAnOutsideReader_data()
{
    QTest::addColumn<bool>("autoLogin");
    QTest::addColumn<bool>("remember");
    QTest::addColumn<QString>("stored");
    QTest::newRow("remember") << false << true << "protected";
    QTest::newRow("auto") << true << false << "protected";
    QTest::newRow("neither") << false << false << "empty";
}

void TestUserFile::layoutForAnOutsideReader()
{
    QFETCH(bool, autoLogin);
    QFETCH(bool, remember);
    QFETCH(QString, stored);

    const SavedLogin login{Name, digestOf("pellix2024"), autoLogin, remember};
    QVERIFY(writeUserFile(login));
    QString verdict;
    QVERIFY2(oracle(login, stored, &verdict), qPrintable(verdict));

    struct stat info = {};
    QCOMPARE(stat("User.bin", &info), 0);
    // The file must be 0600; the key file exists only when a digest is protected, 0600 inside a
    // 0700 folder.
    QCOMPARE(info.st_mode & 0777, 0600u);
    QCOMPARE(stat(QFile::encodeName(digestKeyPath()).constData(), &info), stored == "protected" ? 0 : -1);
    if (stored == "protected") {
        QCOMPARE(info.st_mode & 0777, 0600u);
        QCOMPARE(stat(QFile::encodeName(QFileInfo(digestKeyPath()).path()).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0700u);
    }

    const UserFileContents back = readUserFile();
    QCOMPARE(back.state, UserFileState::Usable);
    QCOMPARE(back.login.name, Name);
    // The digest reads back only when it was protected; otherwise it is empty.
    QCOMPARE(back.login.digest, stored == "protected" ? login.digest : QString());
    QCOMPARE(back.login.autoLogin, autoLogin);
    QCOMPARE(back.login.remember, remember);
}

void TestUserFile::unusableFile_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QString>("name");
    QTest::newRow("another configuration folder") << Damage::OtherConfig << Name;
    QTest::newRow("flipped byte in the protected digest") << Damage::FlippedByte << Name;
    QTest::newRow("edited name") << Damage::EditedName << QStringLiteral("other");
    QTest::newRow("truncated") << Damage::Truncated << QString();
    QTest::newRow("4 GiB length field") << Damage::HugeLength << QString();
    QTest::newRow("key open to others") << Damage::OpenKey << Name;
    QTest::newRow("key is a link") << Damage::LinkedKey << Name;
    QTest::newRow("not compressed") << Damage::Plain << QString();
    QTest::newRow("too large") << Damage::Large << QString();
}

void TestUserFile::unusableFile()
{
    QFETCH(Damage, damage);
    QFETCH(QString, name);

    // A good file is written first, and its bytes and parsed content are the base for every kind
    // of damage.
    QVERIFY(writeUserFile({Name, digestOf("pellix2024"), false, true}));
    const QByteArray data = readAll("User.bin");
    QJsonObject content = contentOf("User.bin");
    const QByteArray key = QFile::encodeName(digestKeyPath());
    switch (damage) {
    case Damage::OtherConfig:
        // With another configuration folder and its own key there, the original bytes are put
        // back; the digest was protected with a key this setup no longer uses, while the name
        // stays readable.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(work->path("elsewhere")));
        QVERIFY(writeUserFile({QStringLiteral("someone"), digestOf("x"), false, true})); // a key of its own there
        writeAll("User.bin", data);
        break;
    case Damage::FlippedByte: {
        // Decodes the base64 digest, flips the lowest bit of one byte, and recompresses; the
        // layout stays valid and only the protected digest is altered.
        QByteArray raw = QByteArray::fromBase64(content.value("password").toString().toLatin1());
        raw[20] = static_cast<char>(raw[20] ^ 0x01);
        content.insert("password", QString::fromLatin1(raw.toBase64()));
        writeAll("User.bin", qCompress(QJsonDocument(content).toJson()));
        break;
    }
    case Damage::EditedName:
        // The name is changed to "other" while the digest stays; the row expects "other" in the
        // window and an empty password.
        content.insert("name", name);
        writeAll("User.bin", qCompress(QJsonDocument(content).toJson()));
        break;
    case Damage::Truncated:
        writeAll("User.bin", data.left(data.size() / 2));
        break;
    case Damage::HugeLength:
        // qCompress puts the uncompressed length in the first four bytes, big-endian, so
        // 0xFFFFFFFF claims about 4 GiB.
        writeAll("User.bin", QByteArray("\xFF\xFF\xFF\xFF", 4) + data.mid(4));
        break;
    case Damage::OpenKey:
        // The key is made readable by group and others.
        QCOMPARE(chmod(key.constData(), 0644), 0);
        break;
    case Damage::LinkedKey:
        // The real key is moved aside and a symbolic link to it takes its place.
        QCOMPARE(rename(key.constData(), (key + ".real").constData()), 0);
        QCOMPARE(symlink((key + ".real").constData(), key.constData()), 0);
        break;
    case Damage::Plain:
        writeAll("User.bin", QJsonDocument(content).toJson());
        break;
    case Damage::Large:
        // Appends MaxUserFileSize spaces, so the file must be larger than the limit.
        writeAll("User.bin", data + QByteArray(MaxUserFileSize, ' '));
        break;
    }

    // For every damage, the file is Unusable, the name is whatever the row expects, and no digest
    // comes back.
    const UserFileContents contents = readUserFile();
    QCOMPARE(contents.state, UserFileState::Unusable);
    QCOMPARE(contents.login.name, name);
    QVERIFY(contents.login.digest.isEmpty());

    UserManage window;
    // Lets pending events run before the collected messages are checked.
    QCoreApplication::processEvents();
    // value(0) yields an empty entry when nothing was shown, so the comparison fails instead of
    // crashing.
    QCOMPARE(MessageBoxSeam::takeShown().value(0).text, Unusable);
    QCOMPARE(window.findChild<QLineEdit*>("edtUserName")->text(), name);
    QCOMPARE(window.findChild<QLineEdit*>("edtPassword")->text(), QString());
}

void TestUserFile::refusedFile_data()
{
    addRefusedFileRows();
}

void TestUserFile::refusedFile()
{
    QFETCH(RefusedKind, refused);
    RefusedFileAt file(refused, QStringLiteral("User.bin"), MaxUserFileSize);
    QVERIFY(file.isMade());
    QCOMPARE(readUserFile().state, UserFileState::Unusable);
    UserManage window;
    QCoreApplication::processEvents();
    QCOMPARE(MessageBoxSeam::takeShown().value(0).text, Unusable);
    QCOMPARE(window.findChild<QLineEdit*>("edtPassword")->text(), QString());
    // Whatever kind of refused file, reading must never have opened it as a pipe.
    QVERIFY(!file.pipeWasOpened());
}

void TestUserFile::missingFileIsSilent()
{
    // A missing file is no error: no message, and the name field stays empty.
    QCOMPARE(readUserFile().state, UserFileState::Missing);
    UserManage window;
    QCoreApplication::processEvents();
    QVERIFY(MessageBoxSeam::takeShown().isEmpty());
    QVERIFY(window.findChild<QLineEdit*>("edtUserName")->text().isEmpty());
}

void TestUserFile::legacyDigestIsTaken()
{
    const QString digest = digestOf("pellix2024");
    // A file built with encodeUserFile and the digest as given is still Usable, and the window
    // fills the password with eight asterisks.
    writeAll("User.bin", encodeUserFile(Name, digest, false, true));
    const UserFileContents contents = readUserFile();
    QCOMPARE(contents.state, UserFileState::Usable);
    QCOMPARE(contents.login.digest, digest);
    UserManage window;
    QCOMPARE(window.findChild<QLineEdit*>("edtPassword")->text(), QStringLiteral("********"));
}

void TestUserFile::protectionFailureStoresNothing()
{
    // The configuration folder is a file: no key can be made.
    writeAll(work->path("config"), "not a folder");
    const SavedLogin login{Name, digestOf("pellix2024"), true, true};
    // Making the key fails, yet writing succeeds, and the outside reader finds an empty stored
    // digest.
    QVERIFY(writeUserFile(login));
    QString verdict;
    QVERIFY2(oracle(login, QStringLiteral("empty"), &verdict), qPrintable(verdict));
}

void TestUserFile::refusesToWriteThroughALink()
{
    writeAll("target.bin", "keep");
    // User.bin is a link to target.bin; the write must fail and leave the target's content
    // unchanged.
    QCOMPARE(symlink("target.bin", "User.bin"), 0);
    QVERIFY(!writeUserFile({Name, digestOf("pellix2024"), false, true}));
    QCOMPARE(readAll("target.bin"), QByteArray("keep"));
}

void TestUserFile::anotherUserGetsAnEmptyForm()
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    // Skipped unless running as root with setpriv available.
    if (geteuid() != 0 || setpriv.isEmpty())
        QSKIP("needs root and setpriv to run a child as another user");
    QVERIFY(writeUserFile({Name, digestOf("pellix2024"), true, true}));
    // The other user may enter the folder, but the file stays this user's alone.
    QCOMPARE(chmod(QFile::encodeName(QDir::currentPath()).constData(), 0755), 0);
    // The probe runs the window under another user and group id, with supplementary groups
    // cleared; it must show no name, no password, and the unusable message first.
    const QJsonObject shown = runProbe({QStringLiteral("window")},
                                       setpriv + QStringLiteral(" --reuid=65534 --regid=65534 --clear-groups --"));
    QCOMPARE(shown.value("name").toString(), QString());
    QCOMPARE(shown.value("password").toString(), QString());
    QCOMPARE(shown.value("shown").toArray().first().toString(), Unusable);
}

void TestUserFile::failedSaveKeepsTheOldFile()
{
    QVERIFY(writeUserFile({Name, digestOf("pellix2024"), false, true}));
    const QByteArray before = readAll("User.bin");
    int exitCode = -1;
    runProbe({QStringLiteral("write"), QStringLiteral("16"), QStringLiteral("another"), digestOf("x")}, QString(),
             &exitCode);
    // The probe's write must fail with exit code 1 and leave the earlier file unchanged, byte for
    // byte.
    QCOMPARE(exitCode, 1);
    QCOMPARE(readAll("User.bin"), before);
    // filter matches substrings, so any leftover copy whose name contains User.bin, hidden ones
    // included, would make the count exceed 1.
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden).filter("User.bin").size(), 1);
}

QTEST_MAIN(TestUserFile)
#include "tst_userfile.moc"
