#include "CrashReport.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
// Room for the handler's frames, backtrace() and a deep frame of a sanitizer-free build.
constexpr size_t kAltStackSize = 256 * 1024;
constexpr int kMaxFrames = 128;

char reportPath[4096];
std::atomic<int> reportingThread{0};

// A small output buffer on the handler's stack; every write goes straight to the file descriptor.
struct Writer
{
    int fd;

    void text(const char* s) const
    {
        size_t left = std::strlen(s);
        while (left > 0) {
            const ssize_t n = ::write(fd, s, left);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return;
            s += n;
            left -= static_cast<size_t>(n);
        }
    }

    void number(unsigned long long value, unsigned base, int minDigits = 1) const
    {
        char digits[32];
        int count = 0;
        do {
            const unsigned digit = static_cast<unsigned>(value % base);
            digits[count++] = static_cast<char>(digit < 10 ? '0' + digit : 'a' + digit - 10);
            value /= base;
        } while (value != 0 && count < 31);
        while (count < minDigits && count < 31)
            digits[count++] = '0';
        char out[34];
        int pos = 0;
        if (base == 16) {
            out[pos++] = '0';
            out[pos++] = 'x';
        }
        while (count > 0)
            out[pos++] = digits[--count];
        out[pos] = '\0';
        text(out);
    }
};

const char* signalName(int sig)
{
    switch (sig) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGILL:
        return "SIGILL";
    case SIGFPE:
        return "SIGFPE";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "signal";
    }
}

void copyMaps(const Writer& out)
{
    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps < 0)
        return;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(maps, buffer, sizeof buffer - 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        buffer[n] = '\0';
        out.text(buffer);
    }
    ::close(maps);
}

void writeReport(int sig, const siginfo_t* info)
{
    const int fd = ::open(reportPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    // An earlier report may have been created with other bits.
    ::fchmod(fd, 0600);
    const Writer out{fd};
    out.text("Corvane crash report\nSignal: ");
    out.number(static_cast<unsigned>(sig), 10);
    out.text(" (");
    out.text(signalName(sig));
    out.text(")\nCode: ");
    out.number(static_cast<unsigned>(info ? info->si_code : 0), 10);
    out.text("\nAddress: ");
    out.number(reinterpret_cast<unsigned long long>(info ? info->si_addr : nullptr), 16);
    out.text("\nThread: ");
    out.number(static_cast<unsigned long long>(::syscall(SYS_gettid)), 10);
    out.text("\nProcess: ");
    out.number(static_cast<unsigned long long>(::getpid()), 10);
    out.text("\nTime: ");
    out.number(static_cast<unsigned long long>(std::time(nullptr)), 10);
    out.text("\n\nBacktrace:\n");
    void* frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    for (int i = 0; i < count; ++i) {
        out.number(reinterpret_cast<unsigned long long>(frames[i]), 16);
        out.text("\n");
    }
    out.text("\nSymbols:\n");
    ::backtrace_symbols_fd(frames, count, fd);
    out.text("\nMemory map:\n");
    copyMaps(out);
    ::fsync(fd);
    ::close(fd);
}

void onCrash(int sig, siginfo_t* info, void*)
{
    const int self = static_cast<int>(::syscall(SYS_gettid));
    int expected = 0;
    if (!reportingThread.compare_exchange_strong(expected, self)) {
        if (expected != self) {
            // Another thread is writing the report; its re-raise ends the process.
            for (;;)
                ::pause();
        }
        // A fault inside the handler itself: end without a second report.
    } else {
        writeReport(sig, info);
    }
    // Back to the default action, then the same signal again: the process ends by it, with its core dump.
    struct sigaction standard;
    std::memset(&standard, 0, sizeof standard);
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(sig, &standard, nullptr);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, sig);
    ::pthread_sigmask(SIG_UNBLOCK, &unblock, nullptr);
    ::syscall(SYS_tgkill, ::getpid(), self, sig);
    // A fault signal re-raised here returns; the faulting instruction runs again and meets the default action.
}

} // namespace

void installCrashReport(const char* path)
{
    std::strncpy(reportPath, path, sizeof reportPath - 1);
    reportPath[sizeof reportPath - 1] = '\0';
    // backtrace() loads libgcc on its first call, which allocates: never let that happen in the handler.
    void* warmUp[4];
    ::backtrace(warmUp, 4);
    // The installing thread's alternate stack, static so that nothing needs to own it.
    alignas(16) static char altStack[kAltStackSize];
    stack_t stack;
    std::memset(&stack, 0, sizeof stack);
    stack.ss_sp = altStack;
    stack.ss_size = sizeof altStack;
    ::sigaltstack(&stack, nullptr);
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_sigaction = onCrash;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int sig : kSignals)
        sigaddset(&action.sa_mask, sig);
    for (const int sig : kSignals)
        ::sigaction(sig, &action, nullptr);
}
