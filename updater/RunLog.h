#pragma once

#include <QString>

namespace Updater {

// The run log "log/<program>.log" of the program folder. Each entry opens, appends and closes the file by itself,
// so the worker and the GUI thread can both write without a lock as long as they do not write at the same time.
// Nothing is reported when the log cannot be written: the update goes on.
class RunLog
{
public:
    // Prepares the folder, starts a fresh file once the old one has reached 10 MiB, and writes the start entry.
    RunLog();
    // Writes the end entry.
    ~RunLog();

    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

    void write(QString text);
    QString path() const { return m_path; }

    static constexpr qint64 maximumSize = 10 * 1024 * 1024;

private:
    QString m_path;
};

// The text with its control characters (and the Unicode line and paragraph separators) written as escapes
// ("\n", "\u001b"): texts from outside, such as manifest paths and server replies, then cannot split an entry
// over lines or garble the terminal that shows it. Every entry goes through it.
QString escapeControlCharacters(const QString& text);

// The run log of this process, while the window exists.
extern RunLog* runLog;

// Writes into the run log when there is one.
void writeRunLog(const QString& text);

} // namespace Updater
