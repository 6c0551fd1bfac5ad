#pragma once

#include <QObject>

// Shows the menus that Qt's widgets run with QMenu::exec as popups instead: a spin box's or date box's context
// menu, a scroll bar's context menu and the menu of a push button or an instant-popup tool button (the calendar's
// month button among them). exec runs an event loop of its own; entered while a tool command waits for its
// reply, it would hold the command until the menu closed. Installed on the application, it serves every window.
class LooplessMenus : public QObject
{
    Q_OBJECT

public:
    explicit LooplessMenus(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
