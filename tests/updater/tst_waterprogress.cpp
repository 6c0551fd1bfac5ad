/*
 * Checks the water progress gauge on its own. It covers how setValue reports changes and text, the
 * size of the wave layers, how animationStep moves the waves and bubbles, and what a painted gauge
 * looks like when full and when empty. animationStep is called directly, so each test controls
 * exactly how many steps run.
 */
#include "updater/DWaterProgress.h"

#include <QSignalSpy>
#include <QtTest>

using Updater::DWaterProgress;

class TestWaterProgress : public QObject
{
    Q_OBJECT

private slots:
    void setValue_data();
    void setValue();
    void layersFollowTheSize();
    void wavesMoveApartAndWrap();
    void bubblesStayBelowTheLevel();
    void paintsARoundGauge();
};

void TestWaterProgress::setValue_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("emitted");
    QTest::addColumn<QString>("text");
    // The gauge starts at 0, so setting 0 emits nothing and leaves the text empty. Repeated values
    // emit once, and 150 is kept and shown as 150% rather than clamped.
    QTest::newRow("unchanged start") << QList<int>{0} << 0 << "";
    QTest::newRow("one step") << QList<int>{42} << 1 << "42%";
    QTest::newRow("repeated") << QList<int>{42, 42, 42} << 1 << "42%";
    QTest::newRow("above 100") << QList<int>{100, 150} << 2 << "150%";
}

void TestWaterProgress::setValue()
{
    QFETCH(QList<int>, values);
    QFETCH(int, emitted);
    QFETCH(QString, text);
    DWaterProgress gauge;
    QSignalSpy spy(&gauge, &DWaterProgress::valueChanged);
    for (int v : values)
        gauge.setValue(v);
    QCOMPARE(spy.count(), emitted);
    QCOMPARE(gauge.text(), text);
}

void TestWaterProgress::layersFollowTheSize()
{
    DWaterProgress gauge;
    gauge.resize(120, 120);
    QCOMPARE(gauge.grab().size(), QSize(120, 120));
    // For a 120×120 gauge the layers are five widths wide and 1.1 heights tall: 600×132.
    QCOMPARE(gauge.layerSize(), QSize(600, 132));
}

void TestWaterProgress::wavesMoveApartAndWrap()
{
    DWaterProgress gauge;
    gauge.resize(120, 120);
    gauge.grab();
    const double front = gauge.frontLayerOffset();
    const double back = gauge.backLayerOffset();
    // One step moves the front layer left and the back layer right.
    gauge.animationStep();
    QVERIFY(gauge.frontLayerOffset() < front);
    QVERIFY(gauge.backLayerOffset() > back);
    // The layers come round again after five widths.
    for (int i = 0; i < 1000; ++i) {
        gauge.animationStep();
        // The front offset stays within [120 − 600, 120] = [−480, 120] and the back within [0,
        // 600], so each layer wraps instead of running off its width.
        QVERIFY(gauge.frontLayerOffset() <= 120 && gauge.frontLayerOffset() >= 120 - 600);
        QVERIFY(gauge.backLayerOffset() >= 0 && gauge.backLayerOffset() <= 600);
    }
}

void TestWaterProgress::bubblesStayBelowTheLevel()
{
    DWaterProgress gauge;
    // At 0, no bubble rises above y = 0.
    gauge.setValue(0);
    for (int i = 0; i < 10; ++i) {
        gauge.animationStep();
        for (const DWaterProgress::Bubble& bubble : gauge.bubbleList())
            QCOMPARE(bubble.y, 0.0);
    }
    gauge.setValue(60);
    for (int i = 0; i < 500; ++i) {
        gauge.animationStep();
        for (const DWaterProgress::Bubble& bubble : gauge.bubbleList()) {
            QVERIFY(bubble.y <= 60);
            // At 60, bubbles stay at or below the level and within 50 ± 18 × 1.8, so x runs from
            // 17.6 to 82.4.
            QVERIFY(bubble.x >= 50 - 18 * 1.8 && bubble.x <= 50 + 18 * 1.8);
        }
    }
}

void TestWaterProgress::paintsARoundGauge()
{
    DWaterProgress gauge;
    gauge.resize(120, 120);
    gauge.setTextVisible(false);
    gauge.setValue(100);
    const QImage full = gauge.grab().toImage();
    QCOMPARE(qAlpha(full.pixel(1, 1)), 0);     // outside the circle
    QVERIFY(qAlpha(full.pixel(60, 20)) > 200); // water up to the top
    // The water at the top is more blue than red.
    QVERIFY(qBlue(full.pixel(60, 20)) > qRed(full.pixel(60, 20)));

    // The same widget is painted again at 0, now without water.
    gauge.setValue(0);
    const QImage empty = gauge.grab().toImage();
    // Without water the upper half shows only the pale tint.
    QVERIFY(qAlpha(empty.pixel(60, 40)) < 120);
}

QTEST_MAIN(TestWaterProgress)
#include "tst_waterprogress.moc"
