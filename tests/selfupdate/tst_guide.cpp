// The first-run guide and the picture panel of the release-notes dialog.
#include "../app/AccountTestSupport.h"

#include "CarouselImageWindow.h"
#include "OptGuide.h"
#include "SelfUpdateArt.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

// Each test runs in a fresh temporary folder that is also the working folder. A config.ini the
// guide writes therefore lands there and is gone before the next test.
class TestGuide : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pictureOfTheLanguage_data();
    void pictureOfTheLanguage();
    void okButtonStoresOnlyWhenTicked_data();
    void okButtonStoresOnlyWhenTicked();
    void showGuideReturnsOnClose();
    void carouselPictures_data();
    void carouselPictures();
    void carouselSwitchButton();

private:
    // Writes a 40×60 picture of one colour as <name>.png into the test's folder and returns its
    // path. Whether the save worked is not checked.
    QString solidPicture(const QString& name, const QColor& colour);

    // Replaced in each init, which destroys the previous folder and its files.
    std::unique_ptr<QTemporaryDir> dir;
    // The working folder from before the tests, restored after each one.
    QString startFolder;
};

void TestGuide::initTestCase()
{
    QtWarningGuard::install();
    registerSelfUpdateArt();
    startFolder = QDir::currentPath();
}

void TestGuide::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    // Relative names such as config.ini now resolve inside the test's folder.
    QVERIFY(QDir::setCurrent(dir->path()));
}

void TestGuide::cleanup()
{
    // Widgets left by a test are deleted before the working folder is restored and before Qt
    // warnings are checked.
    deleteTopLevelWidgets();
    QDir::setCurrent(startFolder);
    VERIFY_NO_QT_WARNINGS();
}

void TestGuide::pictureOfTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("picture");
    // Languages 0 and 1 share the Chinese picture and 3 gets the Russian one. Both 9 and the
    // out-of-range 42 fall back to English.
    QTest::newRow("simplified Chinese") << 0 << ":/images/cn.png";
    QTest::newRow("traditional Chinese") << 1 << ":/images/cn.png";
    QTest::newRow("English") << 2 << ":/images/en.png";
    QTest::newRow("Russian") << 3 << ":/images/ru.png";
    QTest::newRow("Czech") << 9 << ":/images/en.png";
    QTest::newRow("out of range") << 42 << ":/images/en.png";
}

void TestGuide::pictureOfTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, picture);
    QCOMPARE(guideImageFor(language), picture);
    const QImage image(picture);
    // Each picture must load from the resources at 764×561. A missing resource gives a null image
    // and fails here.
    QCOMPARE(image.size(), QSize(764, 561));
}

void TestGuide::okButtonStoresOnlyWhenTicked_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("byOk");
    QTest::addColumn<bool>("stored");
    // Only OK with the box ticked writes config.ini. Closing the window writes nothing, even when
    // the box is ticked.
    QTest::newRow("ticked, OK") << true << true << true;
    QTest::newRow("not ticked, OK") << false << true << false;
    QTest::newRow("ticked, closed") << true << false << false;
}

void TestGuide::okButtonStoresOnlyWhenTicked()
{
    QFETCH(bool, ticked);
    QFETCH(bool, byOk);
    QFETCH(bool, stored);
    auto* guide = new OptGuide;
    // With WA_DeleteOnClose and the QPointer, the test can wait until the guide is destroyed
    // before it checks config.ini.
    guide->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<OptGuide> alive(guide);
    guide->show();
    guide->findChild<QCheckBox*>(QStringLiteral("cbNotShow"))->setChecked(ticked);
    if (byOk)
        QTest::mouseClick(guide->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    else
        guide->close();
    // Deletion on close is deferred to the event loop, so this polls until the pointer turns null.
    QTRY_VERIFY(alive.isNull());
    QCOMPARE(QFile::exists(QStringLiteral("config.ini")), stored);
    if (stored) {
        QSettings settings(QStringLiteral("config.ini"), QSettings::IniFormat);
        // The stored value is read back as the string "false".
        QCOMPARE(settings.value(QStringLiteral("config/showguide")).toString(), QStringLiteral("false"));
    }
}

void TestGuide::showGuideReturnsOnClose()
{
    QTranslator russian;
    // The Russian translation, matching language 3, the row that gives ru.png.
    QVERIFY(russian.load(QStringLiteral(CORVANE_DIST_DIR "/lang/ru.qm")));
    QCoreApplication::installTranslator(&russian);
    bool shot = false;
    // Closes the guide from inside its wait, like its close button, after taking the screenshot.
    QTimer::singleShot(0, [&shot] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* guide = qobject_cast<OptGuide*>(window);
            if (!guide)
                continue;
            QVERIFY(QTest::qWaitForWindowExposed(guide));
            // The label must hold a picture of the language pictures' 764×561 size.
            QCOMPARE(guide->findChild<QLabel*>(QStringLiteral("label"))->pixmap(Qt::ReturnByValue).size(),
                     QSize(764, 561));
            saveScreenshot(guide, QStringLiteral("guide-ru"));
            shot = true;
            guide->close();
        }
    });
    ShowGuide(3);
    QCoreApplication::removeTranslator(&russian);
    QVERIFY(shot);
    // Closing without OK stores nothing.
    QVERIFY(!QFile::exists(QStringLiteral("config.ini")));
    // No guide window may outlive ShowGuide.
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<OptGuide*>(window));
}

QString TestGuide::solidPicture(const QString& name, const QColor& colour)
{
    QImage image(40, 60, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir->filePath(name + QStringLiteral(".png"));
    image.save(path);
    return path;
}

void TestGuide::carouselPictures_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("visibleButtons");
    // With no pictures a fallback covers the panel. One picture needs no switch buttons, and three
    // pictures get one button each.
    QTest::newRow("none: the fallback picture") << 0 << 0;
    QTest::newRow("one: no buttons") << 1 << 0;
    QTest::newRow("three") << 3 << 3;
}

void TestGuide::carouselPictures()
{
    QFETCH(int, count);
    QFETCH(int, visibleButtons);
    const QList<QColor> colours = {Qt::red, Qt::green, Qt::blue};
    QStringList files;
    // count may be at most three, the number of colours.
    for (int i = 0; i < count; ++i)
        files << solidPicture(QString::number(i), colours.at(i));
    CarouselImageWindow panel;
    panel.resize(100, 200);
    panel.SetImageList(files);
    panel.Start();
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    int visible = 0;
    for (QRadioButton* button : panel.findChildren<QRadioButton*>())
        visible += button->isVisible() ? 1 : 0;
    QCOMPARE(visible, visibleButtons);
    const QImage shown = panel.grab().toImage();
    // Sampled at half the width and a third of the height, which is (50, 66) on this 100×200
    // panel.
    const QColor centre = shown.pixelColor(shown.width() / 2, shown.height() / 3);
    if (count == 0) {
        // The fallback picture over the whole panel, not an empty panel.
        const QPixmap fallback(QStringLiteral(":/images/update.png"));
        QCOMPARE(fallback.size(), QSize(218, 457));
        // The expected image is the window colour with the 218×457 fallback stretched over the
        // whole panel. The grab must match it pixel for pixel.
        QImage expected(shown.size(), QImage::Format_RGB32);
        expected.fill(panel.palette().color(QPalette::Window));
        QPainter painter(&expected);
        painter.drawPixmap(expected.rect(), fallback);
        painter.end();
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), expected);
        // Something other than the background must be drawn at the sample point.
        QVERIFY(centre != panel.palette().color(QPalette::Window));
    } else {
        // The first picture is the one shown at the start.
        QCOMPARE(centre, colours.first());
    }
    QSignalSpy clicked(&panel, &CarouselImageWindow::onclicked);
    // A click near the top emits onclicked once with index 0, even when only the fallback is
    // shown.
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(50, 20));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toInt(), 0);
}

void TestGuide::carouselSwitchButton()
{
    const QStringList files = {solidPicture(QStringLiteral("r"), Qt::red), solidPicture(QStringLiteral("g"), Qt::green),
                               solidPicture(QStringLiteral("b"), Qt::blue)};
    CarouselImageWindow panel;
    panel.resize(100, 200);
    panel.SetImageList(files);
    panel.Start();
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const QList<QRadioButton*> buttons = panel.findChildren<QRadioButton*>();
    QCOMPARE(buttons.size(), 3);
    // The timer's step, without waiting for it: fades towards the next picture, whose button is checked.
    panel.onImageChangeTimeout();
    QCOMPARE(panel.CurrentIndex(), 1);
    QVERIFY(buttons.at(1)->isChecked());
    // A button click jumps straight to its picture, backwards as well.
    panel.onImageSwitchButtonClicked(0);
    QCOMPARE(panel.CurrentIndex(), 0);
    QVERIFY(buttons.at(0)->isChecked());
    panel.onImageSwitchButtonClicked(2);
    // The index is checked at once. The picture itself is only waited for below, since blue is
    // picture 2.
    QCOMPARE(panel.CurrentIndex(), 2);
    // Once the fade has run its course the chosen picture is what the panel shows.
    QTRY_COMPARE_WITH_TIMEOUT(panel.grab().toImage().pixelColor(50, 60), QColor(Qt::blue), 5000);
}

QTEST_MAIN(TestGuide)
#include "tst_guide.moc"
