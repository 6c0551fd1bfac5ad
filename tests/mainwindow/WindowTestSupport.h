#pragma once

// What the suites of the windows share: a program folder of their own, the fake maker services as the proxy of
// every transfer, and the simulated tool at the folder's tool link. Nothing of the user's (files, settings,
// temporary folder, a running Corvane, a real tool) takes part.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class FakeMaker;
class QWidget;
class SimTool;
struct TransferLimits;

// Collects Qt's run-time warnings about our own code while a window lives: unmatched by-name slots, style-sheet
// parse errors, unknown properties, and a tool command's wait held by a loop opened inside it. Install once per suite;
// take() returns and clears what was seen.
class OwnWarnings
{
public:
    static void install();
    static QStringList take();
    // Takes only the warnings that a tool command's wait was held past its end by a loop opened inside it.
    static QStringList takeHeldWaits();
};

// Whether the application has been told to quit, with or without an event loop running: once it has, every event
// loop started afterwards ends at once. Stays true for the rest of the process.
bool quitRequested();

// A fresh temporary folder made the working folder, which is where a window reads its program folder's files.
// While it lives, the process and every program it starts use folders inside it as their temporary folder
// (TMPDIR, XDG_RUNTIME_DIR), configuration folder (XDG_CONFIG_HOME) and data folder (XDG_DATA_HOME), and the
// tool's port is named to toolLink(), absent unless a test puts a port there. The variables are given back when
// it ends.
class WindowTestFolder
{
public:
    // Copies `programFiles` of the built program folder into it (see copyProgramFiles).
    explicit WindowTestFolder(const QStringList& programFiles = defaultProgramFiles());
    ~WindowTestFolder();
    WindowTestFolder(const WindowTestFolder&) = delete;
    WindowTestFolder& operator=(const WindowTestFolder&) = delete;

    // The built English translation and the sample vehicle database, so that opening the window shows no
    // message about either.
    static QStringList defaultProgramFiles();

    // False when the folder could not be made or a program file not copied; errorString() says which.
    bool isValid() const { return error.isEmpty(); }
    QString errorString() const { return error; }
    QString path() const { return dir.path(); }
    QString filePath(const QString& name) const { return dir.filePath(name); }
    QString toolLink() const { return dir.filePath(QStringLiteral("tool")); }
    // Makes the folder the working folder again.
    bool enter() const;

    // Copies files of the built program folder, named relative to it, into `into` (a folder inside this one,
    // made when missing; empty for this folder itself). A folder's name copies the files in it. False, and
    // errorString() set, when one is missing.
    bool copyProgramFiles(const QStringList& names, const QString& into = QString());
    // A further program folder `name` inside this one holding copies of `names`; empty when a copy failed.
    QString programFolder(const QString& name, const QStringList& names);

private:
    QTemporaryDir dir;
    QString error;
    QList<QPair<QByteArray, QByteArray>> savedVariables; // name, earlier value ("\0" when unset)
};

// Switches the language as a user does: the main window's settings button opens the settings dialog, where
// `language` (an index of its list) is chosen and confirmed. False when no settings dialog came up.
bool chooseLanguageInSettings(QWidget* mainWindow, int language);

// Starts the fake maker services as the proxy of this process's transfers, the services' host at 127.0.0.2
// and `limits` as the transfer limits, so that a stalled reply ends in a second or two. False, with a
// warning, when the fake does not start.
bool startFakeAsProxy(FakeMaker& fake, const TransferLimits& limits);

// The simulated tool at a tool link: plugging in makes the link to its line, pulling removes the link. The
// tool's bytes go unpaced. It stops, and the link goes, with this object.
class LinkedSimTool
{
public:
    explicit LinkedSimTool(const QString& link);
    ~LinkedSimTool();
    LinkedSimTool(const LinkedSimTool&) = delete;
    LinkedSimTool& operator=(const LinkedSimTool&) = delete;

    // A new tool, not plugged in; the one before, if any, is stopped first.
    bool start(QString* error = nullptr);
    // Stops the tool and removes the link.
    void stop();
    bool plugIn() const;
    void pull() const;

    QString link() const { return linkPath; }
    SimTool* get() const { return tool.get(); }
    SimTool* operator->() const { return tool.get(); }
    explicit operator bool() const { return tool != nullptr; }

private:
    QString linkPath;
    std::unique_ptr<SimTool> tool;
};
