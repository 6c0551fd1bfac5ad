// The window check on small windows that each hold a fault beside the same widgets placed so that they fit.

#include "WidgetFit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// The box the program's style sheets give a combo box, with a list that opens at the box's width.
const QString comboSheet =
    QStringLiteral("QComboBox { border: 1px solid #C2CCD8; padding: 3px 5px; combobox-popup: 0; }");
const QString longEntry = QStringLiteral("Wider than the box");
const QString longText =
    QStringLiteral("A label that wraps its words onto several lines needs more than one line's height.");

// A window with the widgets of one fixture, placed by hand: one that holds the fault and one like it that fits.
std::unique_ptr<QWidget> fixture(const QString& name)
{
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("fixture"));
    window->resize(320, 200);
    const auto place = [&](QWidget* widget, const char* objectName, const QRect& box) {
        widget->setParent(window.get());
        widget->setObjectName(QLatin1String(objectName));
        widget->setGeometry(box);
    };
    if (name == QLatin1String("combo boxes")) {
        const auto combo = [] {
            auto* box = new QComboBox;
            box->setStyleSheet(comboSheet);
            // The short entry is the current one: the long one shows only once chosen.
            box->addItems({QStringLiteral("Short"), longEntry});
            return box;
        };
        place(combo(), "narrow", QRect(10, 10, 100, 25));
        place(combo(), "wide", QRect(10, 50, 300, 25));
    } else if (name == QLatin1String("wrapped labels")) {
        const auto label = [] {
            auto* wrapped = new QLabel(longText);
            wrapped->setWordWrap(true);
            return wrapped;
        };
        place(label(), "low", QRect(10, 10, 100, 20));
        place(label(), "tall", QRect(120, 10, 100, 180));
    } else {
        // Boxes that share an edge line do not share a pixel.
        place(new QPushButton(QStringLiteral("A")), "left", QRect(10, 10, 100, 30));
        place(new QPushButton(QStringLiteral("B")), "over", QRect(100, 20, 100, 30));
        place(new QPushButton(QStringLiteral("C")), "below", QRect(10, 100, 100, 30));
        place(new QPushButton(QStringLiteral("D")), "beside", QRect(110, 100, 100, 30));
    }
    return window;
}

} // namespace

class TestWidgetFit : public QObject
{
    Q_OBJECT

private slots:
    void findsTheFault_data();
    void findsTheFault();
};

void TestWidgetFit::findsTheFault_data()
{
    QTest::addColumn<QString>("fixture");
    // Each line found starts with one of these, in this order.
    QTest::addColumn<QStringList>("found");
    const QString at = QStringLiteral("xx\tfixture\t");
    QTest::newRow("combo box: an entry wider than the closed box and its list")
        << QStringLiteral("combo boxes")
        << QStringList{at + QStringLiteral("narrow closed, entry 1\t") + longEntry,
                       at + QStringLiteral("narrow list, entry 1\t") + longEntry};
    QTest::newRow("wrapped label lower than its lines")
        << QStringLiteral("wrapped labels") << QStringList{at + QStringLiteral("low\t") + longText + QLatin1Char('\t')};
    QTest::newRow("siblings overlapping")
        << QStringLiteral("buttons") << QStringList{at + QStringLiteral("left\t\toverlaps over by 10x20")};
}

void TestWidgetFit::findsTheFault()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, found);
    std::unique_ptr<QWidget> window = ::fixture(fixture);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QString language = QStringLiteral("xx");
    const QString name = QStringLiteral("fixture");
    const QStringList lines = WidgetFit::unfitTexts(window.get(), language, name) +
                              WidgetFit::outsideParents(window.get(), language, name) +
                              WidgetFit::overlappingSiblings(window.get(), language, name);
    const QString all = QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
    QVERIFY2(lines.size() == found.size(), qPrintable(all));
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY2(lines[i].startsWith(found[i]), qPrintable(found[i] + QStringLiteral(" not in") + all));
}

QTEST_MAIN(TestWidgetFit)
#include "tst_widgetfit.moc"
