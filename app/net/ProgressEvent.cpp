/*
 * Builds the event carrying a transfer's total and current amounts and the caller's tag.
 */
#include "ProgressEvent.h"

static_assert(ProgressEvent::EventType == 1256, "receivers test for the event type by its number");

ProgressEvent::ProgressEvent(double total, double current, void* tag)
    : QEvent(EventType)
    , total(total)
    , current(current)
    , tag(tag)
{}
