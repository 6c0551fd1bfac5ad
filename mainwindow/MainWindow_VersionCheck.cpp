// The program's own version check and the release-notes dialog.
#include "MainWindow.h"

#include "MessageBoxes.h"
#include "Pellix.h"
#include "ReleaseNotesFetch.h"
#include "UpdateInfo.h"
#include "VersionCheck.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <utility>

namespace {

// How often the notes look whether the tool has become idle.
constexpr int notesRetryMs = 200;

// Calls `then` once, from the event loop, when `window` hides or goes; not when `context` is gone by then.
class HiddenOrGone : public QObject
{
public:
    HiddenOrGone(QWidget* window, QObject* context, std::function<void()> then)
        : QObject(window)
        , context(context)
        , then(std::move(then))
    {
        window->installEventFilter(this);
    }
    ~HiddenOrGone() override { fire(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) {
            fire();
            deleteLater();
        }
        return false;
    }

private:
    void fire()
    {
        if (then && context)
            QTimer::singleShot(0, context, std::move(then));
        then = nullptr;
    }

    QPointer<QObject> context;
    std::function<void()> then;
};

} // namespace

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
    ShowReleaseNotes();
}

void MainWindow::ShowReleaseNotes()
{
    if (!notesWaiting || quitBegun)
        return;
    // A question waits for its answer in an event loop of its own; a dialog opened over it would hold that
    // loop, and with it the question's caller, until the dialog closed. So the dialog comes after it.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        new HiddenOrGone(modal, this, [this] { ShowReleaseNotes(); });
        return;
    }
    // Every tool command waits for its reply in an event loop of its own: opened inside one, the dialog's loop
    // would hold the command, a boot or flash write among them, until the dialog closed. So the dialog waits for
    // the tool to be idle, checked again and again, since a write's end is not the only way for the work to end.
    if (ToolWorked()) {
        if (!notesRetryQueued) {
            notesRetryQueued = true;
            QTimer::singleShot(notesRetryMs, this, [this] {
                notesRetryQueued = false;
                ShowReleaseNotes();
            });
        }
        return;
    }
    notesWaiting = false;
    UpdateInfo dialog;
    dialog.SetNotes(std::exchange(waitingNotes, QString()));
    // Quitting now would end a flash write half done: the same box as closing the window.
    dialog.SetStartGuard([this, &dialog] {
        if (!device || !device->IsWriting())
            return true;
        showInfoBox(&dialog, tr("提示"), tr("正在写入设备,请等待写入完成后再关闭."));
        return false;
    });
    dialog.exec();
}
