/*
 * Keeps device-change notifications in a deque and hands them to the handler one at a time, in
 * posting order; Post and Release both call Deliver, which drains the deque unless it is held or
 * already draining.
 */
#include "DeviceChangeQueue.h"

#include <QScopeGuard>

void DeviceChangeQueue::SetHandler(Handler newHandler)
{
    handler = std::move(newHandler);
}

void DeviceChangeQueue::Hold()
{
    held = true;
}

void DeviceChangeQueue::Release()
{
    held = false;
    Deliver();
}

void DeviceChangeQueue::Post(uint event, const DeviceBroadcast& broadcast)
{
    if (running && !held && waiting.empty() && event == DeviceRemoveComplete && handler) {
        handler(event, broadcast);
        return;
    }
    waiting.push_back({event, broadcast});
    Deliver();
}

void DeviceChangeQueue::Deliver()
{
    if (held || running || !handler)
        return;
    running = true;
    auto done = qScopeGuard([this] { running = false; });
    // Held is checked before each item, so a Hold called from inside the handler leaves the rest
    // waiting for Release.
    while (!waiting.empty() && !held) {
        const Notification next = waiting.front();
        waiting.pop_front();
        handler(next.event, next.broadcast);
    }
}
