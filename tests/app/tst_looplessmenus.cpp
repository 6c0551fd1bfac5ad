// The menus that Qt's widgets run with an event loop of their own, popped up without one: each case opens the
// same widget the same way twice, once with Qt's own menu and once with the program's, and compares what was
// offered, where, and what the chosen entry did.
#include "LooplessMenus.h"
#include "MessageBoxes.h"
#include "UserReg.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A window that counts the context-menu events its children pass on to it.
class Window : public QWidget
{
public:
    // Added to every case's effect, so both runs must hand the same number of menu events up to
    // the window.
    int passedOn = 0;

protected:
    void contextMenuEvent(QContextMenuEvent*) override { ++passedOn; }
};

// A fusion style that answers 0 for the scroll bar's context-menu hint, so a bar using it should
// offer no menu.
class NoScrollBarMenuStyle : public QProxyStyle
{
public:
    NoScrollBarMenuStyle()
        : QProxyStyle(QStringLiteral("fusion"))
    {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override
    {
        return hint == SH_ScrollBar_ContextMenu ? 0 : QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

// One widget, the way its menu is opened, and what it shows afterwards.
struct Case
{
    // setStyle does not take ownership, so the case keeps the style. Members are destroyed in
    // reverse order, so the window and its bar go before the style they use.
    std::unique_ptr<QStyle> style;
    std::unique_ptr<Window> window;
    // The registration window is a top-level of its own, not a child of window. A QPointer lets
    // run tell a registration case from the others and delete it once done.
    QPointer<QWidget> reg;
    // open raises the menu through the chosen route. effect describes the widget's state once the
    // menu has been answered.
    std::function<void()> open;
    std::function<QString()> effect;
};

// What was offered and where, whether the opening call came back with the menu open (it ran no loop of its
// own), and what the widget showed after the choice.
struct Seen
{
    QStringList entries;
    QString parent;
    QPoint at;
    bool openAfterTheCall = false;
    QString effect;
};

// Drops everything after a tab and every '&', so "Sc&roll here\tX" becomes "Scroll here", the form
// the data rows use in their choose column.
QString plain(QString text)
{
    return text.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

// Records the raw text, the shortcut and the enabled state of each entry, with "-" for a
// separator, so the two menus must match in all three.
QStringList entriesOf(const QMenu* menu)
{
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        entries.append(action->isSeparator() ? QStringLiteral("-")
                                             : QStringLiteral("%1|%2|%3")
                                                   .arg(action->text(), action->shortcut().toString(),
                                                        action->isEnabled() ? "on" : "off"));
    }
    return entries;
}

void sendContextMenu(QWidget* widget, QContextMenuEvent::Reason reason, const QPoint& pos)
{
    // The global position is mapped from the widget, so both runs report the same spot on screen.
    QContextMenuEvent event(reason, pos, widget->mapToGlobal(pos));
    QCoreApplication::sendEvent(widget, &event);
}

// Runs the named accessibility action on the widget, the way an assistive tool would.
void doAccessible(QWidget* widget, const QString& action)
{
    QAccessible::queryAccessibleInterface(widget)->actionInterface()->doAction(action);
}

// The ways a button is pressed.
std::function<void()> pressing(QAbstractButton* button, const QString& route)
{
    if (route == QLatin1String("press"))
        return [button] { QTest::mousePress(button, Qt::LeftButton); };
    if (route == QLatin1String("space"))
        return [button] { QTest::keyPress(button, Qt::Key_Space); };
    if (route == QLatin1String("double-click")) {
        return [button] {
            // As a synthesized one comes, without the press before it.
            const QPoint at = button->rect().center();
            QMouseEvent event(QEvent::MouseButtonDblClick, at, button->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(button, &event);
        };
    }
    if (route == QLatin1String("click"))
        return [button] { button->click(); };
    if (route == QLatin1String("animated click"))
        return [button] { button->animateClick(); };
    if (route == QLatin1String("mnemonic"))
        return [button] { QTest::keyClick(button->window(), Qt::Key_G, Qt::AltModifier); };
    if (route == QLatin1String("accessible press"))
        return [button] { doAccessible(button, QAccessibleActionInterface::pressAction()); };
    if (route == QLatin1String("accessible show-menu"))
        return [button] { doAccessible(button, QAccessibleActionInterface::showMenuAction()); };
    // An unknown route aborts the whole run.
    qFatal("no route %s", qPrintable(route));
}

QString boolText(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// Builds the widget of a case; `qtOwn` gives it Qt's own menu where the program gives it another.
Case build(const QString& widget, const QString& route, bool qtOwn)
{
    // A case always owns a window, even for the registration window, which shows itself instead.
    Case c;
    c.window = std::make_unique<Window>();
    Window* window = c.window.get();
    window->setGeometry(120, 80, 420, 320);
    const auto menuRoute = route == QLatin1String("keyboard") ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse;
    // Every widget name containing "bar" takes this branch. Only "horizontal bar" and
    // "right-to-left bar" are horizontal; the rest are vertical.
    if (widget.contains(QLatin1String("bar"))) {
        const bool horizontal =
            widget == QLatin1String("horizontal bar") || widget == QLatin1String("right-to-left bar");
        auto* bar = new QScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical, window);
        bar->setGeometry(horizontal ? QRect(10, 10, 300, 16) : QRect(10, 10, 16, 300));
        // A value of 100 in 0–1000 with a page step of 250 leaves room for "Page down" or "Scroll
        // here" to change the value, and effect reports the value.
        bar->setRange(0, 1000);
        bar->setPageStep(250);
        bar->setValue(100);
        bar->setInvertedAppearance(widget == QLatin1String("inverted bar"));
        bar->setLayoutDirection(widget == QLatin1String("right-to-left bar") ? Qt::RightToLeft : Qt::LeftToRight);
        bar->setEnabled(widget != QLatin1String("disabled bar"));
        if (widget == QLatin1String("bar of a style without its menu")) {
            c.style = std::make_unique<NoScrollBarMenuStyle>();
            bar->setStyle(c.style.get());
        }
        // 220 pixels along a 300-pixel bar gives "Scroll here" a spot well away from the current
        // value.
        const QPoint at = horizontal ? QPoint(220, 8) : QPoint(8, 220);
        c.open = [bar, at, menuRoute] { sendContextMenu(bar, menuRoute, at); };
        c.effect = [bar, window] {
            return QStringLiteral("value %1, passed on %2").arg(bar->value()).arg(window->passedOn);
        };
        return c;
    }
    // Covers "spin box", "read-only box", "disabled box" and "date box at its maximum".
    if (widget.contains(QLatin1String("box"))) {
        QAbstractSpinBox* box = nullptr;
        if (widget == QLatin1String("date box at its maximum")) {
            // The date starts at its maximum, so the menu's "Step up" should show as off. answer
            // then finds it disabled and presses Escape.
            auto* date = new QDateEdit(QDate(2030, 12, 31), window);
            date->setMaximumDate(QDate(2030, 12, 31));
            box = date;
        } else {
            auto* spin = new QSpinBox(window);
            // The prefix and suffix make the whole text differ from the selected text that effect
            // reports.
            spin->setPrefix(QStringLiteral("$ "));
            spin->setSuffix(QStringLiteral(" kg"));
            spin->setValue(42);
            box = spin;
        }
        box->setGeometry(40, 40, 220, 30);
        box->setReadOnly(widget == QLatin1String("read-only box"));
        box->setEnabled(widget != QLatin1String("disabled box"));
        // The mouse's event reaches the line edit first, which passes it on; the keyboard's goes to the box.
        c.open = [box, menuRoute] {
            if (menuRoute == QContextMenuEvent::Mouse)
                sendContextMenu(box->childAt(30, 15), menuRoute, QPoint(26, 11));
            else
                sendContextMenu(box, menuRoute, QPoint(60, 12));
        };
        c.effect = [box, window] {
            return QStringLiteral("%1 [%2], passed on %3")
                .arg(box->text(), box->findChild<QLineEdit*>()->selectedText())
                .arg(window->passedOn);
        };
        return c;
    }
    // InstantPopup makes any press open the menu, and "&Go" gives the button its Alt+G mnemonic.
    if (widget.startsWith(QLatin1String("tool button"))) {
        auto* button = new QToolButton(window);
        button->setText(QStringLiteral("&Go"));
        button->setPopupMode(QToolButton::InstantPopup);
        button->setGeometry(60, 40, 90, 28);
        auto* menu = new QMenu(button);
        for (const char* entry : {"One", "Two", "Three"})
            menu->addAction(QString::fromLatin1(entry));
        button->setMenu(menu);
        if (widget.endsWith(QLatin1String("foot")))
            window->move(120, window->screen()->availableGeometry().bottom() - 80);
        // Shared, so the connected lambda and effect read the same string after build returns.
        auto said = std::make_shared<QString>();
        QObject::connect(button, &QToolButton::triggered, window, [said](QAction* action) { *said = action->text(); });
        c.open = pressing(button, route);
        c.effect = [button, said] {
            return QStringLiteral("button said %1, down %2").arg(*said, boolText(button->isDown()));
        };
        return c;
    }
    if (widget == QLatin1String("month button")) {
        auto* calendar = new QCalendarWidget(window);
        calendar->setGeometry(10, 10, 320, 240);
        // June 2024 is shown, so choosing "March" must change monthShown to 3.
        calendar->setCurrentPage(2024, 6);
        // The calendar's own month button, found by its object name.
        auto* button = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
        c.open = pressing(button, route);
        c.effect = [calendar, button] {
            return QStringLiteral("month %1, down %2").arg(calendar->monthShown()).arg(boolText(button->isDown()));
        };
        return c;
    }
    // The registration window's code button, given Qt's own menu the way Qt's form would.
    auto* reg = new UserReg;
    c.reg = reg;
    auto* button = reg->findChild<QPushButton*>(QStringLiteral("btnGetCode"));
    if (route == QLatin1String("mnemonic"))
        button->setText(QStringLiteral("获取验证码(&G)"));
    // To get Qt's own menu, the program's hooks come off the button. Every receiver of its pressed
    // signal is disconnected, each LooplessMenus filter found in the window is removed, and the
    // menu is cleared and then set again so the button itself shows it.
    if (qtOwn) {
        auto* menu = reg->findChild<QMenu*>();
        QObject::disconnect(button, &QAbstractButton::pressed, nullptr, nullptr);
        for (LooplessMenus* filter : reg->findChildren<LooplessMenus*>())
            button->removeEventFilter(filter);
        button->setMenu(nullptr);
        button->setMenu(menu);
    }
    reg->move(120, 40);
    reg->show();
    c.open = pressing(button, route);
    c.effect = [button] {
        QStringList shown;
        // Drains the message boxes collected since init turned collecting on, so the choice's
        // effect includes any box it raised.
        for (const MessageBoxSeam::Shown& box : MessageBoxSeam::takeShown())
            shown.append(box.text);
        return QStringLiteral("shown %1, down %2").arg(shown.join(QLatin1Char(',')), boolText(button->isDown()));
    };
    return c;
}

} // namespace

class TestLooplessMenus : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void actsAsQtsOwn_data();
    void actsAsQtsOwn();

private:
    Seen run(const QString& widget, const QString& route, const QString& choose, bool qtOwn);
};

void TestLooplessMenus::init()
{
    MessageBoxSeam::setCollecting(true);
}

void TestLooplessMenus::cleanup()
{
    MessageBoxSeam::reset();
}

Seen TestLooplessMenus::run(const QString& widget, const QString& route, const QString& choose, bool qtOwn)
{
    // The program's filter exists only for its own run and is installed on the whole application.
    // It is destroyed when run returns, and with it the filtering ends.
    std::unique_ptr<LooplessMenus> filter;
    if (!qtOwn) {
        filter = std::make_unique<LooplessMenus>();
        qApp->installEventFilter(filter.get());
    }
    Case c = build(widget, route, qtOwn);
    if (!c.reg)
        c.window->show();
    QWidget* active = c.reg ? c.reg.data() : c.window.get();
    // Keyboard routes such as space and mnemonic need the window active. A failure here only
    // warns.
    QApplication::setActiveWindow(active);
    if (!QTest::qWaitForWindowActive(active))
        qWarning("the window did not become active");
    Seen seen;
    bool returned = false;
    bool answered = false;
    // Records the menu, then triggers the entry named by choose with Return, or presses Escape if
    // the entry is missing or disabled, as with an empty choose.
    const auto answer = [&](QMenu* menu) {
        answered = true;
        seen.entries = entriesOf(menu);
        seen.parent = menu->parentWidget() ? menu->parentWidget()->metaObject()->className() : "none";
        seen.at = menu->pos();
        // Only the program's menu on a pressed code button, and only on the X11 platform, is saved
        // as a screenshot.
        if (c.reg && !qtOwn && route == QLatin1String("press") && QGuiApplication::platformName() == "xcb") {
            // Under X, the screen as it is, into the build's tests folder.
            if (!QTest::qWaitForWindowExposed(menu))
                qWarning("the menu was not shown");
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                QDir(QStringLiteral(CORVANE_TEST_BINARY_DIR)).filePath("code-menu.png"));
        }
        QAction* chosen = nullptr;
        // If several entries match, the last one wins.
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && plain(action->text()) == choose)
                chosen = action;
        }
        // Triggering may delete the menu, so it is checked through a guard before being closed.
        QPointer<QMenu> open = menu;
        if (chosen && chosen->isEnabled()) {
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            QTest::keyClick(menu, Qt::Key_Escape);
        }
        if (open && open->isVisible())
            open->close();
    };
    // Qt's own menu runs a loop of its own: it is seen and answered from inside it.
    QTimer inside;
    connect(&inside, &QTimer::timeout, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu && !returned && !answered)
            answer(menu);
    });
    inside.start(0);
    // With Qt's menu this comes back only after the menu has been answered inside its loop. With
    // the program's menu it comes back with the menu still open.
    c.open();
    returned = true;
    inside.stop();
    // A popup still open after the call shows that the call ran no loop of its own, and it is
    // answered here instead.
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()); menu && !answered) {
        seen.openAfterTheCall = true;
        answer(menu);
    }
    // Every popup must have gone before the effect is read.
    if (!QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }))
        qWarning("a menu stayed open");
    seen.effect = c.effect();
    // Deleted by hand because no owner holds the registration window. The Case itself frees the
    // window and the style on return.
    delete c.reg.data();
    return seen;
}

void TestLooplessMenus::actsAsQtsOwn_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("choose");
    // Whether a menu opens at all.
    QTest::addColumn<bool>("opens");

    for (const char* bar : {"vertical bar", "horizontal bar", "right-to-left bar", "inverted bar"})
        QTest::addRow("%s, scroll here", bar) << bar << "mouse"
                                              << "Scroll here" << true;
    QTest::newRow("vertical bar, page down") << "vertical bar"
                                             << "mouse"
                                             << "Page down" << true;
    // An empty choose matches no entry, so answer presses Escape if any menu does open.
    QTest::newRow("bar whose style offers no menu") << "bar of a style without its menu"
                                                    << "mouse" << QString() << false;
    QTest::newRow("disabled bar") << "disabled bar"
                                  << "mouse" << QString() << false;

    QTest::newRow("spin box, select all") << "spin box"
                                          << "mouse"
                                          << "Select All" << true;
    QTest::newRow("spin box, step up") << "spin box"
                                       << "mouse"
                                       << "Step up" << true;
    // The keyboard route raises the menu on the box itself, and nothing is chosen.
    QTest::newRow("spin box by the keyboard") << "spin box"
                                              << "keyboard" << QString() << true;
    QTest::newRow("read-only box") << "read-only box"
                                   << "mouse"
                                   << "Step up" << true;
    // "Step up" is asked for, but at the maximum it is disabled, so Escape closes the menu.
    QTest::newRow("date box at its maximum") << "date box at its maximum"
                                             << "mouse"
                                             << "Step up" << true;
    QTest::newRow("disabled box") << "disabled box"
                                  << "mouse" << QString() << false;

    const QStringList buttonRoutes{"press",          "space",    "double-click",     "click",
                                   "animated click", "mnemonic", "accessible press", "accessible show-menu"};
    for (const QString& route : buttonRoutes) {
        // The code button is opened by every route and answered with the same entry.
        QTest::addRow("code button, %s", qPrintable(route)) << "code button" << route << "发送到邮箱" << true;
        // An instant-popup tool button shows no menu for its accessibility "show menu", Qt's own neither.
        if (route != QLatin1String("accessible show-menu"))
            QTest::addRow("tool button, %s", qPrintable(route)) << "tool button" << route << "Two" << true;
    }
    QTest::newRow("tool button at the screen's foot") << "tool button at the foot"
                                                      << "press"
                                                      << "Three" << true;
    // The month button's text has no mnemonic, so that route is left out here.
    for (const char* route : {"press", "space", "double-click", "click", "accessible press"})
        QTest::addRow("month button, %s", route) << "month button" << route << "March" << true;
}

void TestLooplessMenus::actsAsQtsOwn()
{
    QFETCH(QString, widget);
    QFETCH(QString, route);
    QFETCH(QString, choose);
    QFETCH(bool, opens);

    // Qt's own run comes first and serves as the reference. A fresh widget is built for each run.
    const Seen qtOwn = run(widget, route, choose, true);
    const Seen ours = run(widget, route, choose, false);
    // Qt's menu decides whether a menu should open at all, for example none for the disabled
    // widgets.
    QCOMPARE(!qtOwn.entries.isEmpty(), opens);
    QCOMPARE(ours.effect, qtOwn.effect);
    QCOMPARE(ours.entries, qtOwn.entries);
    QCOMPARE(ours.at, qtOwn.at);
    QCOMPARE(ours.parent, qtOwn.parent);
    // Whenever a menu opens, the program's menu must still be open after the opening call has
    // returned.
    if (opens)
        QVERIFY2(ours.openAfterTheCall, "the menu ran a loop of its own");
}

QTEST_MAIN(TestLooplessMenus)
#include "tst_looplessmenus.moc"
