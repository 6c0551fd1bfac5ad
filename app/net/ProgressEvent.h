#pragma once

#include <QEvent>

// Transfer progress posted by the HTTP functions to the receiver their caller names.
class ProgressEvent : public QEvent
{
public:
    static constexpr QEvent::Type EventType = static_cast<QEvent::Type>(QEvent::User + 256);

    ProgressEvent(double total, double current, void* tag = nullptr);

    double total;
    double current;
    void* tag;
};
