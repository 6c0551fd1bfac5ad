#pragma once

#include <QObject>

class QMenu;
class QPushButton;

// Shows the menus that Qt's widgets run with QMenu::exec as popups instead, with the entries, places and effects
// of Qt's own: a spin box's or date box's context menu, a scroll bar's context menu and the menu of an
// instant-popup tool button (the calendar's month button among them), by whatever route the button is pressed.
// exec runs an event loop of its own; entered while a tool command waits for its reply, it would hold the command
// until the menu closed. Installed on the application, it serves every window.
//
// A push button given a menu with setMenu runs it with exec on every route (click(), its accessibility actions),
// out of a filter's reach: such a button gets its menu from attachMenu instead.
class LooplessMenus : public QObject
{
    Q_OBJECT

public:
    explicit LooplessMenus(QObject* parent = nullptr);

    // Makes `menu` the menu of `button` without setting it on the button: every route that presses the button (the
    // mouse, the keyboard, click(), animateClick(), a mnemonic, its accessibility actions) pops the menu up where
    // the button's own would drop, and the button stays down while it is open.
    static void attachMenu(QPushButton* button, QMenu* menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
