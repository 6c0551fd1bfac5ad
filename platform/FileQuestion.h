#pragma once

#include <QString>
#include <functional>

class QDialog;
class QWidget;

// The one place where the programs ask the user for a file name or run a modal dialog whose answer a test must
// give. In the program these are Qt's own dialogs; a test queues the answers beforehand, so nothing waits for a
// person.
namespace FileQuestion {

// The name of a file to save: Qt's save dialog, or the next queued answer when one is queued (an empty answer is a
// cancelled dialog).
QString askSaveFileName(QWidget* parent, const QString& title, const QString& directory, const QString& filter);
void queueSaveFileName(const QString& answer);

// Runs `dialog` modally and gives its result; with a handler installed, calls it in place of the event loop (the
// handler may look at the dialog, trigger its actions and close it) and gives the dialog's result afterwards.
int runModal(QDialog* dialog);
void setModalHandler(const std::function<void(QDialog*)>& handler);

} // namespace FileQuestion
