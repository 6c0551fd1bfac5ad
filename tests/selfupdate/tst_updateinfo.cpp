// The release-notes dialog: the notes of the user's language from the web host, notes that fail or are cut off
// by their limit, notes that name local files, and the hand-over to a real updater in a program folder of the
// test's own.
#include "../app/AccountTestSupport.h"
#include "../app/RefusedFiles.h"

#include "ExecutableName.h"
#include "FakeMaker.h"
#include "HttpFunctions.h"
#include "ReleaseNotesFetch.h"
#include "UpdateInfo.h"
#include "UpdaterTestFolder.h"
#include "WindowTestSupport.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

#include <sys/inotify.h>

using namespace UpdaterTestFolder;

namespace {

// The names of the files that anyone opened in a folder since the watch began.
class OpenWatch
{
public:
    // Non-blocking, so opened() can drain pending events and stop. If inotify_init1 or the watch
    // fails, isWatching stays false.
    explicit OpenWatch(const QString& folder)
        : fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (fd >= 0)
            watching = inotify_add_watch(fd, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS) >= 0;
    }
    ~OpenWatch()
    {
        // Closing the descriptor ends the watch.
        if (fd >= 0)
            ::close(fd);
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool isWatching() const { return watching; }

    // Drains every pending event, so each call returns only events since the previous call, even
    // though the method is const. read returns -1 once the non-blocking descriptor has nothing
    // left, which ends the loop. An invalid descriptor ends it at once with an empty list.
    QStringList opened() const
    {
        QStringList names;
        // Aligned so that an inotify_event can be read in place from the buffer.
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got <= 0)
                return names;
            // Events are packed back to back: a header, then len bytes of null-padded name. A
            // 16-byte name field moves on by sizeof(inotify_event) + 16.
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // An event on the watched folder itself carries no name.
                names << (event->len > 0 ? QString::fromUtf8(event->name) : QStringLiteral("(the folder)"));
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    // Negative when inotify_init1 failed, which also leaves watching false.
    const int fd;
    bool watching = false;
};

} // namespace

// All tests share one FakeMaker server, started once and reset before each test. Each test also
// gets a fresh temporary folder.
class TestUpdateInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void notesOfTheLanguage_data();
    void notesOfTheLanguage();
    void failedNotesLeaveThePaneEmpty_data();
    void failedNotesLeaveThePaneEmpty();
    void notesNamingLocalFiles_data();
    void notesNamingLocalFiles();
    void withoutUpdaterTheDialogStays();
    void maximiseToggles();
    // Last: the application quits, which no later test could undo.
    void updateNowHandsOverToTheUpdater();

private:
    // The URLs of all requests the fake server recorded since its last reset.
    QStringList requestedUrls() const;
    // The notes of the user's language as the fetch gives them.
    QString fetchNotes();
    void makeProgramFolder(const QString& folder);

    FakeMaker fake;
    // Replaced in each init, which destroys the previous folder and its contents.
    std::unique_ptr<QTemporaryDir> dir;
};

void TestUpdateInfo::initTestCase()
{
    QtWarningGuard::install();
    QString error;
    // A server that fails to start fails the run with its own error text.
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

QString TestUpdateInfo::fetchNotes()
{
    ReleaseNotesFetch fetch;
    QSignalSpy fetched(&fetch, &ReleaseNotesFetch::Fetched);
    fetch.Start(releaseNotesAddress());
    // "(no outcome)" marks a fetch that never emitted within a minute. No test expects that text,
    // so the next comparison fails.
    if (!fetched.wait(60000))
        return QStringLiteral("(no outcome)");
    // The first argument of the first Fetched emission.
    return fetched.at(0).at(0).toString();
}

void TestUpdateInfo::notesOfTheLanguage_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("notesFile");
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<QString>("screenshot");
    // The loaded translation picks the notes file. None gives the Chinese file, en the English
    // one, whose HTML must be rendered, and cs the Czech one, which takes no screenshot.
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
    // The untranslated row installs nothing. removeTranslator on a translator never installed only
    // returns false.
    if (!translation.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(CORVANE_DIST_DIR "/lang/") + translation + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&translator);
    }
    {
        // The dialog lives in this block so it is destroyed before the translator is removed.
        const QString fetched = fetchNotes();
        UpdateInfo dialog;
        dialog.SetNotes(fetched);
        const QStringList urls = requestedUrls();
        // Exactly one request: the notes were fetched once and nothing else was asked for.
        QCOMPARE(urls.size(), 1);
        QVERIFY2(urls.first().endsWith(QStringLiteral("/vavezoz/update/ver/") + notesFile), qPrintable(urls.first()));
        auto* notes = dialog.findChild<QTextEdit*>(QStringLiteral("edtUpdateLog"));
        QVERIFY(notes);
        QVERIFY(notes->toPlainText().contains(shownText));
        // A raw "<li>" in the plain text would mean the HTML was shown as source.
        QVERIFY(!notes->toPlainText().contains(QLatin1String("<li>")));
        if (!screenshot.isEmpty()) {
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            saveScreenshot(&dialog, screenshot);
        }
    }
    QCoreApplication::removeTranslator(&translator);
}

void TestUpdateInfo::failedNotesLeaveThePaneEmpty_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<QString>("screenshot");
    // The first row's server never answers. The second sends its headers at once, then 200 bytes
    // at 2 bytes per second, which would take 100 seconds.
    QTest::newRow("silent notes") << QString() << QJsonObject{{"fault", "stall"}} << "updateinfo-empty-cn";
    QJsonObject drip = FakeMaker::reply(200, QByteArray(200, 'n'));
    drip.insert(QStringLiteral("fault"), QStringLiteral("drip"));
    drip.insert(QStringLiteral("rate"), 2);
    drip.insert(QStringLiteral("head_at_once"), true);
    QTest::newRow("notes at 2 B/s, cut off by the limit") << "en" << drip << "updateinfo-empty-en";
}

// The fetch ends by its own limit, however the notes trickle, and the dialog then shows an empty pane.
void TestUpdateInfo::failedNotesLeaveThePaneEmpty()
{
    QFETCH(QString, translation);
    QFETCH(QJsonObject, answer);
    QFETCH(QString, screenshot);
    const TransferLimits before = transferLimits();
    // Puts the original limits back on every exit, including a check that returns early.
    const auto restore = qScopeGuard([&before] { setTransferLimits(before); });
    TransferLimits shortened = before;
    // A two-second limit for the notes, so a failing fetch ends quickly.
    shortened.releaseNotesTimeoutSeconds = 2;
    setTransferLimits(shortened);
    QTranslator translator;
    if (!translation.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(CORVANE_DIST_DIR "/lang/") + translation + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&translator);
    }
    // Declared after the translator, so it runs first and removes the translator before the
    // translator is destroyed.
    const auto untranslate = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    QVERIFY(fake.answer(releaseNotesAddress(), answer));

    QElapsedTimer clock;
    clock.start();
    const QString fetched = fetchNotes();
    // Under 7 seconds: the 2-second limit plus 5 seconds of slack. A fetch that waited out the
    // trickle would fail here.
    QVERIFY2(clock.elapsed() < (shortened.releaseNotesTimeoutSeconds + 5) * 1000,
             qPrintable(QString::number(clock.elapsed())));
    // A failed or cut-off fetch yields an empty string, not the part received.
    QCOMPARE(fetched, QString());
    // The notes address was requested once and not retried.
    QCOMPARE(requestedUrls(), QStringList{releaseNotesAddress()});
    UpdateInfo dialog;
    dialog.SetNotes(fetched);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The pane stays empty.
    QCOMPARE(dialog.findChild<QTextEdit*>(QStringLiteral("edtUpdateLog"))->toPlainText(), QString());
    saveScreenshot(&dialog, screenshot);
}

void TestUpdateInfo::notesNamingLocalFiles_data()
{
    QTest::addColumn<QString>("notes"); // "%1" stands for the test's folder, "%2" for a picture in base 64
    QTest::addColumn<QString>("image"); // an image name the notes give, or empty
    QTest::addColumn<bool>("loaded");   // whether that image is the program's own and is shown
    QTest::newRow("endless device") << "<p>Fixes</p><img src=\"file:///dev/zero\">"
                                    << "file:///dev/zero" << false;
    QTest::newRow("pipe") << "<p>Fixes</p><img src=\"file://%1/pipe.png\">"
                          << "file://%1/pipe.png" << false;
    QTest::newRow("relative name") << "<p>Fixes</p><img src=\"picture.png\">"
                                   << "picture.png" << false;
    QTest::newRow("absolute file name") << "<p>Fixes</p><img src=\"%1/picture.png\">"
                                        << "%1/picture.png" << false;
    QTest::newRow("data address") << "<p>Fixes</p><img src=\"data:image/png;base64,%2\">"
                                  << "data:image/png;base64,%2" << false;
    QTest::newRow("CSS url()") << "<p style=\"background-image: url(picture.png)\">Fixes</p>" << QString() << false;
    QTest::newRow("CSS @import") << "<html><head><style>@import url(\"style.css\");</style></head>"
                                    "<body><p>Fixes</p></body></html>"
                                 << QString() << false;
    QTest::newRow("link") << "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\">"
                             "</head><body><p>Fixes</p></body></html>"
                          << QString() << false;
    QTest::newRow("table background") << "<table background=\"picture.png\"><tr><td>Fixes</td></tr></table>"
                                      << QString() << false;
    QTest::newRow("compiled-in picture") << "<p>Fixes</p><img src=\":/images/Icon_464.ico\">"
                                         << "qrc:/images/Icon_464.ico" << true;
}

void TestUpdateInfo::notesNamingLocalFiles()
{
    QFETCH(QString, notes);
    QFETCH(QString, image);
    QFETCH(bool, loaded);
    // A picture and a style sheet that would show if they were read: the style sheet hides the notes' text.
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // A 300×200 red picture saved as picture.png in the test's folder.
    QVERIFY(picture.save(dir->filePath(QStringLiteral("picture.png"))));
    QByteArray png;
    {
        // The same picture as PNG bytes in memory, for the base64 %2 of the data-address row.
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
    }
    writeFile(dir->filePath(QStringLiteral("style.css")), "p { font-size: 1px; color: red; }");
    // A pipe named pipe.png. RefusedFileAt also reports whether it was ever opened.
    RefusedFileAt pipe(RefusedKind::Pipe, dir->filePath(QStringLiteral("pipe.png")), 0);
    QVERIFY(pipe.isMade());
    // Both the notes and the expected image name get the folder path for %1 and the base64 PNG for
    // %2.
    for (QString* text : {&notes, &image})
        text->replace(QLatin1String("%1"), dir->path())
            .replace(QLatin1String("%2"), QString::fromLatin1(png.toBase64()));
    QVERIFY(fake.answer(releaseNotesAddress(), FakeMaker::reply(200, notes.toUtf8())));
    // Relative names would be looked up in the working folder.
    const QString working = QDir::currentPath();
    // Restores the working folder on every exit.
    const auto back = qScopeGuard([&working] { QDir::setCurrent(working); });
    QVERIFY(QDir::setCurrent(dir->path()));
    // The watch begins after the test's own files are made, so their creation does not count.
    const OpenWatch watch(dir->path());
    QVERIFY(watch.isWatching());

    const QString fetched = fetchNotes();
    QElapsedTimer clock;
    // The clock times only building and drawing the dialog. Reading an endless device or opening
    // the pipe there would push it past one second.
    clock.start();
    {
        UpdateInfo dialog;
        dialog.SetNotes(fetched);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* view = dialog.findChild<QTextEdit*>(QStringLiteral("edtUpdateLog"));
        const QImage shown = view->viewport()->grab().toImage();
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(view->toPlainText().contains(QLatin1String("Fixes")));
        if (!image.isEmpty()) {
            // Looks up the document's resource under the image name, whether it is held as raw
            // bytes or as a pixmap. Only the compiled-in picture, registered under its qrc: name,
            // may yield an image wider than one pixel.
            const QVariant resource = view->document()->resource(QTextDocument::ImageResource, QUrl(image));
            QPixmap drawn;
            if (resource.userType() == QMetaType::QByteArray)
                drawn.loadFromData(resource.toByteArray());
            else
                drawn = resource.value<QPixmap>();
            QCOMPARE(drawn.width() > 1, loaded);
        }
        // Nothing red: neither the picture nor the style sheet's text colour.
        bool red = false;
        // Every second pixel in both directions is checked for pure red, the colour of both the
        // picture and the style sheet's text.
        for (int y = 0; y < shown.height() && !red; y += 2) {
            for (int x = 0; x < shown.width() && !red; x += 2)
                red = shown.pixelColor(x, y) == QColor(Qt::red);
        }
        QVERIFY(!red);
        // Only the link row saves a screenshot.
        if (QTest::currentDataTag() == QLatin1String("link"))
            saveScreenshot(&dialog, QStringLiteral("updateinfo-notes-naming-files"));
    }
    // Nothing in the folder, the folder itself included, was opened or read while the dialog was
    // built and shown.
    QCOMPARE(watch.opened(), QStringList());
    // The pipe was never opened either.
    QVERIFY(!pipe.pipeWasOpened());
}

void TestUpdateInfo::makeProgramFolder(const QString& folder)
{
    // The real updater, copied from the build's dist folder.
    const QString updater = executablePath(folder, QStringLiteral("corvane-update"));
    QVERIFY(QFile::copy(executablePath(QStringLiteral(CORVANE_DIST_DIR), QStringLiteral("corvane-update")), updater));
    QDir().mkpath(folder + QStringLiteral("/lang"));
    QDir().mkpath(folder + QStringLiteral("/update/enc"));
    QVERIFY(QFile::copy(QStringLiteral(CORVANE_DIST_DIR "/lang/en.qm"), folder + QStringLiteral("/lang/en.qm")));
    // The updater is given an English translation and language 2 in config.ini.
    writeFile(folder + QStringLiteral("/config.ini"), "[config]\nlanguage=2\n");
    writeFile(folder + QStringLiteral("/info.ini"),
              "[config]\nurl=" + fake.url(QStringLiteral("/Update.json")).toUtf8() + "\n");
    // Stands in for Corvane: records that the updater started it.
    writeFile(folder + QStringLiteral("/Corvane"), "#!/bin/sh\necho started > \"$(dirname \"$0\")/started\"\n");
    // Executable by its owner, so the updater can start it.
    QFile::setPermissions(folder + QStringLiteral("/Corvane"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestUpdateInfo::updateNowHandsOverToTheUpdater()
{
    const QString folder = dir->filePath(QStringLiteral("program"));
    QVERIFY(QDir().mkpath(folder));
    makeProgramFolder(folder);
    writeFile(folder + QStringLiteral("/notes.txt"), "old notes");
    // The new content the manifest announces for notes.txt, which starts as "old notes".
    const QByteArray changed = "new notes of the next version";
    // The manifest at /Update.json lists notes.txt with the new content under /files, and the fake
    // server serves that file at /files/notes.txt.
    QVERIFY(fake.answer(fake.url(QStringLiteral("/Update.json")),
                        FakeMaker::reply(200, manifestJson(fake.url(QStringLiteral("/files")),
                                                           {entryJson(QStringLiteral("/notes.txt"), changed)}))));
    QVERIFY(fake.answer(fake.url(QStringLiteral("/files/notes.txt")), FakeMaker::reply(200, changed)));

    // A decoy of the same name earlier on PATH: only the program folder's updater may run.
    const QString decoyFolder = dir->filePath(QStringLiteral("decoy"));
    QVERIFY(QDir().mkpath(decoyFolder));
    // The decoy only leaves a decoy-ran file in the test's folder when it runs.
    writeFile(decoyFolder + QStringLiteral("/corvane-update"),
              "#!/bin/sh\necho ran > \"" + dir->filePath(QStringLiteral("decoy-ran")).toUtf8() + "\"\n");
    QFile::setPermissions(decoyFolder + QStringLiteral("/corvane-update"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // The decoy folder comes first on PATH, so a lookup by bare name would reach it before
    // anything else.
    qputenv("PATH", QFile::encodeName(decoyFolder) + ':' + path);
    qputenv("CORVANE_UPDATE_BOX_LOG", QFile::encodeName(dir->filePath(QStringLiteral("boxes.txt"))));

    UpdateInfo dialog;
    dialog.SetProgramFolder(folder);
    dialog.show();
    auto* update = dialog.findChild<QPushButton*>(QStringLiteral("btnUpdate"));
    QVERIFY(update);
    // Nothing asked to quit before the click.
    QVERIFY(!quitRequested());
    QTest::mouseClick(update, Qt::LeftButton);
    // Both variables are put back right after the click, so later code sees the original
    // environment.
    qputenv("PATH", path);
    qunsetenv("CORVANE_UPDATE_BOX_LOG");
    // Corvane quits for the updater, which starts it again.
    QVERIFY(quitRequested());

    // The stub writes started when the updater launches it after updating, within a minute.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder + QStringLiteral("/started")), 60000);
    // The updater replaced notes.txt with the served content.
    QCOMPARE(readFile(folder + QStringLiteral("/notes.txt")), changed);
    QVERIFY(!QFile::exists(dir->filePath(QStringLiteral("decoy-ran"))));
    // The fake server saw the download of the changed file.
    QVERIFY(requestedUrls().contains(fake.url(QStringLiteral("/files/notes.txt"))));
}

void TestUpdateInfo::withoutUpdaterTheDialogStays()
{
    UpdateInfo dialog;
    // A folder with no updater in it.
    dialog.SetProgramFolder(dir->path());
    dialog.show();
    // Starting the updater fails for that folder.
    QVERIFY(!startUpdater(dir->path()));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnUpdate")), Qt::LeftButton);
    // The failed hand-over must leave the dialog open and must not ask to quit.
    QVERIFY(dialog.isVisible());
    QVERIFY(!quitRequested());
}

void TestUpdateInfo::maximiseToggles()
{
    UpdateInfo dialog;
    dialog.show();
    auto* maximise = dialog.findChild<QPushButton*>(QStringLiteral("btnMax"));
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A 38×38 button.
    QCOMPARE(maximise->size(), QSize(38, 38));
    QCOMPARE(maximise->text(), QString(QChar(0xF2D0)));
    // Each click switches the button's glyph between two code points. The MAX property follows:
    // true after the first click, false after the second.
    QTest::mouseClick(maximise, Qt::LeftButton);
    QCOMPARE(maximise->text(), QString(QChar(0xF2D2)));
    QVERIFY(dialog.property("MAX").toBool());
    QTest::mouseClick(maximise, Qt::LeftButton);
    QCOMPARE(maximise->text(), QString(QChar(0xF2D0)));
    QVERIFY(!dialog.property("MAX").toBool());
}

QTEST_MAIN(TestUpdateInfo)
#include "tst_updateinfo.moc"
