/*
 * Runs the simulated tool's side of the line. Start opens a pseudo-terminal pair, gives its
 * terminal side a private link name, and starts the worker thread in Run. Run reads the master
 * side, cuts request frames out with TakeFrame and answers each one through Serve. Serve logs the
 * request, applies the first matching fault, has SimToolModel build the reply, and writes it with
 * WritePaced, which spaces the bytes to the set baud. Settings, faults, the model and the request
 * log are shared with the test thread under one mutex. Stop wakes the worker through a pipe and
 * the condition variable, then joins it.
 */
#include "SimTool.h"

#include "SimToolProfile.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

quint32 le32(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// Adds `skew` to the 16-bit length field at offset 3 of the reply that `pieces` carry between them.
void skewLengthField(QList<QByteArray>& pieces, int skew)
{
    // Maps an offset into the reply as a whole onto the piece that holds it. For example, with
    // pieces of 2 and 5 bytes, offset 3 is byte 1 of the second piece. Returns null when the reply
    // is shorter than the offset.
    const auto byteAt = [&](int at) -> char* {
        for (QByteArray& piece : pieces) {
            if (at < piece.size())
                return piece.data() + at;
            at -= piece.size();
        }
        return nullptr;
    };
    char* low = byteAt(3);
    char* high = byteAt(4);
    if (!low || !high)
        return;
    const int length = static_cast<quint8>(*low) | (static_cast<quint8>(*high) << 8);
    // The sum wraps to 16 bits: a length of 4 with a skew of -5 becomes 0xFFFF.
    const quint16 skewed = static_cast<quint16>(length + skew);
    *low = static_cast<char>(skewed & 0xFF);
    *high = static_cast<char>(skewed >> 8);
}

} // namespace

SimTool::SimTool() = default;

SimTool::~SimTool()
{
    // Joins the worker before the object goes away, so the thread never runs on a destroyed
    // SimTool.
    Stop();
}

bool SimTool::Start(QString* error)
{
    // Reports errno's text, then tears down whatever Start had already opened.
    const auto fail = [&](const char* what) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
        Stop();
        return false;
    };
    // Clears any earlier run, so Start can be called again on the same object.
    Stop();
    hungUp = false;
    stopping = false;

    if (!OpenLine(error)) {
        Stop();
        return false;
    }
    // The port is reached through a link of its own: pseudo-terminal numbers are reused at once, so after a
    // hang-up the desktop's reopen must not find some other process's terminal under the old name.
    static std::atomic<int> counter{0};
    // The process id keeps names apart between test processes that share the temp directory, and
    // the counter keeps them apart between simulators in one process.
    portName = QDir(QDir::tempPath()).filePath(QStringLiteral("corvane-simtool-%1-%2").arg(getpid()).arg(++counter));
    QFile::remove(portName);
    // If the link cannot be made, the desktop is pointed at the terminal name itself, and
    // RemoveLink then leaves it alone.
    if (symlink(QFile::encodeName(terminalName).constData(), QFile::encodeName(portName).constData()) != 0)
        portName = terminalName;

    // The read end is polled next to the master, so Stop can end Run's poll at once instead of
    // waiting out its timeout.
    if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0)
        return fail("pipe2");

    outLineFreeAt = Clock::now();
    worker = std::thread(&SimTool::Run, this);
    return true;
}

bool SimTool::OpenLine(QString* error)
{
    const auto fail = [&](const char* what) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    };
    // O_NOCTTY keeps the pair from becoming this process's controlling terminal. The master is
    // made non-blocking so that reads in Run and writes in WriteAll never stall the worker.
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0)
        return fail("posix_openpt");
    fcntl(master, F_SETFD, FD_CLOEXEC);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    if (grantpt(master) != 0 || unlockpt(master) != 0)
        return fail("grantpt/unlockpt");
    char name[128] = {};
    if (ptsname_r(master, name, sizeof name) != 0)
        return fail("ptsname_r");
    terminalName = QString::fromLocal8Bit(name);
    terminal = open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (terminal < 0)
        return fail("open terminal side");
    termios tio{};
    // Raw mode keeps the line discipline from echoing, translating CR or LF, or buffering by line,
    // so frame bytes pass through unchanged.
    if (tcgetattr(terminal, &tio) == 0) {
        cfmakeraw(&tio);
        tcsetattr(terminal, TCSANOW, &tio);
    }
    return true;
}

void SimTool::Stop()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Set under the mutex, so the predicate in Pause and the checks in WriteAll see it
        // consistently.
        stopping = true;
    }
    stopSignal.notify_all();
    if (wake[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t ignored = write(wake[1], &byte, 1);
    }
    // The worker is joined before the descriptors close, so it never uses a closed or reused
    // descriptor.
    if (worker.joinable())
        worker.join();
    RemoveLink();
    // Each descriptor is reset to -1, so a second Stop, such as the destructor's after an explicit
    // Stop, closes nothing twice.
    for (int* fd : {&master, &terminal, &wake[0], &wake[1]}) {
        if (*fd >= 0)
            close(*fd);
        *fd = -1;
    }
}

void SimTool::RemoveLink()
{
    if (!portName.isEmpty() && portName != terminalName)
        unlink(QFile::encodeName(portName).constData());
}

QString SimTool::PortName() const
{
    return portName;
}

void SimTool::SetBaud(int value)
{
    std::lock_guard<std::mutex> lock(mutex);
    // A negative rate is taken as 0, which BytePeriod turns into unpaced writes.
    baud = qMax(0, value);
}

void SimTool::SetBlockDelayMs(int ms)
{
    std::lock_guard<std::mutex> lock(mutex);
    blockDelayMs = qMax(0, ms);
}

void SimTool::SetLengthOffset(int bytes)
{
    std::lock_guard<std::mutex> lock(mutex);
    // Not clamped: a negative offset is how a tool whose length field counts fewer bytes is
    // simulated.
    lengthOffset = bytes;
}

void SimTool::SetEraseDelayMs(int ms)
{
    std::lock_guard<std::mutex> lock(mutex);
    eraseDelayMs = qMax(0, ms);
}

void SimTool::AddFault(const SimFault& fault)
{
    std::lock_guard<std::mutex> lock(mutex);
    faults.append(fault);
}

void SimTool::ClearFaults()
{
    std::lock_guard<std::mutex> lock(mutex);
    faults.clear();
}

SimToolModel SimTool::Model() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return model;
}

void SimTool::EditModel(const std::function<void(SimToolModel&)>& edit)
{
    std::lock_guard<std::mutex> lock(mutex);
    // The edit runs under the lock, so it cannot interleave with a request being handled. Because
    // the mutex is not recursive, the edit must not call back into SimTool.
    edit(model);
}

QByteArray SimTool::Dump(uint base) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return model.Dump(base);
}

QList<QByteArray> SimTool::Requests() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return requests;
}

void SimTool::ClearRequests()
{
    std::lock_guard<std::mutex> lock(mutex);
    requests.clear();
}

void SimTool::SetHandledCallback(std::function<void(const QByteArray&)> callback)
{
    std::lock_guard<std::mutex> lock(mutex);
    handled = std::move(callback);
}

SimTool::Clock::duration SimTool::BytePeriod() const
{
    std::lock_guard<std::mutex> lock(mutex);
    if (baud <= 0)
        return Clock::duration::zero();
    // Ten bits a byte means 10^10 ns divided by the rate. At 115200 baud that is 86805 ns a byte.
    return std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(10'000'000'000LL / baud));
}

bool SimTool::Pause(int ms)
{
    std::unique_lock<std::mutex> lock(mutex);
    // wait_for returns the predicate's value, which is true only when Stop woke it. A full timeout
    // therefore makes Pause return true.
    return !stopSignal.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping; });
}

void SimTool::Run()
{
    QByteArray input;
    // The moment the last byte received so far has fully arrived over the line.
    Clock::time_point inLineFreeAt = Clock::now();
    for (;;) {
        pollfd fds[2] = {{master, POLLIN, 0}, {wake[0], POLLIN, 0}};
        // The 200 ms timeout bounds how long Run can go without checking `stopping`.
        const int ready = poll(fds, 2, 200);
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (stopping)
                return;
        }
        // Any poll error other than an interrupted call ends the worker.
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[0].revents & POLLIN) {
            char buffer[4096];
            const ssize_t count = read(master, buffer, sizeof buffer);
            if (count > 0) {
                // Arrival is modelled as a queue. Each batch finishes one byte period per byte
                // after the later of now and the end of the previous batch. For example, 13 bytes
                // at 115200 baud take about 1.13 ms.
                inLineFreeAt = std::max(Clock::now(), inLineFreeAt) + BytePeriod() * count;
                input.append(buffer, static_cast<int>(count));
            }
        } else if (fds[0].revents & (POLLHUP | POLLERR)) {
            // When there is nothing to read, only a hang-up or error, poll returns at once. The
            // short pause keeps the loop from spinning until the desktop reopens the port.
            Pause(20);
            continue;
        }

        QByteArray payload;
        bool badCheckSum = false;
        while (TakeFrame(input, payload, badCheckSum)) {
            // No reply goes out before the request would have fully crossed the line at the set
            // baud. Several frames from one read are answered in turn.
            std::this_thread::sleep_until(inLineFreeAt);
            // Serve returns false only after a hang-up, a failed restart or a stop, and the worker
            // then ends.
            if (!Serve(payload, badCheckSum))
                return;
        }
    }
}

bool SimTool::TakeFrame(QByteArray& input, QByteArray& payload, bool& badCheckSum)
{
    static const QByteArray header("\xA5\x5A\x00", 3);
    for (;;) {
        const int start = input.indexOf(header);
        if (start < 0) {
            // Keeping the last two bytes lets a header that is split across two reads still be
            // found.
            input = input.right(2); // may be the beginning of a header
            return false;
        }
        input.remove(0, start);
        if (input.size() < 5)
            return false;
        const int length = static_cast<quint8>(input.at(3)) | (static_cast<quint8>(input.at(4)) << 8);
        // A length above the largest payload cannot belong to a real header. One byte is dropped
        // and the search resumes, so a false header in noise does not swallow real frames behind
        // it.
        if (length > SimToolProfile::MaxPayload) {
            input.remove(0, 1);
            continue;
        }
        // A frame is header (3), length (2), payload, checksum (4) and CR LF (2). For example,
        // length 3 gives 14 bytes, with the checksum at offsets 8 to 11 and CR LF at 12 and 13.
        const int total = length + 11;
        if (input.size() < total)
            return false;
        // A frame with no CR LF at its computed end is treated as misaligned, not as incomplete.
        if (input.at(total - 2) != '\r' || input.at(total - 1) != '\n') {
            input.remove(0, 1);
            continue;
        }
        payload = input.mid(5, length);
        quint32 sum = 0;
        // The checksum covers the length field and the payload, not the three header bytes.
        for (int i = 3; i < 5 + length; ++i)
            sum += static_cast<quint8>(input.at(i));
        // A frame with a wrong checksum is still returned, flagged, so that Serve can answer it
        // with a refusal.
        badCheckSum = sum != le32(input, 5 + length);
        input.remove(0, total);
        return true;
    }
}

bool SimTool::Serve(const QByteArray& payload, bool badCheckSum)
{
    const quint8 command = payload.isEmpty() ? 0 : static_cast<quint8>(payload.at(0));
    bool faulted = false;
    SimFault fault;
    int toolDelayMs = 0;
    int lengthSkew = 0;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Only well-formed requests go into the log that Requests returns.
        if (!badCheckSum)
            requests.append(payload);
        // Only the first matching fault applies. Any later ones that also match wait for another
        // request.
        for (int i = 0; i < faults.size(); ++i) {
            if (faults.at(i).Matches(payload)) {
                fault = faults.at(i);
                faulted = true;
                // A count of 1 removes the fault after this hit. A count of 0 or less never runs
                // down, so that fault hits every match.
                if (faults[i].times > 0 && --faults[i].times == 0)
                    faults.removeAt(i);
                break;
            }
        }
        lengthSkew = lengthOffset;
        // The delays are read now, under the same lock as the faults: block write (0x2C) and erase
        // (0x2A) each have their own.
        if (command == 0x2C)
            toolDelayMs = blockDelayMs;
        else if (command == 0x2A)
            toolDelayMs = eraseDelayMs;
    }

    // A hang-up leaves the request unanswered and the model untouched, and ends the worker.
    if (faulted && fault.kind == SimFault::HangUp) {
        HangUpLine();
        ++served;
        return false;
    }
    if (faulted && fault.kind == SimFault::Silence) {
        ++served;
        return true;
    }

    QByteArray reply;
    // Refusals go out without the tool delay and never reach the model or the callback.
    if (badCheckSum) {
        reply = SimToolProfile::RefusalFrame(command, SimToolProfile::BadCheckSum);
    } else if (faulted && fault.kind == SimFault::Refuse) {
        reply = SimToolProfile::RefusalFrame(command, SimToolProfile::Injected);
    } else {
        // The tool delay runs before the model changes state. A stop during the delay abandons the
        // request.
        if (toolDelayMs > 0 && !Pause(toolDelayMs))
            return false;
        std::function<void(const QByteArray&)> callback;
        {
            std::lock_guard<std::mutex> lock(mutex);
            reply = model.Handle(payload);
            callback = handled;
        }
        // The callback is called outside the lock, so it may call back into SimTool without
        // deadlocking on the mutex.
        if (callback)
            callback(payload);
    }

    QList<QByteArray> pieces{reply};
    int gapMs = 0;
    if (faulted) {
        // The reply is read as 7 leading bytes, then its data, then 6 trailing bytes, so a 13-byte
        // reply carries no data.
        const int dataSize = qMax(0, reply.size() - 13);
        switch (fault.kind) {
        case SimFault::Garble:
            // An offset past the reply's end garbles nothing. The default offset 5 inverts the
            // reply's sixth byte.
            if (fault.offset >= 0 && fault.offset < reply.size())
                reply[fault.offset] = static_cast<char>(reply.at(fault.offset) ^ 0xFF);
            pieces = {reply};
            break;
        case SimFault::Short:
            // For example, with 10 data bytes the first 12 reply bytes are kept, followed by CR
            // LF, while the length field still claims the full frame.
            pieces = {reply.left(7 + dataSize / 2) + "\r\n"};
            break;
        case SimFault::CrLfInData: {
            QByteArray data = reply.mid(7, dataSize);
            data.insert(dataSize / 2, "\r\n");
            // The frame is rebuilt around the longer data, and reply bytes 5 and 6 are passed on
            // as they were.
            const QByteArray frame =
                SimToolProfile::ReplyFrame(static_cast<quint8>(reply.at(5)), static_cast<quint8>(reply.at(6)), data);
            gapMs = fault.EffectiveDelayMs();
            // With a delay, the reply pauses right after that CR LF, where it looks like a whole frame.
            const int afterCrLf = 7 + dataSize / 2 + 2;
            pieces =
                gapMs > 0 ? QList<QByteArray>{frame.left(afterCrLf), frame.mid(afterCrLf)} : QList<QByteArray>{frame};
            break;
        }
        case SimFault::Extra:
            pieces = {reply + QByteArray("\xA5\x5A\x00\x02\x00\x80", 6)};
            break;
        case SimFault::Late:
            // The whole reply is held back and then sent in one piece.
            if (!Pause(fault.EffectiveDelayMs()))
                return false;
            break;
        case SimFault::Split: {
            // For example, a 13-byte reply gives pieces of 4, 4 and 5 bytes. The floor of 1 keeps
            // the first piece non-empty when the reply has fewer than 3 bytes.
            const int third = qMax(1, reply.size() / 3);
            pieces = {reply.left(third), reply.mid(third, third), reply.mid(2 * third)};
            gapMs = fault.EffectiveDelayMs();
            break;
        }
        case SimFault::SplitAfterCr:
            pieces = {reply.left(reply.size() - 1), reply.right(1)};
            gapMs = fault.EffectiveDelayMs();
            break;
        default:
            break;
        }
    }

    // The skew is applied after any fault has shaped the reply, across however many pieces it
    // became.
    if (lengthSkew != 0)
        skewLengthField(pieces, lengthSkew);
    for (int i = 0; i < pieces.size(); ++i) {
        // The gap falls between pieces, never before the first.
        if (i > 0 && gapMs > 0 && !Pause(gapMs))
            return false;
        WritePaced(pieces.at(i));
    }
    ++served;
    // The restart follows only an unfaulted 0x40 request with a good checksum.
    if (command == 0x40 && !faulted && !badCheckSum)
        return Reboot();
    return true;
}

void SimTool::SetReboot(int ms, const QByteArray& bootVersionText, const QString& link)
{
    std::lock_guard<std::mutex> lock(mutex);
    rebootMs = ms;
    rebootVersionText = bootVersionText;
    rebootLink = link;
}

bool SimTool::Reboot()
{
    int ms = -1;
    QString link;
    {
        std::lock_guard<std::mutex> lock(mutex);
        ms = rebootMs;
        link = rebootLink;
    }
    // A negative delay, the default, means no restart.
    if (ms < 0)
        return true;
    // Let the acknowledgement reach the desktop before the line goes.
    if (!Pause(50))
        return false;
    // The links go first, so a reopen by the desktop during the restart finds no port instead of
    // the dying line.
    RemoveLink();
    if (!link.isEmpty())
        QFile::remove(link);
    // The new line is opened before the old one closes, so that it gets another terminal name.
    const int oldMaster = master;
    const int oldTerminal = terminal;
    // If no new line opens, Run ends the worker.
    if (!OpenLine(nullptr))
        return false;
    // Closing the old master makes the old terminal see the line drop.
    close(oldMaster);
    close(oldTerminal);
    if (!Pause(ms))
        return false;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // The new version text applies only after the restart delay, so the first query on the new
        // line reports it.
        model.versionText = rebootVersionText;
    }
    const QByteArray target = QFile::encodeName(terminalName);
    // The links are made again to the new terminal. A failed symlink is ignored and leaves that
    // name absent.
    if (!portName.isEmpty() && portName != terminalName) [[maybe_unused]]
        const int ignored = symlink(target.constData(), QFile::encodeName(portName).constData());
    if (!link.isEmpty()) [[maybe_unused]]
        const int ignored = symlink(target.constData(), QFile::encodeName(link).constData());
    return true;
}

void SimTool::WritePaced(const QByteArray& bytes)
{
    // The rate is read once for the whole reply.
    const Clock::duration period = BytePeriod();
    if (period == Clock::duration::zero()) {
        WriteAll(bytes.constData(), bytes.size());
        return;
    }
    // A byte is on the desktop's side once its ten bits have crossed the line; bytes go out in small groups.
    constexpr int group = 8;
    for (int offset = 0; offset < bytes.size(); offset += group) {
        const int count = qMin(group, bytes.size() - offset);
        // outLineFreeAt carries over between calls, so back-to-back replies queue behind each
        // other. Each group is written once its last byte would have finished, for example 8 bytes
        // at 115200 baud about 694 µs after the previous group.
        outLineFreeAt = std::max(Clock::now(), outLineFreeAt) + period * count;
        std::this_thread::sleep_until(outLineFreeAt);
        WriteAll(bytes.constData() + offset, count);
    }
}

void SimTool::WriteAll(const char* data, int size)
{
    // The two-second limit keeps a reader that never drains the line from holding the worker
    // indefinitely.
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(2);
    // master is -1 after a hang-up, which makes this loop do nothing.
    while (size > 0 && master >= 0) {
        const ssize_t written = write(master, data, static_cast<size_t>(size));
        if (written > 0) {
            data += written;
            size -= static_cast<int>(written);
            continue;
        }
        // Any error other than a full buffer or an interrupted call drops the remaining bytes.
        if (written < 0 && errno != EAGAIN && errno != EINTR)
            return;
        if (Clock::now() > giveUp)
            return; // nobody reads the line
        pollfd fd{master, POLLOUT, 0};
        // Waits up to 50 ms for room, then rechecks `stopping`, so a blocked write does not hold
        // up Stop.
        poll(&fd, 1, 50);
        std::lock_guard<std::mutex> lock(mutex);
        if (stopping)
            return;
    }
}

void SimTool::HangUpLine()
{
    // Atomic because HungUp reads it from other threads.
    hungUp = true;
    RemoveLink();
    // Both sides close, so the desktop's terminal sees the hang-up. The wake pipe stays open for
    // Stop.
    for (int* fd : {&master, &terminal}) {
        if (*fd >= 0)
            close(*fd);
        *fd = -1;
    }
}
