#include "FontSubstitutes.h"
#include "WidgetFit.h"
#include "WindowHelpers.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <QtTest>

class TestWindowHelpers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void existsWhileOpen();
    void comboShowsEveryEntry_data();
    void comboShowsEveryEntry();
    void lineEditShowsTheText_data();
    void lineEditShowsTheText();
    void listShowsEveryEntry_data();
    void listShowsEveryEntry();
    void buttonKeepsItsPadding_data();
    void buttonKeepsItsPadding();
};

namespace {

// The window the checks below are named by, with the style sheet and a row layout.
QHBoxLayout* styledRow(QWidget* window, const QString& styleSheet)
{
    window->setObjectName(QStringLiteral("window"));
    window->setStyleSheet(styleSheet);
    return new QHBoxLayout(window);
}

} // namespace

void TestWindowHelpers::initTestCase()
{
    // The program's font, as its start-up sets it.
    installFontSubstitutions();
    QApplication::setFont(QFont(QStringLiteral("Microsoft YaHei UI"), 9));
}

void TestWindowHelpers::existsWhileOpen()
{
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("UserManage"));
    QVERIFY(!windowExists(QStringLiteral("usermanage")));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(windowExists(QStringLiteral("usermanage")));
    QVERIFY(windowExists(QStringLiteral("UserManage")));
    QVERIFY(!windowExists(QStringLiteral("User")));
    window->close();
    delete window;
    QVERIFY(!windowExists(QStringLiteral("usermanage")));
}

void TestWindowHelpers::comboShowsEveryEntry_data()
{
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<bool>("editable");
    // The account windows' box; Qt's size hint falls a pixel or more short of the text field with it and without.
    const QString padded = QStringLiteral("QComboBox { border: 1px solid #C2CCD8; padding: 3px 5px; }"
                                          "QComboBox::drop-down { width: 15px; border-left: 1px solid #C2CCD8; }");
    QTest::newRow("padded box") << padded << false;
    QTest::newRow("padded editable box") << padded << true;
    QTest::newRow("the style alone") << QString() << false;
}

// The box is laid out at its least width, beside a field that takes what it leaves, and every entry fits it once
// chosen.
void TestWindowHelpers::comboShowsEveryEntry()
{
    QFETCH(QString, styleSheet);
    QFETCH(bool, editable);
    QWidget window;
    QHBoxLayout* layout = styledRow(&window, styleSheet);
    auto* combo = new QComboBox;
    combo->setObjectName(QStringLiteral("regions"));
    combo->setEditable(editable);
    combo->addItems({QStringLiteral("中国 +86"), QStringLiteral("Южно-Африканская Республика +27"),
                     QStringLiteral("Vereinigte Arabische Emirate +971")});
    layout->addWidget(combo);
    layout->addWidget(new QLineEdit);
    fitWidthToEntries(combo);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(window.minimumSizeHint());
    QTRY_COMPARE(combo->width(), combo->minimumWidth());
    const QStringList cut = WidgetFit::unfitTexts(&window, QStringLiteral("xx"), QStringLiteral("window"));
    QVERIFY2(cut.isEmpty(), qPrintable(QLatin1Char('\n') + cut.join(QLatin1Char('\n'))));
}

void TestWindowHelpers::lineEditShowsTheText_data()
{
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<int>("textMargin");
    QTest::addColumn<int>("formWidth");
    QTest::newRow("the style alone") << QString() << 0 << 0;
    QTest::newRow("style sheet's border and padding")
        << QStringLiteral("QLineEdit { border: 2px solid #C2CCD8; padding: 1px 6px; }") << 0 << 0;
    QTest::newRow("text margins") << QString() << 5 << 0;
    QTest::newRow("the form's wider least width") << QString() << 0 << 400;
}

// Laid out at its least width, the edit shows the text without scrolling, and a pixel less would scroll it; a form
// that gave the edit more keeps it, also when the width is fitted again.
void TestWindowHelpers::lineEditShowsTheText()
{
    QFETCH(QString, styleSheet);
    QFETCH(int, textMargin);
    QFETCH(int, formWidth);
    QWidget window;
    window.setStyleSheet(styleSheet);
    auto* layout = new QHBoxLayout(&window);
    auto* edit = new QLineEdit;
    edit->setObjectName(QStringLiteral("vin"));
    edit->setTextMargins(textMargin, 0, textMargin, 0);
    edit->setMinimumWidth(formWidth);
    layout->addWidget(edit);
    layout->addWidget(new QLineEdit);
    const QString vin = QStringLiteral("WMWZC3C5XBWM12345");
    fitWidthToText(edit, vin);
    fitWidthToText(edit, vin);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(window.minimumSizeHint());
    QTRY_COMPARE(edit->width(), edit->minimumWidth());
    const QString language = QStringLiteral("xx");
    const QString name = QStringLiteral("window");
    const QStringList scrolled = WidgetFit::scrolledText(edit, vin, language, name);
    QVERIFY2(scrolled.isEmpty(), qPrintable(scrolled.join(QLatin1Char('\n'))));
    if (formWidth > 0) {
        QCOMPARE(edit->minimumWidth(), formWidth);
        return;
    }
    edit->setMinimumWidth(edit->minimumWidth() - 1);
    window.resize(window.minimumSizeHint());
    QTRY_COMPARE(edit->width(), edit->minimumWidth());
    QCOMPARE(WidgetFit::scrolledText(edit, vin, language, name).size(), 1);
}

void TestWindowHelpers::listShowsEveryEntry_data()
{
    QTest::addColumn<bool>("atRightEdge");
    QTest::addColumn<int>("entries");
    QTest::newRow("three names") << false << 3;
    QTest::newRow("at the screen's right edge") << true << 3;
    QTest::newRow("a list that scrolls") << false << 15;
}

// A narrow editable box of long names: its open list shows every name whole and stays on the screen, and the box
// keeps its width.
void TestWindowHelpers::listShowsEveryEntry()
{
    QFETCH(bool, atRightEdge);
    QFETCH(int, entries);
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    window.setStyleSheet(QStringLiteral("QComboBox { border: 1px solid #C2CCD8; padding: 3px 5px; }"
                                        "QComboBox::drop-down { width: 15px; border-left: 1px solid #C2CCD8; }"));
    auto* layout = new QHBoxLayout(&window);
    auto* combo = new QComboBox;
    combo->setObjectName(QStringLiteral("names"));
    combo->setEditable(true);
    combo->setFixedWidth(120);
    combo->addItem(QString());
    for (int i = 0; i < entries; ++i)
        combo->addItem(QStringLiteral("Константин Петрович Преображенский-Ли %1").arg(i + 1));
    layout->addWidget(combo);
    widenListToEntries(combo);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (atRightEdge) {
        const QRect screen = window.screen()->availableGeometry();
        window.move(screen.right() - window.frameGeometry().width() - 2, screen.top() + 50);
        QTRY_VERIFY(window.frameGeometry().right() > screen.right() - 10);
    }
    const QStringList cut = WidgetFit::unfitList(combo, QStringLiteral("xx"), QStringLiteral("window"));
    QVERIFY2(cut.isEmpty(), qPrintable(QLatin1Char('\n') + cut.join(QLatin1Char('\n'))));
    QCOMPARE(combo->width(), 120);
}

void TestWindowHelpers::buttonKeepsItsPadding_data()
{
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<int>("formWidth");
    QTest::addColumn<int>("formMaximum");
    QTest::addColumn<bool>("rowButton"); // grown to its hint, as a table's row button is
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("checkable");
    // The skins' buttons: no padding, rounded edges.
    const QString skin = QStringLiteral("QPushButton { border: none; padding: 0px; border-radius: 5px; }");
    const QString longText = QStringLiteral("Tout mettre à niveau");
    QTest::newRow("skin") << skin << 0 << QWIDGETSIZE_MAX << false << longText << false;
    QTest::newRow("the form's narrow fixed width") << skin << 25 << 25 << false << longText << false;
    QTest::newRow("the form's wider least width") << skin << 300 << QWIDGETSIZE_MAX << false << longText << false;
    QTest::newRow("row button") << skin << 60 << 60 << true << longText << false;
    QTest::newRow("bordered button")
        << QStringLiteral("QPushButton { min-width: 74px; border: 1px solid #ADADAD; border-radius: 0px; }") << 0
        << QWIDGETSIZE_MAX << false << longText << false;
    // The font draws the hook of the "J" past the start of its advance; a region button, checkable, and one that
    // shows it checked.
    const QString regionButtons = skin + QStringLiteral("QPushButton:checked { padding-right: 3px; }");
    QTest::newRow("glyph drawn past its advance") << skin << 25 << QWIDGETSIZE_MAX << false << "JP" << true;
    QTest::newRow("glyph drawn past its advance, row button") << skin << 25 << 25 << true << "JP" << false;
    QTest::newRow("checked look drawn elsewhere") << regionButtons << 25 << QWIDGETSIZE_MAX << false << "JP" << true;
}

// Laid out at its least width, the button keeps the padding clear on either side of what it draws of its text, checked
// or not; given a short text afterwards, it is as wide as a button made with the short text.
void TestWindowHelpers::buttonKeepsItsPadding()
{
    QFETCH(QString, styleSheet);
    QFETCH(int, formWidth);
    QFETCH(int, formMaximum);
    QFETCH(QString, text);
    QFETCH(bool, checkable);
    QWidget window;
    QHBoxLayout* layout = styledRow(&window, styleSheet);
    const auto makeButton = [&](const QString& text) {
        auto* button = new QPushButton(text);
        button->setMinimumWidth(formWidth);
        button->setMaximumWidth(formMaximum);
        button->setCheckable(checkable);
        layout->addWidget(button);
        return button;
    };
    QFETCH(bool, rowButton);
    const auto pad = [&](QPushButton* button) {
        if (rowButton)
            growWidthToSizeHint(button, formWidth);
        else
            padButtonText(button);
    };
    QPushButton* button = makeButton(text);
    button->setObjectName(QStringLiteral("relabelled"));
    pad(button);
    layout->addWidget(new QLineEdit);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(window.minimumSizeHint());
    QTRY_COMPARE(button->width(), button->minimumWidth());
    for (const bool checked : {false, true}) {
        if (checked && !checkable)
            continue;
        button->setChecked(checked);
        const QStringList cut =
            WidgetFit::unfitTexts(&window, QStringLiteral("xx"), QStringLiteral("window"), ButtonTextPadding);
        QVERIFY2(cut.isEmpty(), qPrintable(QLatin1Char('\n') + cut.join(QLatin1Char('\n'))));
    }

    button->setText(QStringLiteral("OK"));
    pad(button);
    QPushButton* fresh = makeButton(QStringLiteral("OK"));
    pad(fresh);
    QCOMPARE(button->minimumWidth(), fresh->minimumWidth());
    QCOMPARE(button->maximumWidth(), fresh->maximumWidth());
    QVERIFY(fresh->minimumWidth() >= formWidth);
}

QTEST_MAIN(TestWindowHelpers)
#include "tst_windowhelpers.moc"
