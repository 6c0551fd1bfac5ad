#pragma once

#include "HttpFunctions.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QtConcurrent>

#include <functional>

class QEvent;
class QWidget;

// The server requests of one window. Each runs on Qt's global thread pool, so the window keeps painting and
// taking clicks however long the server takes; the answer comes back on the GUI thread through a watcher that
// this object owns. One at a time: while a request runs, start() refuses another and the window's sending
// widgets are disabled; a handler may start the next request of a chain, and the widgets stay disabled until
// the chain ends. When the window is closed or destroyed, or the application starts to quit, before the answer
// has come, the answer is dropped and no handler runs. The work runs on a pool thread and must not touch the
// window or application state: it gets copies of what it sends.
class WindowRequests : public QObject
{
    Q_OBJECT

public:
    using SendingWidgets = std::function<QList<QWidget*>()>;

    // Becomes a child of window. sendingWidgets names the window's widgets that start requests at the moment
    // it is called (rows may come and go).
    WindowRequests(QWidget* window, SendingWidgets sendingWidgets);

    bool isBusy() const { return busy; }

    // Runs work on the pool and hands its result to done on this object's thread. False, and nothing run, while
    // another request of the window runs.
    template<class T>
    bool start(std::function<T()> work, std::function<void(const T&)> done)
    {
        if (busy)
            return false;
        setBusy(true);
        const quint64 started = ++round;
        auto* watcher = new QFutureWatcher<T>(this);
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, started, done] {
            watcher->deleteLater();
            const T result = watcher->result();
            finish(started, [&done, &result] { done(result); });
        });
        watcher->setFuture(QtConcurrent::run([work] {
            const ThreadStateRelease release;
            return work();
        }));
        return true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setBusy(bool running);
    void finish(quint64 started, const std::function<void()>& handle);
    // Forgets the running request: its answer will find a later round and be dropped.
    void drop();

    QWidget* window;
    SendingWidgets sendingWidgets;
    bool busy = false;
    quint64 round = 0;
};
