#pragma once

// The crash report: after installCrashReport, a crash by SIGSEGV, SIGBUS, SIGILL, SIGFPE or SIGABRT (an
// uncaught exception ends in the last) writes a text report to the given file and then lets the signal end the
// process as it would have. The report names the signal, the fault address, the crashing thread, its backtrace
// and the process's memory map (/proc/self/maps), so that each address can be mapped back to a function with
// addr2line. The file is created afresh with mode 0600; a later crash replaces an earlier report.
//
// The handler runs on an alternate stack of the installing thread, so its stack overflow is reported too (other
// threads crash on their own stacks, which an overflow leaves no room on). Everything it calls is
// async-signal-safe. When a second thread crashes while the report is being written, it waits for the first.

// Installs the handlers; `path` is made absolute by the caller and copied. Call once, early.
void installCrashReport(const char* path);
