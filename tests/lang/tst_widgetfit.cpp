// The window check on small windows that each hold a fault beside the same widgets placed so that they fit.

#include "FontSubstitutes.h"
#include "WidgetFit.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

// The box the program's style sheets give a combo box, with a list that opens at the box's width.
const QString comboSheet =
    QStringLiteral("QComboBox { border: 1px solid #C2CCD8; padding: 3px 5px; combobox-popup: 0; }");
const QString longEntry = QStringLiteral("Wider than the box");
const QString buttonText = QStringLiteral("Padded");
// A region code whose "J" the program's font draws with its hook 2 px left of where the letter's advance begins.
const QString hookedText = QStringLiteral("JP");
// The skins' buttons: no border, no padding, rounded edges.
const QString skinButton = QStringLiteral("QPushButton { border: none; padding: 0px; border-radius: 5px; }");
const QString longPath = QStringLiteral("/srv/fw/de_Sensor_V1.02.bin");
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
    } else if (name == QLatin1String("padded buttons")) {
        // Buttons whose skin keeps no room beside their texts: one 4 px wider than its text, one 14 px.
        const auto button = [&](int room) {
            auto* padded = new QPushButton(buttonText);
            padded->setStyleSheet(skinButton);
            padded->setFixedWidth(padded->fontMetrics().horizontalAdvance(buttonText) + room);
            return padded;
        };
        place(button(4), "tight", QRect(10, 10, 0, 30));
        place(button(14), "roomy", QRect(10, 50, 0, 30));
    } else if (name == QLatin1String("hooked buttons")) {
        // Buttons in the program's font, each 12 or 16 px wider than what its font's advances give its contents: the
        // hook of the "J" uses 2 px of the first one's padding, and an icon drawn beside the text counts as well.
        const QFont font(QStringLiteral("Microsoft YaHei UI"), 9);
        const auto button = [&](int room, bool withIcon) {
            auto* hooked = new QPushButton(hookedText);
            hooked->setStyleSheet(skinButton);
            hooked->setFont(font);
            int contents = QFontMetrics(font).horizontalAdvance(hookedText);
            if (withIcon) {
                QPixmap square(16, 16);
                square.fill(Qt::darkGreen);
                hooked->setIcon(QIcon(square));
                hooked->setIconSize(square.size());
                contents += square.width() + 4;
            }
            hooked->setFixedWidth(contents + room);
            return hooked;
        };
        place(button(12, false), "hooked", QRect(10, 10, 0, 30));
        place(button(16, false), "clear", QRect(10, 50, 0, 30));
        place(button(4, true), "iconAtTheEdge", QRect(10, 90, 0, 30));
        place(button(16, true), "iconClear", QRect(10, 130, 0, 30));
    } else if (name == QLatin1String("table columns")) {
        const auto table = [&](int width) {
            auto* files = new QTableWidget(1, 1);
            files->setHorizontalHeaderLabels({QStringLiteral("F")});
            files->setItem(0, 0, new QTableWidgetItem(longPath));
            files->verticalHeader()->hide();
            files->setColumnWidth(0, width);
            return files;
        };
        place(table(80), "clipped", QRect(10, 10, 300, 80));
        place(table(290), "whole", QRect(10, 100, 300, 80));
    } else if (name == QLatin1String("list past the screen")) {
        auto* box = new QComboBox;
        box->addItems({QStringLiteral("Short"), longEntry});
        place(box, "beyond", QRect(10, 10, 300, 25));
        // A list that cannot stay within the screen, however Qt places it.
        box->view()->setMinimumWidth(window->screen()->availableGeometry().width() + 100);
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

QStringList items(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Whether the line edit scrolls its text: where it does, the start of the text moves left once the cursor has been
// painted at the end.
bool editScrolls(QLineEdit* edit)
{
    edit->setCursorPosition(0);
    edit->repaint();
    const int start = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    edit->end(false);
    edit->repaint();
    edit->setCursorPosition(0);
    return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x() != start;
}

} // namespace

class TestWidgetFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void findsTheFault_data();
    void findsTheFault();
    void givenEntries_data();
    void givenEntries();
    void scrolledText_data();
    void scrolledText();
};

void TestWidgetFit::initTestCase()
{
    // The program's font stands in for the fonts it names.
    installFontSubstitutions();
}

void TestWidgetFit::findsTheFault_data()
{
    QTest::addColumn<QString>("fixture");
    // The room a push button keeps beside its text, and the columns that may shorten their texts.
    QTest::addColumn<int>("buttonPadding");
    QTest::addColumn<QStringList>("mayElide");
    // Each line found starts with one of these, in this order.
    QTest::addColumn<QStringList>("found");
    const QString at = QStringLiteral("xx\tfixture\t");
    const QStringList none;
    QTest::newRow("button without the padding asked for")
        << QStringLiteral("padded buttons") << 6 << none
        << QStringList{at + QStringLiteral("tight\t") + buttonText + QLatin1Char('\t')};
    QTest::newRow("buttons when no padding is asked for") << QStringLiteral("padded buttons") << 0 << none << none;
    QTest::newRow("glyph and icon drawn inside the padding")
        << QStringLiteral("hooked buttons") << 6 << none
        << QStringList{at + QStringLiteral("hooked\t") + hookedText + QStringLiteral("\tdrawn 4 px from the left edge"),
                       at + QStringLiteral("iconAtTheEdge\t") + hookedText + QStringLiteral("\tdrawn ")};
    QTest::newRow("column narrower than its text")
        << QStringLiteral("table columns") << 0 << none
        << QStringList{at + QStringLiteral("clipped column 0\t\tcontents need")};
    QTest::newRow("column that shortens its text")
        << QStringLiteral("table columns") << 0 << QStringList{QStringLiteral("clipped column 0")} << none;
    QTest::newRow("list past the screen's edge") << QStringLiteral("list past the screen") << 0 << none
                                                 << QStringList{at + QStringLiteral("beyond list\t\tat x")};
    QTest::newRow("combo box: an entry wider than the closed box and its list")
        << QStringLiteral("combo boxes") << 0 << none
        << QStringList{at + QStringLiteral("narrow closed, entry 1\t") + longEntry,
                       at + QStringLiteral("narrow list, entry 1\t") + longEntry};
    QTest::newRow("wrapped label lower than its lines")
        << QStringLiteral("wrapped labels") << 0 << none
        << QStringList{at + QStringLiteral("low\t") + longText + QLatin1Char('\t')};
    QTest::newRow("siblings overlapping")
        << QStringLiteral("buttons") << 0 << none << QStringList{at + QStringLiteral("left\t\toverlaps over by 10x20")};
}

void TestWidgetFit::findsTheFault()
{
    QFETCH(QString, fixture);
    QFETCH(int, buttonPadding);
    QFETCH(QStringList, mayElide);
    QFETCH(QStringList, found);
    std::unique_ptr<QWidget> window = ::fixture(fixture);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QString language = QStringLiteral("xx");
    const QString name = QStringLiteral("fixture");
    const QStringList lines = WidgetFit::unfitTexts(window.get(), language, name, buttonPadding) +
                              WidgetFit::outsideParents(window.get(), language, name, {}, mayElide) +
                              WidgetFit::overlappingSiblings(window.get(), language, name);
    const QString all = QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
    QVERIFY2(lines.size() == found.size(), qPrintable(all));
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY2(lines[i].startsWith(found[i]), qPrintable(found[i] + QStringLiteral(" not in") + all));
}

void TestWidgetFit::givenEntries_data()
{
    QTest::addColumn<bool>("editable");
    QTest::newRow("box with a list only") << false;
    QTest::newRow("editable box") << true;
}

// A value the box does not hold yet is measured as its current entry; the box is left as it was.
void TestWidgetFit::givenEntries()
{
    QFETCH(bool, editable);
    std::unique_ptr<QWidget> window = ::fixture(QStringLiteral("combo boxes"));
    auto* narrow = window->findChild<QComboBox*>(QStringLiteral("narrow"));
    auto* wide = window->findChild<QComboBox*>(QStringLiteral("wide"));
    for (QComboBox* box : {narrow, wide}) {
        box->setEditable(editable);
        box->removeItem(1);
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    if (editable)
        narrow->setEditText(QStringLiteral("typed"));
    const QStringList before = items(narrow);
    const QString text = narrow->currentText();
    QSignalSpy index(narrow, QOverload<int>::of(&QComboBox::currentIndexChanged));
    QSignalSpy edited(narrow, &QComboBox::editTextChanged);

    const QStringList given{QStringLiteral("Short"), longEntry};
    const QString language = QStringLiteral("xx");
    const QString name = QStringLiteral("fixture");
    const QStringList lines = WidgetFit::unfitEntries(narrow, given, language, name);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith(QStringLiteral("xx\tfixture\tnarrow closed, given entry\t") + longEntry + '\t'),
             qPrintable(lines[0]));
    QCOMPARE(WidgetFit::unfitEntries(wide, given, language, name), QStringList());

    QCOMPARE(items(narrow), before);
    QCOMPARE(narrow->currentIndex(), 0);
    QCOMPARE(narrow->currentText(), text);
    QCOMPARE(index.count(), 0);
    QCOMPARE(edited.count(), 0);
}

void TestWidgetFit::scrolledText_data()
{
    QTest::addColumn<QString>("styleSheet");
    // The edit's text margins, left and right.
    QTest::addColumn<int>("leftMargin");
    QTest::addColumn<int>("rightMargin");
    QTest::newRow("style's frame") << QString() << 0 << 0;
    QTest::newRow("style sheet's border and padding")
        << QStringLiteral("QLineEdit { border: 2px solid #C2CCD8; padding: 1px 6px; }") << 0 << 0;
    QTest::newRow("text margins") << QString() << 7 << 3;
}

// The measure agrees with the edit: it names the edit exactly at the widths at which the edit scrolls the text.
void TestWidgetFit::scrolledText()
{
    QFETCH(QString, styleSheet);
    QFETCH(int, leftMargin);
    QFETCH(int, rightMargin);
    QWidget window;
    window.resize(400, 60);
    auto* edit = new QLineEdit(&window);
    edit->setObjectName(QStringLiteral("vin"));
    edit->setStyleSheet(styleSheet);
    edit->setTextMargins(leftMargin, 0, rightMargin, 0);
    edit->setText(QStringLiteral("kept"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString vin = QStringLiteral("WMWZC3C5XBWM12345");
    QSignalSpy changed(edit, &QLineEdit::textChanged);
    int fits = 0;
    int scrolls = 0;
    for (int width = 60; width <= 300; ++width) {
        edit->setGeometry(10, 10, width, 25);
        const QStringList lines = WidgetFit::scrolledText(edit, vin, QStringLiteral("xx"), QStringLiteral("fixture"));
        QCOMPARE(edit->text(), QStringLiteral("kept"));
        edit->setText(vin);
        const bool scrolled = editScrolls(edit);
        edit->setText(QStringLiteral("kept"));
        QVERIFY2(lines.isEmpty() != scrolled, qPrintable(QStringLiteral("%1 px: ").arg(width) + lines.join(' ')));
        if (scrolled)
            QVERIFY(lines[0].startsWith(QStringLiteral("xx\tfixture\tvin holding\t") + vin + '\t'));
        ++(scrolled ? scrolls : fits);
    }
    // Both sides of the edge were tried.
    QVERIFY(fits > 0 && scrolls > 0);
    QCOMPARE(changed.count(), 2 * (300 - 60 + 1));
}

QTEST_MAIN(TestWidgetFit)
#include "tst_widgetfit.moc"
