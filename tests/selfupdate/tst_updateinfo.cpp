// The release-notes dialog: the notes of the user's language from the web host, and the hand-over to a real
// updater in a program folder of the test's own.
#include "../app/AccountTestSupport.h"

#include "ExecutableName.h"
#include "FakeMaker.h"
#include "UpdateInfo.h"
#include "UpdaterTestFolder.h"
#include "WindowTestSupport.h"

#include <QPushButton>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

using namespace UpdaterTestFolder;

class TestUpdateInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void notesOfTheLanguage_data();
    void notesOfTheLanguage();
    void withoutUpdaterTheDialogStays();
    void maximiseToggles();
    // Last: the application quits, which no later test could undo.
    void updateNowHandsOverToTheUpdater();

private:
    QStringList requestedUrls() const;
    void makeProgramFolder(const QString& folder);

    FakeMaker fake;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestUpdateInfo::initTestCase()
{
    QtWarningGuard::install();
    QString error;
    QVERIFY2(fake.start(&error), qPrintable(error));
    fake.useAsProxy();
}

void TestUpdateInfo::init()
{
    QVERIFY(fake.reset());
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestUpdateInfo::cleanup()
{
    deleteTopLevelWidgets();
    VERIFY_NO_QT_WARNINGS();
}

QStringList TestUpdateInfo::requestedUrls() const
{
    QStringList urls;
    for (const FakeRequest& request : fake.requests())
        urls << request.url;
    return urls;
}

void TestUpdateInfo::notesOfTheLanguage_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("notesFile");
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<QString>("screenshot");
    QTest::newRow("untranslated") << QString() << "UpdatelogCn.txt" << QString::fromUtf8("修正了若干问题")
                                  << "updateinfo-cn";
    QTest::newRow("English, HTML notes") << "en"
                                         << "UpdatelogEn.txt"
                                         << "Several fixes"
                                         << "updateinfo-en";
    QTest::newRow("Czech") << "cs"
                           << "UpdatelogCs.txt" << QString::fromUtf8("Nové modely snímačů") << QString();
}

void TestUpdateInfo::notesOfTheLanguage()
{
    QFETCH(QString, translation);
    QFETCH(QString, notesFile);
    QFETCH(QString, shownText);
    QFETCH(QString, screenshot);
    QTranslator translator;
    if (!translation.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(CORVANE_DIST_DIR "/lang/") + translation + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&translator);
    }
    {
        UpdateInfo dialog;
        const QStringList urls = requestedUrls();
        QCOMPARE(urls.size(), 1);
        QVERIFY2(urls.first().endsWith(QStringLiteral("/vavezoz/update/ver/") + notesFile), qPrintable(urls.first()));
        auto* notes = dialog.findChild<QTextEdit*>(QStringLiteral("edtUpdateLog"));
        QVERIFY(notes);
        QVERIFY(notes->toPlainText().contains(shownText));
        QVERIFY(!notes->toPlainText().contains(QLatin1String("<li>")));
        if (!screenshot.isEmpty()) {
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            saveScreenshot(&dialog, screenshot);
        }
    }
    QCoreApplication::removeTranslator(&translator);
}

void TestUpdateInfo::makeProgramFolder(const QString& folder)
{
    const QString updater = executablePath(folder, QStringLiteral("corvane-update"));
    QVERIFY(QFile::copy(executablePath(QStringLiteral(CORVANE_DIST_DIR), QStringLiteral("corvane-update")), updater));
    QDir().mkpath(folder + QStringLiteral("/lang"));
    QDir().mkpath(folder + QStringLiteral("/update/enc"));
    QVERIFY(QFile::copy(QStringLiteral(CORVANE_DIST_DIR "/lang/en.qm"), folder + QStringLiteral("/lang/en.qm")));
    writeFile(folder + QStringLiteral("/config.ini"), "[config]\nlanguage=2\n");
    writeFile(folder + QStringLiteral("/info.ini"),
              "[config]\nurl=" + fake.url(QStringLiteral("/Update.json")).toUtf8() + "\n");
    // Stands in for Corvane: records that the updater started it.
    writeFile(folder + QStringLiteral("/Corvane"), "#!/bin/sh\necho started > \"$(dirname \"$0\")/started\"\n");
    QFile::setPermissions(folder + QStringLiteral("/Corvane"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestUpdateInfo::updateNowHandsOverToTheUpdater()
{
    const QString folder = dir->filePath(QStringLiteral("program"));
    QVERIFY(QDir().mkpath(folder));
    makeProgramFolder(folder);
    writeFile(folder + QStringLiteral("/notes.txt"), "old notes");
    const QByteArray changed = "new notes of the next version";
    QVERIFY(fake.answer(fake.url(QStringLiteral("/Update.json")),
                        FakeMaker::reply(200, manifestJson(fake.url(QStringLiteral("/files")),
                                                           {entryJson(QStringLiteral("/notes.txt"), changed)}))));
    QVERIFY(fake.answer(fake.url(QStringLiteral("/files/notes.txt")), FakeMaker::reply(200, changed)));

    // A decoy of the same name earlier on PATH: only the program folder's updater may run.
    const QString decoyFolder = dir->filePath(QStringLiteral("decoy"));
    QVERIFY(QDir().mkpath(decoyFolder));
    writeFile(decoyFolder + QStringLiteral("/corvane-update"),
              "#!/bin/sh\necho ran > \"" + dir->filePath(QStringLiteral("decoy-ran")).toUtf8() + "\"\n");
    QFile::setPermissions(decoyFolder + QStringLiteral("/corvane-update"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(decoyFolder) + ':' + path);
    qputenv("CORVANE_UPDATE_BOX_LOG", QFile::encodeName(dir->filePath(QStringLiteral("boxes.txt"))));

    UpdateInfo dialog;
    dialog.SetProgramFolder(folder);
    dialog.show();
    auto* update = dialog.findChild<QPushButton*>(QStringLiteral("btnUpdate"));
    QVERIFY(update);
    QVERIFY(!quitRequested());
    QTest::mouseClick(update, Qt::LeftButton);
    qputenv("PATH", path);
    qunsetenv("CORVANE_UPDATE_BOX_LOG");
    // Corvane quits for the updater, which starts it again.
    QVERIFY(quitRequested());

    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder + QStringLiteral("/started")), 60000);
    QCOMPARE(readFile(folder + QStringLiteral("/notes.txt")), changed);
    QVERIFY(!QFile::exists(dir->filePath(QStringLiteral("decoy-ran"))));
    QVERIFY(requestedUrls().contains(fake.url(QStringLiteral("/files/notes.txt"))));
}

void TestUpdateInfo::withoutUpdaterTheDialogStays()
{
    UpdateInfo dialog;
    dialog.SetProgramFolder(dir->path());
    dialog.show();
    QVERIFY(!startUpdater(dir->path()));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnUpdate")), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QVERIFY(!quitRequested());
}

void TestUpdateInfo::maximiseToggles()
{
    UpdateInfo dialog;
    dialog.show();
    auto* maximise = dialog.findChild<QPushButton*>(QStringLiteral("btnMax"));
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(maximise->size(), QSize(38, 38));
    QCOMPARE(maximise->text(), QString(QChar(0xF2D0)));
    QTest::mouseClick(maximise, Qt::LeftButton);
    QCOMPARE(maximise->text(), QString(QChar(0xF2D2)));
    QVERIFY(dialog.property("MAX").toBool());
    QTest::mouseClick(maximise, Qt::LeftButton);
    QCOMPARE(maximise->text(), QString(QChar(0xF2D0)));
    QVERIFY(!dialog.property("MAX").toBool());
}

QTEST_MAIN(TestUpdateInfo)
#include "tst_updateinfo.moc"
