/*
 * Checks the startup helpers in process and the program itself as a child. It covers the defaults
 * of readStartupSettings, the mapping from language index to translation file, what loadTranslator
 * does to translations and the default locale, removeLeftoverFiles, and a real run that must tidy
 * its own folder without writing config.ini. The translation paths are relative ("./lang/..."), so
 * the translator tests switch into the dist folder while loading and switch back before checking.
 * They also remove the translator and reset the default locale, so later rows see untranslated
 * text.
 */
#include "Startup.h"
#include "Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void settings_data();
    void settings();
    void translationFiles_data();
    void translationFiles();
    void loadsTranslatorOfLanguage_data();
    void loadsTranslatorOfLanguage();
    void missingTranslationShowsSource();
    void removesLeftovers();
    void programRunsInItsFolderAndCleansUp();

private:
    // Writes a one-byte file; a failing QVERIFY here only leaves this helper, and the calling test
    // goes on.
    static void touch(const QString& path)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
};

// Each key falls back on its own: language 2, mode 0, guide shown; "only language" keeps the
// defaults for the other two.
void TestStartup::settings_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("showGuide");
    QTest::newRow("no file") << QString() << 2 << 0 << true;
    QTest::newRow("empty section") << "[config]\n" << 2 << 0 << true;
    QTest::newRow("all keys") << "[config]\nlanguage=3\nmode=1\nshowguide=false\n" << 3 << 1 << false;
    QTest::newRow("only language") << "[config]\nlanguage=9\n" << 9 << 0 << true;
}

void TestStartup::settings()
{
    QFETCH(QString, ini);
    QFETCH(int, language);
    QFETCH(int, mode);
    QFETCH(bool, showGuide);
    QTemporaryDir dir;
    const QString path = dir.filePath("config.ini");
    if (!ini.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ini.toUtf8());
    }
    // The settings object is built on the path even when the file does not exist.
    const StartupSettings read = readStartupSettings(QSettings(path, QSettings::IniFormat));
    QCOMPARE(read.language, language);
    QCOMPARE(read.mode, mode);
    QCOMPARE(read.showGuide, showGuide);
    // Reading must not create the file: the "no file" row still has none afterwards.
    QCOMPARE(QFile::exists(path), !ini.isNull());
}

void TestStartup::translationFiles_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("file");
    // Index i maps to names[i], so 6 gives "./lang/de.qm"; 11 and -1 lie outside the table and
    // fall back to the English file.
    const char* names[] = {"cn", "tc", "en", "ru", "fr", "es", "de", "it", "pl", "cs", "nl"};
    for (int i = 0; i < 11; ++i)
        QTest::addRow("%d", i) << i << QStringLiteral("./lang/%1.qm").arg(names[i]);
    QTest::newRow("unknown 11") << 11 << "./lang/en.qm";
    QTest::newRow("negative") << -1 << "./lang/en.qm";
}

void TestStartup::translationFiles()
{
    QFETCH(int, language);
    QFETCH(QString, file);
    QCOMPARE(translationFile(language), file);
}

// Each row gives the expected translation of "确定", the default locale, and its short name for
// December; the unknown index 11 behaves like English.
void TestStartup::loadsTranslatorOfLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("december");
    QTest::newRow("Chinese") << 0 << "确定"
                             << "zh_CN"
                             << "12月";
    QTest::newRow("English") << 2 << "OK"
                             << "en_GB"
                             << "Dec";
    QTest::newRow("German") << 6 << "OK"
                            << "de_DE"
                            << "Dez.";
    QTest::newRow("unknown index") << 11 << "OK"
                                   << "en_GB"
                                   << "Dec";
}

void TestStartup::loadsTranslatorOfLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, ok);
    QFETCH(QString, locale);
    QFETCH(QString, december);
    const QString old = QDir::currentPath();
    QVERIFY(QDir::setCurrent(CORVANE_DIST_DIR));
    QTranslator translator;
    loadTranslator(&translator, language);
    // A second load into the same translator must still leave one working translation, which the
    // test removes only once.
    loadTranslator(&translator, language);
    // The working folder is restored before checking, since the files are read during
    // loadTranslator.
    QDir::setCurrent(old);
    QCOMPARE(QCoreApplication::translate("QObject", "确定"), ok);
    // Dates that Qt formats (the date fields and their calendars) follow the interface language.
    QCOMPARE(QLocale().name(), locale);
    QCOMPARE(QLocale().monthName(12, QLocale::ShortFormat), december);
    QCoreApplication::removeTranslator(&translator);
    // Puts the default locale back to C so the next row starts from a known locale, then checks
    // that the source text shows again.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(QCoreApplication::translate("QObject", "确定"), QStringLiteral("确定"));
}

void TestStartup::missingTranslationShowsSource()
{
    QTranslator translator;
    const QString old = QDir::currentPath();
    QVERIFY(QDir::setCurrent(CORVANE_DIST_DIR));
    // The first load finds the file; the second runs from an empty folder, where no translation
    // file exists.
    loadTranslator(&translator, 2);
    QTemporaryDir empty;
    QDir::setCurrent(empty.path());
    loadTranslator(&translator, 2);
    QDir::setCurrent(old);
    // The failed second load must empty the translator rather than keep the earlier translation,
    // so the source text shows.
    QVERIFY(translator.isEmpty());
    QCOMPARE(QCoreApplication::translate("QObject", "确定"), QStringLiteral("确定"));
    QCoreApplication::removeTranslator(&translator);
}

void TestStartup::removesLeftovers()
{
    QTemporaryDir dir;
    QDir folder(dir.path());
    QVERIFY(folder.mkdir("lang"));
    // Names ending in _Old or ~tmp are leftovers, also inside lang; the program itself and
    // unrelated files must stay.
    for (const char* name : {"Corvane_Old", "Corvane_~tmp", "tpms.bin.~tmp", "lang/en.qm.~tmp", "Corvane", "keep.txt"})
        touch(folder.filePath(name));

    const QStringList removed = removeLeftoverFiles(dir.path(), "Corvane");
    // Four leftovers out of six files; a second call finds nothing more to remove.
    QCOMPARE(removed.size(), 4);
    QVERIFY(!QFile::exists(folder.filePath("Corvane_Old")));
    QVERIFY(!QFile::exists(folder.filePath("Corvane_~tmp")));
    QVERIFY(!QFile::exists(folder.filePath("tpms.bin.~tmp")));
    QVERIFY(!QFile::exists(folder.filePath("lang/en.qm.~tmp")));
    QVERIFY(QFile::exists(folder.filePath("Corvane")));
    QVERIFY(QFile::exists(folder.filePath("keep.txt")));
    QVERIFY(removeLeftoverFiles(dir.path(), "Corvane").isEmpty());
}

void TestStartup::programRunsInItsFolderAndCleansUp()
{
    // A copy of the program in a folder of its own, started from elsewhere: it must clean its own folder.
    QTemporaryDir dir;
    const QDir folder(dir.path());
    QVERIFY(QFile::copy(QStringLiteral(CORVANE_DIST_DIR "/Corvane"), folder.filePath("Corvane")));
    // Makes the copy readable, writable and executable by its owner so it can be started.
    QFile::setPermissions(folder.filePath("Corvane"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    touch(folder.filePath("Corvane_Old"));
    touch(folder.filePath("config.ini.~tmp"));
    QVERIFY(folder.mkdir("tmp"));

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Its own tmp folder as TMPDIR keeps this run from meeting another running instance through a
    // shared temporary folder.
    env.insert("TMPDIR", folder.filePath("tmp"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    // Started from the system temporary folder, so the cleanup must aim at the program's own
    // folder rather than the working one.
    program.setWorkingDirectory(QDir::tempPath());
    program.start(folder.filePath("Corvane"), QStringList());
    QVERIFY(program.waitForStarted());
    // Both leftovers must vanish within 20 s of the start.
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(folder.filePath("Corvane_Old")), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(folder.filePath("config.ini.~tmp")), 20000);
    program.terminate();
    // The program is stopped before config.ini is checked, so nothing written late is missed.
    QVERIFY(program.waitForFinished(10000));
    // Nothing is written to config.ini at start.
    QVERIFY(!QFile::exists(folder.filePath("config.ini")));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
