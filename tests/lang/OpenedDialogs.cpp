/*
 * Installs an event filter on the whole application for as long as the object lives, records the
 * class of each modal dialog as it is shown, and on the next turn of the event loop passes the
 * dialog to look, then rejects it if it is still visible.
 */
#include "OpenedDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>

OpenedDialogs::OpenedDialogs(std::function<void(QDialog*)> look)
    : look(std::move(look))
{
    qApp->installEventFilter(this);
}

OpenedDialogs::~OpenedDialogs()
{
    qApp->removeEventFilter(this);
}

bool OpenedDialogs::eventFilter(QObject* watched, QEvent* event)
{
    auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
    if (!dialog || !dialog->isWindow() || dialog->windowModality() == Qt::NonModal)
        return false;
    classes << QString::fromLatin1(dialog->metaObject()->className());
    // Once the loop that runs the dialog, its own or the caller's, takes over.
    QTimer::singleShot(0, this, [this, shown = QPointer<QDialog>(dialog)] {
        if (!shown || !shown->isVisible())
            return;
        look(shown);
        // look may have closed or deleted the dialog, and the QPointer turns a deleted one into
        // null, so reject is only called on a dialog that still exists and is still shown.
        if (shown && shown->isVisible())
            shown->reject();
    });
    return false;
}
