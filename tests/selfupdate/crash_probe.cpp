// Crashes on purpose after installing the crash report: crash_probe <mode> <report path>. Built without the
// sanitizers, which would catch these faults first.
#include "CrashReport.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

extern "C" {

__attribute__((noinline)) void crashByNullWrite()
{
    volatile int* nowhere = nullptr;
    *nowhere = 42;
}

// The depth limit only keeps the compiler from calling the recursion endless; the stack ends long before it.
__attribute__((noinline)) int crashByRecursion(long depth)
{
    volatile char frame[512];
    frame[0] = static_cast<char>(depth);
    if (depth > (1L << 40))
        return frame[0];
    return crashByRecursion(depth + 1) + frame[0];
}

__attribute__((noinline)) void crashByUncaughtException()
{
    throw std::runtime_error("nobody catches this");
}
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: crash_probe null|abort|recursion|exception|threads report\n");
        return 2;
    }
    installCrashReport(argv[2]);
    const char* mode = argv[1];
    if (std::strcmp(mode, "null") == 0)
        crashByNullWrite();
    else if (std::strcmp(mode, "abort") == 0)
        std::abort();
    else if (std::strcmp(mode, "recursion") == 0)
        return crashByRecursion(0);
    else if (std::strcmp(mode, "exception") == 0)
        crashByUncaughtException();
    else if (std::strcmp(mode, "threads") == 0) {
        // Two threads fault at about the same time: one report, one end.
        std::thread first(crashByNullWrite);
        std::thread second(crashByNullWrite);
        first.join();
        second.join();
    }
    return 3;
}
