#pragma once

#include <QDialog>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <memory>

namespace Ui {
class BulkUpload;
}

// Uploads a list of firmware files one after the other on a thread of its own (command 98), each with the
// notes of the text file beside it and its folder relative to rootDir. The table shows each file's progress
// and outcome. Closing the window ends the transfer of the file being sent (within about a second, however
// slowly the service answers), sends no other, and waits for the worker; a second close meanwhile is ignored.
//
// The worker touches no widget or item: it gets copies of the rows' paths and reports by row, and the GUI
// thread finds the row's item (a row that has gone meanwhile is skipped).
class BulkUpload : public QDialog
{
    Q_OBJECT

public:
    explicit BulkUpload(QWidget* parent = nullptr);
    ~BulkUpload() override;

    // rootDir = the chosen folder's canonical parent, ending in "/".
    void SetRootDir(const QString& dir);
    // Lists the files, the last one on top.
    void SetFiles(const QStringList& files);

    QString rootDirectory() const { return rootDir; }
    bool isRunning() const { return workerBusy; }

    // One file of a run: its row and path when the run started.
    struct Job
    {
        int row;
        QString path;
    };

public slots:
    void reject() override;

private slots:
    void on_btnUpload_clicked();
    void SetProgressText(int row, const QString& path, const QString& sText);
    void SetProgressValue(int row, const QString& path, int percent);
    void on_btnCloseDlg_clicked();

private:
    void RunUploads(const QVector<Job>& jobs, int encrypt, QObject* listWindow);
    class QTableWidgetItem* progressItem(int row, const QString& path) const;

    std::unique_ptr<Ui::BulkUpload> ui;
    QString rootDir;
    std::atomic<int> currentRow{-1};
    // Set by the close: no further file, and the current transfer's cancel flag.
    std::atomic<bool> stopRequested{false};
    std::atomic<bool> workerBusy{false};
    bool dropReports = false;
    bool waitingForWorker = false;
};
