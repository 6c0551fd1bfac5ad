#pragma once

#include "HttpFunctions.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QtConcurrent>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class QEvent;
class QThreadPool;
class QWidget;

// The server requests of one window. Each runs on a thread pool kept for the windows' requests (pool()), so it
// starts when it is clicked, and the window keeps painting and taking clicks however long the server takes; the
// answer comes back on the GUI thread through a watcher that this object owns. One at a time: while a request
// runs, start() refuses another and the window's sending widgets are disabled; a handler may start the next
// request of a chain, and the widgets stay disabled until the chain ends. When the window is closed or destroyed,
// or the application starts to quit, before the answer has come, the answer is dropped and no handler runs; a
// closed or destroyed window also ends the request's transfer. The work runs on a pool thread and must not touch
// the window or application state: it gets copies of what it sends, and its Link.
class WindowRequests : public QObject
{
    Q_OBJECT

public:
    using SendingWidgets = std::function<QList<QWidget*>()>;

    // What the work of one request shares with its window, from its pool thread.
    class Link
    {
    public:
        explicit Link(QObject* window)
            : window(window)
        {}
        // Set once the window has dropped the request by closing or going: the cancel flag of its transfer.
        const std::atomic<bool>* dropped() const { return &droppedFlag; }
        // Posts the event to the window, unless the request has been dropped; the event is deleted then.
        void post(QEvent* event, int priority);

    private:
        friend class WindowRequests;
        void cut();

        std::mutex mutex;
        QObject* window;
        std::atomic<bool> droppedFlag{false};
    };

    // Becomes a child of window. sendingWidgets names the window's widgets that start requests at the moment
    // it is called (rows may come and go).
    WindowRequests(QWidget* window, SendingWidgets sendingWidgets);
    ~WindowRequests() override;

    bool isBusy() const { return busy; }

    // Runs work on the pool and hands its result to done on this object's thread. False, and nothing run, while
    // another request of the window runs.
    template<class T>
    bool start(std::function<T(Link&)> work, std::function<void(const T&)> done)
    {
        if (busy)
            return false;
        setBusy(true);
        const quint64 started = ++round;
        auto link = std::make_shared<Link>(parent());
        current = link;
        auto* watcher = new QFutureWatcher<T>(this);
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, started, done] {
            watcher->deleteLater();
            const T result = watcher->result();
            finish(started, [&done, &result] { done(result); });
        });
        watcher->setFuture(QtConcurrent::run(pool(), [work, link] {
            const ThreadStateRelease release;
            return work(*link);
        }));
        return true;
    }

    // Runs next when no request of the window runs: at once, or when the current chain ends. Forgotten when the
    // window drops the request.
    void afterCurrent(std::function<void()> next);

    // The pool of every window's requests. Owned by the application object, so that it is waited for right
    // after Qt's global pool, when the application object goes, before the process's HTTP and OpenSSL clean-up.
    static QThreadPool* pool();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setBusy(bool running);
    void finish(quint64 started, const std::function<void()>& handle);
    // Forgets the running request: its answer will find a later round and be dropped, and its transfer ends.
    void drop();
    void runQueued();

    QWidget* window;
    SendingWidgets sendingWidgets;
    bool busy = false;
    quint64 round = 0;
    std::shared_ptr<Link> current;
    QList<std::function<void()>> queued;
};
