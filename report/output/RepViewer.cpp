/*
 * Opens files in the desktop viewer and reports each outcome by finished(). instance() makes one
 * object owned by the application, and install() registers it as the "file" URL handler, so that
 * QDesktopServices::openUrl calls open(). open() runs xdg-open as a child with all three streams
 * on the null device and emits once the launcher exits or fails to start; without xdg-open it asks
 * the platform and emits at once.
 */
#include "RepViewer.h"

#include "ReportEngine.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

RepViewer* RepViewer::instance()
{
    // QPointer turns null once the application object deletes the viewer, so a later call makes a
    // new one.
    static QPointer<RepViewer> viewer;
    if (!viewer) {
        viewer = new RepViewer(QCoreApplication::instance());
    }
    return viewer;
}

void RepViewer::install()
{
    QDesktopServices::setUrlHandler(QStringLiteral("file"), instance(), "open");
}

RepViewer::RepViewer(QObject* parent)
    : QObject(parent)
{}

RepViewer::~RepViewer()
{
    // The program ends: a launcher still waiting for its viewer is let go of. Its output goes nowhere, so the
    // viewer it started does not depend on this process.
    for (QProcess* process : findChildren<QProcess*>()) {
        // Disconnected first, so killing the launcher emits no finished() into an object that is
        // being destroyed.
        process->disconnect(this);
        process->kill();
        process->waitForFinished(1000);
    }
}

void RepViewer::open(const QUrl& url)
{
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (launcher.isEmpty()) {
        // Inside a handler, openUrl passes every handler by and asks the platform.
        const bool opened = QDesktopServices::openUrl(url);
        qCDebug(lcReport) << "no xdg-open; the platform" << (opened ? "opened" : "did not open") << url;
        emit finished(url, opened);
        return;
    }
    auto* process = new QProcess(this);
    process->setProgram(launcher);
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString()});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::errorOccurred, this, [this, process, url](QProcess::ProcessError error) {
        // A crash also delivers finished() with CrashExit, which the other handler reports, so
        // here only a failed start is reported.
        if (error == QProcess::FailedToStart) {
            qCDebug(lcReport) << "xdg-open did not start:" << process->errorString();
            emit finished(url, false);
            process->deleteLater();
        }
    });
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this, process, url](int exitCode, QProcess::ExitStatus status) {
                // Any non-zero exit or a crash counts as not opened: exit code 1 with NormalExit
                // gives false.
                const bool opened = status == QProcess::NormalExit && exitCode == 0;
                qCDebug(lcReport) << "xdg-open ended with" << exitCode << "for" << url;
                emit finished(url, opened);
                process->deleteLater();
            });
    process->start();
}
