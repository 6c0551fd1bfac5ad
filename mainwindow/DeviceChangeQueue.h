#pragma once

#include "DeviceNotifications.h"

#include <deque>
#include <functional>

// Hands device-change notifications to one handler in the order they were posted. A notification posted while
// the handler runs (it may wait for the tool or a server in a nested event loop) or while the queue is held waits
// until the handler has returned or the queue is released; except a removal that nothing waits before, which is
// handled at once, inside the running handler's wait: a tool that went must not look connected until the wait ends.
class DeviceChangeQueue
{
public:
    using Handler = std::function<void(uint event, const DeviceBroadcast& broadcast)>;

    void SetHandler(Handler handler);
    void Hold();
    // Ends a hold and delivers what waited.
    void Release();
    void Post(uint event, const DeviceBroadcast& broadcast);

    bool IsHandling() const { return running; }
    int Waiting() const { return static_cast<int>(waiting.size()); }

private:
    struct Notification
    {
        uint event;
        DeviceBroadcast broadcast;
    };

    void Deliver();

    Handler handler;
    std::deque<Notification> waiting;
    bool held = false;
    bool running = false;
};
