#pragma once

#include <QDialog>
#include <QString>

#include <functional>

namespace Ui {
class UpdateInfo;
}

// The release-notes address of the user's language: the translation of the Chinese notes' path, on the web host.
QString releaseNotesAddress();

// Starts the updater "corvane-update" of `programFolder` by its absolute path, with that folder as working
// folder and no arguments, detached. Never searches PATH. Returns whether it started.
bool startUpdater(const QString& programFolder);

// The release-notes dialog: the notes of the user's language beside a picture panel, with "立即更新", which
// hands over to the updater and ends the program, and "暂不更新". The dialog fetches nothing: its notes pane is
// empty until SetNotes fills it (ReleaseNotesFetch brings the notes).
class UpdateInfo : public QDialog
{
    Q_OBJECT

public:
    explicit UpdateInfo(QWidget* parent = nullptr);
    ~UpdateInfo() override;

    // Shows the notes, as rich text when they look like HTML, as plain text otherwise; empty notes leave the
    // pane empty.
    void SetNotes(const QString& notes);

    // The folder of the updater; the program's own folder unless set.
    void SetProgramFolder(const QString& folder);

    // Asked before the updater starts; when it returns false nothing starts (the caller has told the user why).
    void SetStartGuard(std::function<bool()> guard);

private slots:
    void on_btnCancel_clicked();
    void on_btnUpdate_clicked();

private:
    void ToggleMaximized();

    Ui::UpdateInfo* ui;
    QString programFolder;
    std::function<bool()> startGuard;
};
