#include "WindowRequests.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

WindowRequests::WindowRequests(QWidget* window, SendingWidgets sendingWidgets)
    : QObject(window)
    , window(window)
    , sendingWidgets(std::move(sendingWidgets))
{
    window->installEventFilter(this);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { ++round; });
}

bool WindowRequests::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window && event->type() == QEvent::Close)
        drop();
    return QObject::eventFilter(watched, event);
}

void WindowRequests::setBusy(bool running)
{
    busy = running;
    for (QWidget* widget : sendingWidgets())
        widget->setEnabled(!running);
}

void WindowRequests::finish(quint64 started, const std::function<void()>& handle)
{
    // Also dropped once the transfers are being ended for the quit, whichever of the quit's handlers ran first.
    if (started != round || transfersAborted())
        return;
    // Cleared first, so that the handler can start the next request of its chain.
    busy = false;
    handle();
    if (busy || started != round)
        return;
    setBusy(false);
}

void WindowRequests::drop()
{
    ++round;
    // A window that is shown again can send again.
    if (busy)
        setBusy(false);
}
