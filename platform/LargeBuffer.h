#pragma once

#include <cstddef>

// Asks the system to back a large buffer that is about to be filled with huge pages, so that filling it takes a
// few page faults instead of one per 4 KiB page. Only an advice: where the system has no such pages, or the
// buffer is too small to hold one, nothing changes. The buffer's contents are not touched.
void adviseLargeBuffer(void* data, size_t bytes);
