#pragma once

// Shared by the account-window suites: a guard that fails a test on Qt warnings (style-sheet parse errors,
// unmatched by-name slots), a screenshot helper and a private working folder with its own configuration
// folder.

#include "WindowRequests.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMutex>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>

class QtWarningGuard
{
public:
    static void install() { previous() = qInstallMessageHandler(&QtWarningGuard::handle); }
    static QStringList take()
    {
        QMutexLocker locker(&mutex());
        return std::exchange(warnings(), {});
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // The offscreen platform's own notes say nothing about our code.
        const bool platformNote = message.contains(QLatin1String("propagateSizeHints"));
        if ((type == QtWarningMsg || type == QtCriticalMsg) && !platformNote) {
            QMutexLocker locker(&mutex());
            warnings().append(message);
        }
        if (previous())
            previous()(type, context, message);
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static QStringList& warnings()
    {
        static QStringList list;
        return list;
    }
    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }
};

#define VERIFY_NO_QT_WARNINGS()                                                                                        \
    do {                                                                                                               \
        const QStringList caught = QtWarningGuard::take();                                                             \
        QVERIFY2(caught.isEmpty(), qPrintable(caught.join(QLatin1Char('\n'))));                                        \
    } while (false)

// Deletes every top-level widget left over (a window may own another, so each is checked first).
inline void deleteTopLevelWidgets()
{
    QList<QPointer<QWidget>> windows;
    const QList<QWidget*> all = QApplication::topLevelWidgets();
    for (QWidget* window : all)
        windows.append(window);
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
}

// Waits until the requests of the window, with the chains they began, have been answered (or the window has
// gone); false when that took longer than timeoutMs.
inline bool requestsAnswered(QWidget* window, int timeoutMs = 30000)
{
    QPointer<WindowRequests> requests = window ? window->findChild<WindowRequests*>() : nullptr;
    return QTest::qWaitFor([&requests] { return requests.isNull() || !requests->isBusy(); }, timeoutMs);
}

// While it lives, no limit of the HTTP layer but the connect time-out ends a transfer that waits for a held
// answer of the fake; the limits come back at its end.
class PatientTransfers
{
public:
    PatientTransfers()
        : saved(transferLimits())
    {
        TransferLimits patient = saved;
        patient.lowSpeedSeconds = 600;
        patient.postJsonTimeoutSeconds = 600;
        setTransferLimits(patient);
    }
    ~PatientTransfers() { setTransferLimits(saved); }
    PatientTransfers(const PatientTransfers&) = delete;
    PatientTransfers& operator=(const PatientTransfers&) = delete;

private:
    TransferLimits saved;
};

// The longest time the event loop went without running a 10 ms timer, from construction on.
class EventLoopStall
{
public:
    EventLoopStall()
    {
        QObject::connect(&ticker, &QTimer::timeout, &ticker, [this] { worst = std::max(worst, sinceTick.restart()); });
        ticker.start(10);
        sinceTick.start();
    }
    qint64 longestMs() const { return std::max(worst, sinceTick.elapsed()); }

private:
    QTimer ticker;
    QElapsedTimer sinceTick;
    qint64 worst = 0;
};

// Saves the window as build/screenshots/<name>.png.
inline void saveScreenshot(QWidget* window, const QString& name)
{
    QDir().mkpath(QStringLiteral(CORVANE_SCREENSHOT_DIR));
    window->grab().save(QStringLiteral(CORVANE_SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
}

// A private working folder (made current) with the program folder's region list and a configuration folder
// of its own (XDG_CONFIG_HOME), so no test touches the user's files.
class AccountWorkFolder
{
public:
    bool enter()
    {
        if (!folder.isValid())
            return false;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral("config"))));
        QFile::copy(QStringLiteral(CORVANE_DIST_DIR "/regioncode.txt"),
                    folder.filePath(QStringLiteral("regioncode.txt")));
        return QDir::setCurrent(folder.path());
    }
    QString path(const QString& name) const { return folder.filePath(name); }

private:
    QTemporaryDir folder;
};
