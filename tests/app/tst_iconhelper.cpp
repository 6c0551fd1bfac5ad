/*
 * Checks how pixel sizes are scaled for the screen's DPI, and the IconHelper singleton that puts
 * icon-font glyphs on labels and buttons. Each factor row multiplies a size by scaleFactorForDpi
 * and truncates the result to an int. The glyph rows set each glyph on a label and a push button,
 * then check the text, the font family and that the font really contains the glyph.
 */
#include "IconHelper.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

class TestIconHelper : public QObject
{
    Q_OBJECT

private slots:
    void factor_data();
    void factor();
    void scaledSizeOnTestScreen();
    void glyphsComeFromTheIconFont_data();
    void glyphsComeFromTheIconFont();
};

void TestIconHelper::factor_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("expected");
    // The rows fit dpi/96 up to 192 dpi, for example 168 gives 12 × 1.75 = 21. At 288 the row
    // expects 14 = 7 × 2, and below 96 the size stays unscaled.
    QTest::newRow("96") << 96.0 << 13 << 13;
    QTest::newRow("120") << 120.0 << 13 << 16;
    QTest::newRow("120 font") << 120.0 << 10 << 12;
    QTest::newRow("144") << 144.0 << 10 << 15;
    QTest::newRow("168") << 168.0 << 12 << 21;
    QTest::newRow("192") << 192.0 << 12 << 24;
    QTest::newRow("288") << 288.0 << 7 << 14;
    QTest::newRow("below 96") << 72.0 << 9 << 9;
}

void TestIconHelper::factor()
{
    QFETCH(double, dpi);
    QFETCH(int, pixels);
    QFETCH(int, expected);
    // int() truncates, so at 120 dpi 13 × 1.25 = 16.25 becomes 16.
    QCOMPARE(int(pixels * scaleFactorForDpi(dpi)), expected);
}

void TestIconHelper::scaledSizeOnTestScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    // ScaledSize must agree with the same sum done on the primary screen's logical DPI.
    QCOMPARE(ScaledSize(10), int(10 * scaleFactorForDpi(screen->logicalDotsPerInch())));
}

void TestIconHelper::glyphsComeFromTheIconFont_data()
{
    QTest::addColumn<int>("glyph");
    // Each row is named by its code point in hex.
    for (int glyph : {0xF015, 0xF013, 0xF068, 0xF2D0, 0xF2D2, 0xF00D, 0xF2BE})
        QTest::newRow(qPrintable(QString::number(glyph, 16))) << glyph;
}

void TestIconHelper::glyphsComeFromTheIconFont()
{
    QFETCH(int, glyph);
    IconHelper* icons = IconHelper::Instance();
    // Instance hands back the same object on every call.
    QCOMPARE(IconHelper::Instance(), icons);
    QCOMPARE(icons->iconFont().family(), QStringLiteral("FontAwesome"));

    QLabel label;
    QPushButton button;
    icons->SetIcon(&label, QChar(glyph), 13);
    icons->SetIcon(&button, QChar(glyph), 12);
    QCOMPARE(label.text(), QString(QChar(glyph)));
    QCOMPARE(button.text(), QString(QChar(glyph)));
    QCOMPARE(label.font().family(), QStringLiteral("FontAwesome"));
    QVERIFY(QFontMetrics(label.font()).inFont(QChar(glyph)));
    // The point sizes are compared only where scaling leaves 10 unchanged, so the sizes passed in
    // can be expected exactly.
    if (ScaledSize(10) == 10) {
        QCOMPARE(label.font().pointSize(), 13);
        QCOMPARE(button.font().pointSize(), 12);
    }
}

QTEST_MAIN(TestIconHelper)
#include "tst_iconhelper.moc"
