/*
 * Both queries poll the descriptor once with a zero timeout, so neither blocks.
 */
#include "SerialLineState.h"

#ifdef Q_OS_UNIX
#include <poll.h>
#endif

bool serialLineHungUp(qintptr handle)
{
#ifdef Q_OS_UNIX
    if (handle < 0)
        return false;
    pollfd fd{static_cast<int>(handle), POLLIN, 0};
    // A failing poll reads as not hung up; POLLERR and POLLNVAL count as a hang-up too.
    if (poll(&fd, 1, 0) < 0)
        return false;
    return (fd.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
#else
    Q_UNUSED(handle);
    return false;
#endif
}

bool serialLineHasInput(qintptr handle)
{
#ifdef Q_OS_UNIX
    if (handle < 0)
        return false;
    pollfd fd{static_cast<int>(handle), POLLIN, 0};
    if (poll(&fd, 1, 0) <= 0)
        return false;
    return (fd.revents & POLLIN) != 0;
#else
    Q_UNUSED(handle);
    return false;
#endif
}
