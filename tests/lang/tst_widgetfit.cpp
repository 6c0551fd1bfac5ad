// The window check on small windows that each hold one fault, and on the same widgets placed so that they fit.

#include "WidgetFit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// The box the program's style sheets give a combo box, with a list that opens at the box's width.
const QString comboSheet =
    QStringLiteral("QComboBox { border: 1px solid #C2CCD8; padding: 3px 5px; combobox-popup: 0; }");
const QString longEntry = QStringLiteral("Wider than the box");
const QString longText =
    QStringLiteral("A label that wraps its words onto several lines needs more than one line's height.");

// A window of 300 x 200 px with the widgets of one fixture, placed by hand.
std::unique_ptr<QWidget> fixture(const QString& name)
{
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("fixture"));
    window->resize(300, 200);
    if (name.startsWith(QLatin1String("combo"))) {
        auto* combo = new QComboBox(window.get());
        combo->setObjectName(QStringLiteral("combo"));
        combo->setStyleSheet(comboSheet);
        // The short entry is the current one: the long one shows only once chosen.
        combo->addItems({QStringLiteral("Short"), longEntry});
        combo->setGeometry(10, 10, name == QLatin1String("combo narrow") ? 100 : 290, 25);
    } else if (name.startsWith(QLatin1String("wrapped"))) {
        auto* label = new QLabel(longText, window.get());
        label->setObjectName(QStringLiteral("label"));
        label->setWordWrap(true);
        label->setGeometry(10, 10, 100, name == QLatin1String("wrapped low") ? 20 : 180);
    } else {
        auto* left = new QPushButton(QStringLiteral("A"), window.get());
        left->setObjectName(QStringLiteral("left"));
        left->setGeometry(10, 10, 100, 30);
        auto* right = new QPushButton(QStringLiteral("B"), window.get());
        right->setObjectName(QStringLiteral("right"));
        // Rectangles that share an edge line do not share a pixel.
        right->setGeometry(name == QLatin1String("buttons overlapping") ? 100 : 110, 20, 100, 30);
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
    // Each part must start one of the lines found; no parts: nothing is found.
    QTest::addColumn<QStringList>("found");
    const QString at = QStringLiteral("xx\tfixture\t");
    QTest::newRow("combo box: an entry wider than the closed box and its list")
        << QStringLiteral("combo narrow")
        << QStringList{at + QStringLiteral("combo closed, entry 1\t") + longEntry,
                       at + QStringLiteral("combo list, entry 1\t") + longEntry};
    QTest::newRow("combo box: every entry fits") << QStringLiteral("combo wide") << QStringList();
    QTest::newRow("wrapped label lower than its lines")
        << QStringLiteral("wrapped low") << QStringList{at + QStringLiteral("label\t") + longText + QLatin1Char('\t')};
    QTest::newRow("wrapped label with room for its lines") << QStringLiteral("wrapped tall") << QStringList();
    QTest::newRow("siblings overlapping")
        << QStringLiteral("buttons overlapping") << QStringList{at + QStringLiteral("left\t\toverlaps right by 10x20")};
    QTest::newRow("siblings side by side") << QStringLiteral("buttons apart") << QStringList();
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
    for (const QString& part : qAsConst(found)) {
        const bool seen = std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(part); });
        QVERIFY2(seen, qPrintable(part + QStringLiteral(" not in") + all));
    }
}

QTEST_MAIN(TestWidgetFit)
#include "tst_widgetfit.moc"
