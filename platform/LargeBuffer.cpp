#include "LargeBuffer.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

void adviseLargeBuffer(void* data, size_t bytes)
{
#ifdef MADV_HUGEPAGE
    // Smaller than one huge page (2 MiB on x86-64), no part of the buffer could be backed by one.
    constexpr size_t hugePage = size_t(2) << 20;
    if (!data || bytes < hugePage)
        return;
    // The advice is given for whole pages: from the page holding the buffer's first byte to the end of its last.
    const auto pageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<uintptr_t>(data) & ~(pageSize - 1);
    const uintptr_t end = reinterpret_cast<uintptr_t>(data) + bytes;
    madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}
