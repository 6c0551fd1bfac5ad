// The window's fonts on a screen of 144 logical DPI (factor 1.5): every widget's pixel size becomes 15, and each
// keeps its own family.
#include "IconHelper.h"
#include "MainWindowProbe.h"
#include "WindowTestSupport.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

class TestMainWindowDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fontsFollowTheScreen();
};

void TestMainWindowDpi::initTestCase()
{
    OwnWarnings::install();
    if (qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch()) != 144)
        QSKIP("the screen does not report 144 DPI (QT_FONT_DPI)");
}

void TestMainWindowDpi::fontsFollowTheScreen()
{
    WindowTestFolder folder;
    MainWindow window;
    Ui::MainWindow* ui = MainWindowProbe::form(window);
    for (const QWidget* widget : window.findChildren<QWidget*>())
        QVERIFY2(widget->font().pixelSize() == 15, qPrintable(widget->objectName()));
    QCOMPARE(window.font().pixelSize(), 15);
    // Families stay: the page buttons' own face, the glyphs' icon font.
    QCOMPARE(ui->btnUpdate->font().family(), QStringLiteral("微软雅黑"));
    QCOMPARE(ui->btnClose->font().family(), IconHelper::Instance()->iconFont().family());
    QCOMPARE(ui->lab_Ico->font().family(), IconHelper::Instance()->iconFont().family());
    QVERIFY(OwnWarnings::take().isEmpty());
}

QTEST_MAIN(TestMainWindowDpi)
#include "tst_mainwindowdpi.moc"
