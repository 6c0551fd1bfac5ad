// The progress-bar cell: what the delegate asks the style to draw, recorded by a proxy style.

#include "KvProgressBarDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStandardItemModel>
#include <QStyleOptionProgressBar>
#include <QTableView>
#include <QtTest>

namespace {

// Proxy style that records, for each CE_ProgressBar it is asked to draw, the option's fields and
// the widget passed, and for each CE_ItemViewItem its state. It then hands every element on to the
// base style, so drawing still happens.
class RecordingStyle : public QProxyStyle
{
public:
    // A copy of the progress-bar option fields the tests compare; -1 marks a field no drawing has
    // filled.
    struct Bar
    {
        QRect rect;
        int minimum = -1;
        int maximum = -1;
        int progress = -1;
        QString text;
        bool textVisible = false;
        Qt::Alignment alignment;
    };

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_ProgressBar) {
            const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
            bars.append(Bar{bar->rect, bar->minimum, bar->maximum, bar->progress, bar->text, bar->textVisible,
                            bar->textAlignment});
            barWidgets.append(widget);
        } else if (element == CE_ItemViewItem) {
            // Only the state is kept for item backgrounds, which is all the focus test checks.
            itemStates.append(option->state);
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // The lists are mutable because drawControl is const. They grow with every draw, so init
    // empties them before each test run.
    mutable QList<Bar> bars;
    mutable QList<const QWidget*> barWidgets;
    mutable QList<QStyle::State> itemStates;
};

} // namespace

class TestKvProgressBarDelegate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void bar_data();
    void bar();
    void focusedCellHasNoFocusState();
    void sizeHintIsTheCell();
    void invalidIndexPaintsNoBar();

private:
    RecordingStyle* style = nullptr; // owned by the application
    // One cell shared by all tests; its item survives between data rows and test functions.
    QStandardItemModel model{1, 1};
    // Used without any view: the tests call paint and sizeHint directly with hand-made options.
    KvProgressBarDelegate delegate;
};

void TestKvProgressBarDelegate::initTestCase()
{
    // Installed once for the whole run, so every style call the delegate makes below reaches the
    // recorder.
    style = new RecordingStyle;
    QApplication::setStyle(style);
}

// QtTest calls init before each test function and each data row, so "size is 1" checks count only
// the current paint.
void TestKvProgressBarDelegate::init()
{
    style->bars.clear();
    style->barWidgets.clear();
    style->itemStates.clear();
}

// Progress and text go into the item as raw QVariants; "shown" is the bar text expected and
// expectedProgress the bar value expected.
void TestKvProgressBarDelegate::bar_data()
{
    QTest::addColumn<QVariant>("progress");
    QTest::addColumn<QVariant>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("expectedProgress");
    // Null variants give progress 0 and an empty text, not a percentage.
    QTest::newRow("empty cell") << QVariant() << QVariant() << "" << 0;
    // An unsigned value still yields the percentage text "33%".
    QTest::newRow("33") << QVariant(33u) << QVariant() << "33%" << 33;
    QTest::newRow("text wins") << QVariant(50) << QVariant(QStringLiteral("等待")) << "等待" << 50;
    // Non-empty text replaces the percentage even when progress is 0.
    QTest::newRow("text without progress") << QVariant(0) << QVariant(QStringLiteral("done")) << "done" << 0;
    // An empty string counts as no text, so "100%" is shown.
    QTest::newRow("empty text keeps the percentage") << QVariant(100) << QVariant(QString()) << "100%" << 100;
}

void TestKvProgressBarDelegate::bar()
{
    QFETCH(QVariant, progress);
    QFETCH(QVariant, text);
    QStandardItem* item = model.item(0, 0);
    // The item is missing only on the first row; later rows overwrite its data.
    if (!item) {
        item = new QStandardItem;
        model.setItem(0, 0, item);
    }
    // UserRole+1 holds the progress and UserRole+2 the text, the roles the delegate is expected to
    // read.
    item->setData(progress, Qt::UserRole + 1);
    item->setData(text, Qt::UserRole + 2);

    QImage image(120, 40, QImage::Format_ARGB32);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    // The option carries no widget, which is why the recorded bar widget must be null.
    option.rect = QRect(10, 5, 100, 30);
    delegate.paint(&painter, option, model.index(0, 0));
    painter.end();

    QCOMPARE(style->bars.size(), 1);
    const RecordingStyle::Bar bar = style->bars.at(0);
    // The bar is the cell inset by 4 px on every side: (10,5,100,30) becomes (14,9,92,22).
    QCOMPARE(bar.rect, QRect(14, 9, 92, 22));
    QCOMPARE(bar.minimum, 0);
    QCOMPARE(bar.maximum, 100);
    QTEST(bar.progress, "expectedProgress");
    QTEST(bar.text, "shown");
    QVERIFY(bar.textVisible);
    QCOMPARE(bar.alignment, Qt::Alignment(Qt::AlignVCenter));
    QCOMPARE(style->barWidgets.at(0), nullptr);
}

// A focused, selected cell must draw its item background still selected but without focus, and
// still draw exactly one bar.
void TestKvProgressBarDelegate::focusedCellHasNoFocusState()
{
    QTableView view;
    view.setModel(&model);
    QImage image(120, 40, QImage::Format_ARGB32);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.rect = QRect(0, 0, 100, 30);
    option.state |= QStyle::State_HasFocus | QStyle::State_Selected;
    delegate.paint(&painter, option, model.index(0, 0));
    painter.end();

    QCOMPARE(style->itemStates.size(), 1);
    QVERIFY(!(style->itemStates.at(0) & QStyle::State_HasFocus));
    QVERIFY(style->itemStates.at(0) & QStyle::State_Selected);
    QCOMPARE(style->bars.size(), 1);
    QCOMPARE(style->barWidgets.at(0), nullptr);
}

// The size hint is the option's rect size, whatever the cell's text.
void TestKvProgressBarDelegate::sizeHintIsTheCell()
{
    QStyleOptionViewItem option;
    option.rect = QRect(3, 4, 77, 19);
    // A long display text that would widen a text-based hint; equality with 77x19 shows the text
    // is ignored.
    model.setData(model.index(0, 0), QStringLiteral("a long text that would want a wider cell"));
    QCOMPARE(delegate.sizeHint(option, model.index(0, 0)), QSize(77, 19));
}

// An invalid index must not reach the style's progress-bar drawing at all.
void TestKvProgressBarDelegate::invalidIndexPaintsNoBar()
{
    QImage image(50, 50, QImage::Format_ARGB32);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 50, 50);
    delegate.paint(&painter, option, QModelIndex());
    QVERIFY(style->bars.isEmpty());
}

QTEST_MAIN(TestKvProgressBarDelegate)
#include "tst_kvprogressbardelegate.moc"
