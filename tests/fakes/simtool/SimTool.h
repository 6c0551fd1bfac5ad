#pragma once

#include "SimFault.h"
#include "SimToolModel.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// The simulated Pellix tool on a pseudo-terminal. It serves the tool's side of the frame protocol on a thread of
// its own, paces its bytes at a line rate in both directions, and injects faults on request. The desktop opens
// PortName() as its serial port.
class SimTool
{
public:
    SimTool();
    ~SimTool();
    SimTool(const SimTool&) = delete;
    SimTool& operator=(const SimTool&) = delete;

    // Opens a pseudo-terminal and starts serving it. False (and `error` set) when no pseudo-terminal opens.
    bool Start(QString* error = nullptr);
    // Stops serving and closes the pseudo-terminal.
    void Stop();
    // The port to open: a link of its own to the pseudo-terminal's terminal side, gone after a hang-up.
    QString PortName() const;
    // The terminal side itself, e.g. "/dev/pts/3".
    QString TerminalName() const { return terminalName; }
    // Whether a hang-up fault has closed the line.
    bool HungUp() const { return hungUp; }

    // Line rate in baud, 8N1 (10 bits a byte); 0 sends and takes bytes as fast as they go. Default 115200.
    void SetBaud(int baud);
    // Time the tool spends on every block write and on every erase before it answers.
    void SetBlockDelayMs(int ms);
    void SetEraseDelayMs(int ms);
    // A tool whose reply length field counts otherwise: every reply's field is `bytes` more (or, negative, fewer)
    // than the payload it carries. 0, the default, follows the desktop's rule.
    void SetLengthOffset(int bytes);

    void AddFault(const SimFault& fault);
    void ClearFaults();

    // A copy of the tool's state, and a way to change it between requests.
    SimToolModel Model() const;
    void EditModel(const std::function<void(SimToolModel&)>& edit);
    QByteArray Dump(uint base) const;

    // The payloads of the well-formed requests received, in order.
    QList<QByteArray> Requests() const;
    void ClearRequests();
    // Requests answered so far, including those whose answer a fault changed or dropped.
    int RequestsServed() const { return served; }

    // After it acknowledges a boot finish the tool restarts: its line closes and its links vanish (the port's
    // own and `link`, when given), and `ms` later it is back at the same links on a new line, reporting
    // `bootVersionText` as its version. A negative `ms` (the default) keeps the line.
    void SetReboot(int ms, const QByteArray& bootVersionText, const QString& link = QString());

    // Called on the simulator's thread after every request the model handled, with its payload.
    void SetHandledCallback(std::function<void(const QByteArray&)> callback);

private:
    using Clock = std::chrono::steady_clock;

    void Run();
    // Opens a new pseudo-terminal pair: master, terminal and terminalName.
    bool OpenLine(QString* error);
    // The restart after a boot finish; false when the simulator is being stopped.
    bool Reboot();
    // Takes the next request frame from `input`; false while none is complete. Noise before a frame is dropped.
    static bool TakeFrame(QByteArray& input, QByteArray& payload, bool& badCheckSum);
    // Answers one request; false when the line was hung up.
    bool Serve(const QByteArray& payload, bool badCheckSum);
    // Waits for `ms` milliseconds; false when the simulator is being stopped.
    bool Pause(int ms);
    void WritePaced(const QByteArray& bytes);
    void WriteAll(const char* data, int size);
    void HangUpLine();
    void RemoveLink();
    Clock::duration BytePeriod() const;

    mutable std::mutex mutex;
    std::condition_variable stopSignal;
    bool stopping = false;
    SimToolModel model;
    QList<SimFault> faults;
    QList<QByteArray> requests;
    std::function<void(const QByteArray&)> handled;
    int baud = 115200;
    int blockDelayMs = 0;
    int eraseDelayMs = 0;
    int lengthOffset = 0;
    int rebootMs = -1;
    QByteArray rebootVersionText;
    QString rebootLink;

    std::thread worker;
    int master = -1;
    int terminal = -1; // kept open so that the line stays up between the desktop's opens
    int wake[2] = {-1, -1};
    QString portName;
    QString terminalName;
    Clock::time_point outLineFreeAt;
    std::atomic<bool> hungUp{false};
    std::atomic<int> served{0};
};
