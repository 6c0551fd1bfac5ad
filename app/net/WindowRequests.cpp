#include "WindowRequests.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThreadPool>
#include <QWidget>

namespace {

// Room for every window that can be open at once, with a request each, and for dropped requests, which end at
// their transfer's next progress check (within about a second).
constexpr int WindowRequestThreads = 8;

} // namespace

void WindowRequests::Link::post(QEvent* event, int priority)
{
    std::lock_guard<std::mutex> guard(mutex);
    if (window)
        QCoreApplication::postEvent(window, event, priority);
    else
        delete event;
}

void WindowRequests::Link::cut()
{
    droppedFlag = true;
    // Waits for a post under way: none reaches the window after this.
    std::lock_guard<std::mutex> guard(mutex);
    window = nullptr;
}

QThreadPool* WindowRequests::pool()
{
    // Not Qt's global pool: that one also runs the image downloads and the start-up and version checks, which can
    // hold all its threads for long, and a window's request must start at the click, its overall limit with it.
    static QPointer<QThreadPool> windowPool;
    if (!windowPool) {
        windowPool = new QThreadPool(QCoreApplication::instance());
        windowPool->setMaxThreadCount(WindowRequestThreads);
    }
    return windowPool;
}

WindowRequests::WindowRequests(QWidget* window, SendingWidgets sendingWidgets)
    : QObject(window)
    , window(window)
    , sendingWidgets(std::move(sendingWidgets))
{
    window->installEventFilter(this);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { ++round; });
}

WindowRequests::~WindowRequests()
{
    if (current)
        current->cut();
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
    // The round moved on when the window was closed or the quit began: the answer is dropped.
    if (started != round)
        return;
    current.reset();
    // Cleared first, so that the handler can start the next request of its chain.
    busy = false;
    handle();
    if (busy || started != round)
        return;
    setBusy(false);
    runQueued();
}

void WindowRequests::afterCurrent(std::function<void()> next)
{
    queued.append(std::move(next));
    if (!busy)
        runQueued();
}

void WindowRequests::runQueued()
{
    // One at a time: each may start a request, and the next waits for the end of its chain.
    while (!busy && !queued.isEmpty())
        queued.takeFirst()();
}

void WindowRequests::drop()
{
    ++round;
    queued.clear();
    if (current) {
        current->cut();
        current.reset();
    }
    // A window that is shown again can send again.
    if (busy)
        setBusy(false);
}
