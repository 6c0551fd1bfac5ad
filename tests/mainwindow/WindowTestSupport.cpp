/*
 * Shared parts of the window suites. A message handler records Qt warnings that match fixed
 * patterns and passes every message on; suites take either the held-wait warnings or all of them.
 * WindowTestFolder points the temporary, runtime, config, data and tool-port variables into its
 * own temporary folder, makes that folder current and copies named files from the dist folder,
 * restoring each variable when destroyed. Other helpers start the fake as the proxy, run a
 * simulated tool reachable through a link at a fixed path, and pick a language through the
 * settings dialog.
 */
#include "WindowTestSupport.h"

#include "AppGlobals.h"
#include "FakeMaker.h"
#include "HttpFunctions.h"
#include "SettingDlg.h"
#include "SimTool.h"
#include "ToolPortSeam.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QPair>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QtGlobal>

#include <curl/curl.h>

namespace {

// The handler in place before install, to which every message is still passed.
QtMessageHandler previousHandler = nullptr;
// Guards seen, since the handler may run on any thread.
QMutex seenMutex;
QStringList seen;

bool isOwnWarning(const QString& text)
{
    // Each pattern is looked for as a substring, ignoring case.
    static const char* const patterns[] = {
        "connectSlotsByName",
        "Could not parse",
        "Unknown property",
        "stylesheet",
        "style sheet",
        "QObject::connect",
        "QFile::open",
        "Cannot open file",
        // A tool command's wait held by an event loop opened inside it.
        "was held",
    };
    for (const char* pattern : patterns) {
        if (text.contains(QLatin1String(pattern), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Only warnings are recorded; every message of any type still goes on to the previous handler.
    if (type == QtWarningMsg && isOwnWarning(text)) {
        QMutexLocker locker(&seenMutex);
        seen << text;
    }
    if (previousHandler)
        previousHandler(type, context, text);
}

} // namespace

void OwnWarnings::install()
{
    previousHandler = qInstallMessageHandler(handler);
}

QStringList OwnWarnings::takeHeldWaits()
{
    QMutexLocker locker(&seenMutex);
    QStringList held;
    // Removes only the held-wait warnings, leaving the others for take.
    for (auto it = seen.begin(); it != seen.end();) {
        if (it->contains(QLatin1String("was held"))) {
            held << *it;
            it = seen.erase(it);
        } else {
            ++it;
        }
    }
    return held;
}

QStringList OwnWarnings::take()
{
    QMutexLocker locker(&seenMutex);
    // Hands over every recorded warning and starts the record afresh.
    QStringList result = seen;
    seen.clear();
    return result;
}

WindowTestFolder::WindowTestFolder(const QStringList& programFiles)
{
    // Without a folder the error is set and no variable is changed.
    if (!dir.isValid()) {
        error = QStringLiteral("no temporary folder: ") + dir.errorString();
        return;
    }
    const QString temporary = dir.filePath(QStringLiteral("tmp"));
    const QString runtime = dir.filePath(QStringLiteral("run"));
    QDir().mkpath(temporary);
    QDir().mkpath(runtime);
    // Qt takes a runtime folder only when no one else may enter it.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QPair<const char*, QString> variables[] = {
        {"TMPDIR", temporary},
        {"XDG_RUNTIME_DIR", runtime},
        {"XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config"))},
        // The per-user data folder, where a window keeps its own record database once it has one.
        {"XDG_DATA_HOME", dir.filePath(QStringLiteral("data"))},
        {toolPortVariable(), toolLink()},
    };
    for (const auto& variable : variables) {
        const QByteArray name(variable.first);
        // A single zero byte marks a variable that was unset, since a set one may hold an empty
        // value; the destructor unsets exactly those.
        savedVariables.append({name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray("\0", 1)});
        qputenv(name, QFile::encodeName(variable.second));
    }
    // Entered before copying, so relative program paths resolve inside the folder.
    enter();
    copyProgramFiles(programFiles);
}

WindowTestFolder::~WindowTestFolder()
{
    for (const auto& variable : savedVariables) {
        if (variable.second == QByteArray("\0", 1))
            qunsetenv(variable.first);
        else
            qputenv(variable.first, variable.second);
    }
}

QStringList WindowTestFolder::defaultProgramFiles()
{
    return {QStringLiteral("lang/en.qm"), QStringLiteral("tpms.bin")};
}

bool WindowTestFolder::enter() const
{
    return QDir::setCurrent(dir.path());
}

bool WindowTestFolder::copyProgramFiles(const QStringList& names, const QString& into)
{
    const QDir programFolder(QStringLiteral(CORVANE_DIST_DIR));
    // into is a subfolder of the temporary folder; an empty one means the folder itself.
    const QDir target(into.isEmpty() ? dir.path() : dir.filePath(into));
    for (const QString& name : names) {
        const QFileInfo source(programFolder.filePath(name));
        QStringList files;
        if (source.isDir()) {
            for (const QString& file : QDir(source.filePath()).entryList(QDir::Files))
                files << name + QLatin1Char('/') + file;
        } else {
            files << name;
        }
        for (const QString& file : files) {
            const QString copy = target.filePath(file);
            // Makes the parent folders of names such as "lang/en.qm".
            QDir().mkpath(QFileInfo(copy).path());
            // Stops at the first failed copy, including one onto an existing file, with the error
            // naming it.
            if (!QFile::copy(programFolder.filePath(file), copy)) {
                error = QStringLiteral("cannot copy %1 of the program folder to %2").arg(file, copy);
                return false;
            }
        }
    }
    return true;
}

QString WindowTestFolder::programFolder(const QString& name, const QStringList& names)
{
    QDir().mkpath(dir.filePath(name));
    // Returns an empty path when any copy fails.
    return copyProgramFiles(names, name) ? dir.filePath(name) : QString();
}

bool quitRequested()
{
    QEventLoop loop;
    // The zero timer ends the nested loop with 1, unless an exit already requested of the
    // application ends it first with another code.
    QTimer::singleShot(0, &loop, [&loop] { loop.exit(1); });
    return loop.exec() != 1;
}

bool startFakeAsProxy(FakeMaker& fake, const TransferLimits& limits)
{
    // Sets up curl for the whole process before any transfer.
    curl_global_init(CURL_GLOBAL_ALL);
    QString error;
    if (!fake.start(&error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    fake.useAsProxy();
    // Points the program's global server host at the fake's host, then sets the transfer limits
    // the suite gave.
    serverHost = QStringLiteral("127.0.0.2");
    setTransferLimits(limits);
    return true;
}

LinkedSimTool::LinkedSimTool(const QString& link)
    : linkPath(link)
{}

LinkedSimTool::~LinkedSimTool()
{
    stop();
}

bool LinkedSimTool::start(QString* error)
{
    // Stops any earlier tool first, which also removes its link.
    stop();
    tool = std::make_unique<SimTool>();
    tool->SetBaud(0);
    return tool->Start(error);
}

void LinkedSimTool::stop()
{
    tool.reset();
    // Removing the link makes the tool look unplugged to the window.
    pull();
}

bool LinkedSimTool::plugIn() const
{
    // False when no tool runs or the link to its terminal cannot be made.
    return tool && QFile::link(tool->TerminalName(), linkPath);
}

void LinkedSimTool::pull() const
{
    QFile::remove(linkPath);
}

bool chooseLanguageInSettings(QWidget* mainWindow, int language)
{
    // The dialog opens beside the window and the click returns at once.
    mainWindow->findChild<QAbstractButton*>(QStringLiteral("btnSetting"))->click();
    // The dialog is found as the active modal widget; without one the choice fails.
    auto* dialog = qobject_cast<SettingDlg*>(QApplication::activeModalWidget());
    if (!dialog)
        return false;
    dialog->findChild<QComboBox*>(QStringLiteral("cmbLangluage"))->setCurrentIndex(language);
    // The QPointer goes null once the dialog is deleted, which the wait below watches for.
    const QPointer<SettingDlg> alive(dialog);
    dialog->findChild<QPushButton*>(QStringLiteral("btnUpdateAuthorize"))->click();
    // Closed, it goes at the next turn of the event loop.
    return QTest::qWaitFor([&] { return !alive; });
}
