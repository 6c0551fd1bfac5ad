// The updater's language table: the built translation files shared with the main program, of which the updater
// takes Simplified and Traditional Chinese, English and Russian, and English for every other index. Its window
// holds its texts in those four languages, and its boxes keep their buttons' padding in them.

#include "FontSubstitutes.h"
#include "LoopbackHttpServer.h"
#include "OpenedDialogs.h"
#include "WidgetFit.h"
#include "updater/MainWindow.h"
#include "updater/UpdateBoxes.h"
#include "updater/UpdaterGlobals.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

const char* const languageCodes[] = {"cn", "tc", "en", "ru", "fr", "es", "de", "it", "pl", "cs", "nl"};

// What a translation file shows for a message: its translation, or the source where it has none (lrelease
// leaves out unfinished entries without text and those equal to their source).
QString shownText(const QString& code, const QString& context, const QString& source)
{
    QFile file(QStringLiteral(CORVANE_SOURCE_DIR "/lang/%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QXmlStreamReader xml(&file);
    QString currentContext;
    QString currentSource;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            currentContext = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            currentSource = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && currentContext == context && currentSource == source) {
            const QString text = xml.readElementText();
            return text.isEmpty() ? source : text;
        }
    }
    return source;
}

} // namespace

class TestUpdaterLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void languageTable_data();
    void languageTable();
    void boxesKeepTheirPadding_data();
    void boxesKeepTheirPadding();

private:
    LoopbackHttpServer server;
    QTemporaryDir folder;
    QTranslator translator;
};

void TestUpdaterLanguages::initTestCase()
{
    // The updater keeps the system's font, which Windows names and the program's substitutes stand in for.
    installFontSubstitutions();
    QApplication::setFont(QFont(QStringLiteral("MS Shell Dlg 2"), 9));
    QDir().mkpath(QStringLiteral(CORVANE_SCREENSHOT_DIR));
    QVERIFY(server.listen());
    // The manifest request stalls, so the window stays at its first texts.
    server.setRoute(QStringLiteral("/Update.json"), "{}", 200, LoopbackHttpServer::Fault::Stall);
    QVERIFY(folder.isValid());
    QVERIFY(QDir::setCurrent(folder.path()));
    QDir().mkpath(QStringLiteral("lang"));
    for (const char* code : languageCodes) {
        const QString name = QStringLiteral("lang/%1.qm").arg(QLatin1String(code));
        QVERIFY2(QFile::copy(QStringLiteral(CORVANE_DIST_DIR "/") + name, folder.filePath(name)), qPrintable(name));
    }
    Updater::setProgramFolder(folder.path());
    QSettings info(folder.filePath(QStringLiteral("info.ini")), QSettings::IniFormat);
    info.setValue(QStringLiteral("config/url"), server.url(QStringLiteral("/Update.json")));
    info.sync();
    Updater::UpdateBoxSeam::setCollecting(true);
}

void TestUpdaterLanguages::cleanup()
{
    QCoreApplication::removeTranslator(&translator);
}

void TestUpdaterLanguages::languageTable_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("shown"); // the language file whose texts the window shows
    for (int i = 0; i < int(sizeof(languageCodes) / sizeof(languageCodes[0])); ++i)
        QTest::newRow(languageCodes[i]) << i << QString::fromLatin1(i <= 3 ? languageCodes[i] : "en");
    QTest::newRow("past the list") << 11 << QStringLiteral("en");
    QTest::newRow("negative") << -1 << QStringLiteral("en");
}

void TestUpdaterLanguages::languageTable()
{
    QFETCH(int, language);
    QFETCH(QString, shown);
    Updater::loadLanguage(translator, language);
    Updater::MainWindow window;
    const QString title = shownText(shown, QStringLiteral("UPDATE"), QStringLiteral("更新助手"));
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("label_2"))->text(),
             shownText(shown, QStringLiteral("UPDATE"), QStringLiteral("更新过程中请暂时不要使用%1软件并保持网络畅通"))
                 .arg(QStringLiteral("Corvane")));
    if (language >= 0 && language <= 3) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList problems = WidgetFit::unfitTexts(&window, shown, QStringLiteral("updater"));
        QVERIFY2(problems.isEmpty(), qPrintable(QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
    }
    Updater::UpdateBoxSeam::takeShown();
}

void TestUpdaterLanguages::boxesKeepTheirPadding_data()
{
    QTest::addColumn<int>("language");
    for (int i = 0; i <= 3; ++i)
        QTest::newRow(languageCodes[i]) << i;
}

// The updater's information box and question over its window, in each of its languages: every button keeps 6 px
// beside what it draws. Each box is saved as <lang>-update-box-<n>.png.
void TestUpdaterLanguages::boxesKeepTheirPadding()
{
    QFETCH(int, language);
    const QString code = QString::fromLatin1(languageCodes[language]);
    Updater::loadLanguage(translator, language);
    Updater::MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList problems;
    int opened = 0;
    const OpenedDialogs boxes([&](QDialog* box) {
        const QString name = QStringLiteral("box %1").arg(++opened);
        problems << WidgetFit::unpaddedButtons(box, code, name, 6);
        const QString shot = QStringLiteral(CORVANE_SCREENSHOT_DIR "/%1-update-box-%2.png").arg(code).arg(opened);
        if (!box->grab().save(shot))
            problems << code + QLatin1Char('\t') + name + QStringLiteral("\tno screenshot ") + shot;
    });
    Updater::UpdateBoxSeam::setCollecting(false);
    Updater::showInformation(&window, window.windowTitle(), QStringLiteral("V3.3"));
    Updater::askQuestion(&window, window.windowTitle(), QStringLiteral("V3.3"));
    Updater::UpdateBoxSeam::setCollecting(true);
    QCOMPARE(boxes.seen(), (QStringList{QStringLiteral("QMessageBox"), QStringLiteral("QMessageBox")}));
    QVERIFY2(problems.isEmpty(), qPrintable(QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestUpdaterLanguages)
#include "tst_updaterlanguages.moc"
