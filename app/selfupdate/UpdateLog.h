#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class UpdateLog;
}

// How the version-notes window shows an application's name: the last "." becomes "/" ("app.bin" gives
// "app/bin"); a name without one stays as it is.
QString updateLogName(const QString& name);

// The small frameless window with one application's name, version and update notes. It has no actions: the
// user reads it and closes it with its close button.
class UpdateLog : public QWidget
{
    Q_OBJECT

public:
    explicit UpdateLog(QWidget* parent = nullptr);
    ~UpdateLog() override;

    // The notes are shown as plain text, markup included.
    void SetInfo(const QString& name, const QString& version, const QString& notes);

private:
    Ui::UpdateLog* ui;
};

// Opens a version-notes window the way every caller does: a child window of `parent`, deleted on close,
// application-modal, not waited for. `version` is the text the caller builds ("版本 1.2").
UpdateLog* showUpdateLog(QWidget* parent, const QString& name, const QString& version, const QString& notes);
