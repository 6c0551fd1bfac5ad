// The program's own version check and the release-notes dialog.
#include "MainWindow.h"

#include "MessageBoxes.h"
#include "Pellix.h"
#include "ReleaseNotesFetch.h"
#include "UpdateInfo.h"
#include "VersionCheck.h"

#include <QCoreApplication>

#include <utility>

// Asks the web host once. The check is a child of the window, so an answer after the window is gone is dropped.
void MainWindow::StartVersionCheck()
{
    auto* check = new VersionCheck(this);
    connect(check, &VersionCheck::NewerVersion, this, &MainWindow::UpdateAvailable);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { quitBegun = true; });
    check->Start();
}

// The fetch is a child of the window too: notes that come after the window is gone reach nothing.
void MainWindow::OnUpdateAvailable()
{
    if (quitBegun)
        return;
    if (!releaseNotesFetch) {
        releaseNotesFetch = new ReleaseNotesFetch(this);
        connect(releaseNotesFetch, &ReleaseNotesFetch::Fetched, this, &MainWindow::OnReleaseNotes);
    }
    releaseNotesFetch->Start(releaseNotesAddress());
}

void MainWindow::OnReleaseNotes(const QString& notes)
{
    waitingNotes = notes;
    notesWaiting = true;
    QueueIdleWork();
}

void MainWindow::ShowReleaseNotes()
{
    // Opened inside a tool command's wait, the dialog's loop would hold the command, a boot or flash write among
    // them, until the dialog closed; quitting while the tool restarts after its boot write loses the removal
    // that follows it. So the notes wait for both, through the idle work.
    if (!notesWaiting || quitBegun || AwaitingToolReturn())
        return;
    notesWaiting = false;
    UpdateInfo dialog;
    dialog.SetNotes(std::exchange(waitingNotes, QString()));
    // Quitting now would end a flash write half done, or lose the follow-up of a boot write: the same boxes as
    // closing the window.
    dialog.SetStartGuard([this, &dialog] {
        if (device && device->IsWriting()) {
            showInfoBox(&dialog, tr("提示"), tr("正在写入设备,请等待写入完成后再关闭."));
            return false;
        }
        if (AwaitingToolReturn()) {
            showInfoBox(&dialog, tr("提示"), Pellix::tr("更新中,请保持设备连接"));
            return false;
        }
        return true;
    });
    dialog.exec();
}
