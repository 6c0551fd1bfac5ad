#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QDialog;

// Every modal dialog that opens while an object of this class lives, with a loop of its own (exec, Qt's static file
// dialogs and message boxes) or without one, is handed to `look` once it is shown and laid out, and is then closed
// unanswered where `look` left it open; windows shown beside others are left alone. `look` may open further dialogs
// from it (a file dialog's question), which are handled the same way before it goes on; so nothing waits for a person.
class OpenedDialogs : public QObject
{
public:
    explicit OpenedDialogs(std::function<void(QDialog*)> look);
    ~OpenedDialogs() override;

    // The class names of the dialogs that opened so far, in the order in which they opened.
    QStringList seen() const { return classes; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QDialog*)> look;
    QStringList classes;
};
