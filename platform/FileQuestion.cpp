/*
 * Keeps the queued save answers and the modal handler in function-local statics, shared by every
 * caller in the process; each function checks them before falling back to Qt's own dialogs.
 */
#include "FileQuestion.h"

#include <QDialog>
#include <QFileDialog>
#include <QStringList>

namespace {

QStringList& queuedNames()
{
    static QStringList names;
    return names;
}

std::function<void(QDialog*)>& modalHandler()
{
    static std::function<void(QDialog*)> handler;
    return handler;
}

} // namespace

namespace FileQuestion {

QString askSaveFileName(QWidget* parent, const QString& title, const QString& directory, const QString& filter)
{
    if (!queuedNames().isEmpty()) {
        // Answers are used in the order they were queued, one per call.
        return queuedNames().takeFirst();
    }
    return QFileDialog::getSaveFileName(parent, title, directory, filter);
}

void queueSaveFileName(const QString& answer)
{
    queuedNames().append(answer);
}

int runModal(QDialog* dialog)
{
    if (modalHandler()) {
        dialog->setModal(true);
        dialog->show();
        modalHandler()(dialog);
        return dialog->result();
    }
    return dialog->exec();
}

void setModalHandler(const std::function<void(QDialog*)>& handler)
{
    modalHandler() = handler;
}

} // namespace FileQuestion
