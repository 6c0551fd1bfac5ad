#pragma once

#include "DeviceChangeQueue.h"
#include "DeviceNotifications.h"

#include "AppOffer.h"
#include "StatusMessage.h"

#include <QByteArray>
#include <QFutureWatcher>
#include <QJsonObject>
#include <QLabel>
#include <QList>
#include <QMainWindow>
#include <QPersistentModelIndex>
#include <QSqlDatabase>
#include <QString>

#include <functional>

class Pellix;
class QAbstractButton;
class QJsonObject;
class QListWidgetItem;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QTimer;
class ReleaseNotesFetch;
class Report;

namespace Ui {
class MainWindow;
}

// The one main window of Corvane. It owns the form with the pages of every subsystem, the tool's device object
// and the two database connections; the handlers of the tool, the update pages, the look-up pages and the
// record pages are its members and share its state, all on the GUI thread.
//
// The handlers of each neighbouring feature live in a source file of their own (MainWindow_<feature>.cpp).
// Every device command may wait in a nested event loop, so any handler can be entered while another waits;
// `busy` guards against a second task, and `ToolWorked()` keeps windows with event loops of their own from
// opening inside such a wait. Device notifications are the exception: they are handled one at a time, in the
// order they arrived.
class MainWindow : public QMainWindow
{
    Q_OBJECT
    // Drive the tool tasks and read the window's state without a person.
    friend class TestToolTasks;
    friend class ListArrivalBench;
    friend class TestInstall;
    friend class TestToolAnswers;
    friend class TestIdleWork;

public:
    // A flash write still to be sent after the current one.
    struct PendingWrite
    {
        uint flashAddress = 0;
        QByteArray image;
    };

    // One download-and-install task. `progressCell` is the update row's progress cell; it becomes invalid when
    // the table is refilled, so a late progress report finds no cell instead of a deleted item.
    struct InstallTask
    {
        uint flashAddress = 0;
        QString appPath;
        QPersistentModelIndex progressCell;
        // The list's size of the image as read or downloaded; 0 or below when the list gives none.
        int size = 0;
    };

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The window title and head-bar title: "Corvane V3.3".
    static QString TitleText();
    // The status bar's serial-number label: "序列号:<serial>" and a tab.
    static QString SerialText(const QString& serial);

    // The form's column widths and tool bar, widened where the current language needs more room.
    void FitTexts();
    // Splits `sWidths` at every comma (empty parts kept) and sets the width of each column that has a part; a
    // part that is not a number gives width 0.
    static void SetColumnWidths(QTableWidget* table, const QString& sWidths);

    // Selects the next row of `table` whose cell in `column` (any column for -1) contains `text` without regard
    // to case. The matches of one text on one table are found once and stepped through on every call; after the
    // last one the call returns false and the next one starts again at the first. A single match is selected
    // on every call.
    bool SearchTable(const QString& text, QTableWidget* table, int column);

    // Handles one device-change notification: arrival (DeviceArrival) or removal (DeviceRemoveComplete) of the
    // tool's USB interface opens or closes its port. Returns false only for another kind of event.
    bool OnDeviceChange(uint wParam, const DeviceBroadcast* broadcast);

    // Gives the window and every widget in it the DPI-scaled pixel size, keeping each font's family and style;
    // nothing changes at a DPI factor of 1.
    void ApplyScaledFonts();

signals:
    void InstallApp(QString path, uint flashAddress);
    void ShowMessage(QString sMsg);
    void ShowLogin();
    void UpdateAvailable();

public slots:
    void ShowPrintData(QString sMsg);

private slots:
    // Page buttons and pages.
    void on_btnUpdate_clicked();
    void on_cbbSearch_currentIndexChanged(QString text);
    void on_btnSetting_clicked();
    void on_btnPrint_clicked();
    void on_btnHelp_clicked();
    void on_btnOneKeyUpdate_clicked();
    void on_tbUpdateList_itemClicked(QTableWidgetItem* item);
    void on_btnPrintScan_clicked();
    void on_btnClear_clicked();
    void on_btnStartPrint_clicked();
    void on_stackedWidget_currentChanged(int index);
    void on_btnCheck_clicked();

    // Look-up page.
    void on_cbArea_currentTextChanged(QString text);
    void on_cbNumber_currentIndexChanged(QString text);
    void on_cbPlatform_currentIndexChanged(QString text);
    void on_btnCheckNumber_clicked();
    void on_cbArea_2_currentIndexChanged(QString text);
    void on_cbPlatform_2_currentIndexChanged(QString text);
    void on_cbModel_2_currentIndexChanged(QString text);
    void on_cbYear_currentIndexChanged(QString text);
    void on_btnCheck_2_clicked();
    void on_cbModel_currentIndexChanged(QString text);
    void on_cbDev_currentIndexChanged(QString text);
    void on_cbDev_2_currentIndexChanged(QString text);

    // Record and print page.
    void on_btnUserPrint_clicked();
    void on_cbinfoPlatform_currentTextChanged(QString text);
    void on_cbinfoCarType_editTextChanged(QString text);
    void on_cbName_currentIndexChanged(QString text);
    void on_tabWidget_2_currentChanged(int index);
    void on_tbPrintLog_cellDoubleClicked(int row, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The suites reach the window's state through it.
    friend struct MainWindowProbe;

    // The error-code page. No widget of the form is named for it, so it is a plain member.
    void on_btnSearchDTC_clicked();

    // Window and head bar (MainWindow_Events.cpp).
    void ToggleMaximized();
    // Translates the form again. Update-row buttons carry the property "Mode" (1 install, 2 upgrade) and get
    // their caption by it; uninstall-row buttons read "卸载".
    void OnLanguageChanged(int nLanguage);
    void OpenHelpFile(QListWidgetItem* item);
    // Takes every button out of the region bar; the form's own region button is only hidden, because
    // retranslateUi sets its text on every language change.
    void TakeLanguageButtons();
    // Whether the tool pages may be refreshed now: no task runs, a tool is identified and no command waits.
    bool CanRefreshToolPages() const;
    // Whether the tool is being worked: a write or an install chain runs, the connected tool is being read, the
    // update list is being built or a tool command waits for its reply. A window that opens an event loop of its
    // own then would hold the tool's work until it closed: the windows that come unasked wait until this is
    // false, and those the user opens either open beside the work or are refused.
    bool ToolWorked() const;
    // Shows `message` in the status bar, kept so that a language change shows it again in the new language.
    void ShowStatus(const StatusMessage& message);
    // A text of this window's, with its arguments.
    void ShowStatusText(const char* source, const QStringList& arguments = {});
    // The texts that reach the status bar translated already, through the device's FeedbackMsg.
    static QList<StatusMessage::Source> FeedbackSources();
    // The status-bar text of the port's state, for a language change when no message is shown; while the tool
    // is worked it is shown once the work has ended.
    void ReportConnectionState();
    // Whether a boot image is being written or its tool is away after the write: from the write's start until
    // the same tool is back and the removal of its main application has been decided on a version it answered,
    // or until the limit after the write's end. Quitting then loses that removal: the release notes wait, and
    // their update and the window's close are refused.
    bool AwaitingToolReturn() const { return awaitingToolReturn; }
    void StartAwaitingToolReturn();
    void EndAwaitingToolReturn();

    // The work that waits for an idle tool, in this order: the boot image's question (or the write of one
    // accepted meanwhile), then the release notes. Asked for whenever the tool's work may have ended; runs once,
    // from the event loop, however often it was asked for. Each item runs only while the tool is not worked, no
    // modal window is open and the quit has not begun; an item that opens a window ends the run, and the rest
    // wait for that window to go.
    void QueueIdleWork();
    void RunIdleWork();
    // A read that would decide what is listed, offered, written or removed went unanswered: both tool tables
    // are emptied and the status bar says so. The next refresh of a page reads again.
    void ReportNoAnswer();
    // After a read that was answered: a status text about an unanswered one gives way to the port's state.
    void ReportAnswered();

    // Connected-tool tasks, the application list and the update tables (MainWindow_UpdateList.cpp).
    void OnWriteFinish();
    void OnDeviceConnected(QByteArray data);
    void OnShowType(QString sType);
    void OnDeviceProgress(uint total, uint current, bool show);
    void OnDeviceError();
    void InstallProgressDelegate();
    void RefreshUpdateList();
    void RefreshInstalledList();
    // The boot-image checks of a connected sibling tool: service mode, and local sources ("mode=1").
    void CheckDeviceModel();
    void CheckDeviceModelLocal(const QString& serial);
    // Reads the tool's model and starts the boot check of its `family`; says so when the tool does not answer.
    void CheckModelOf(int (*family)(const QString&), bool local, const QString& serial);
    // For a sibling tool (`model` not 0): removes the main application once a boot update has raised the
    // tool's version, else starts the boot check of the source in use.
    void StartBootCheckOf(int model, bool local, const QString& serial);
    // Rebuilds the region buttons and builds the first region's list.
    void BuildLanguageFilter(const QStringList& regions);
    // A region button's click: refused while the tool is worked, except during a list build, after which the
    // region clicked last is built.
    void OnLanguageFilterToggled(const QString& regionCode, QAbstractButton* button);
    // Fills the update table with the offers of one region. One build runs at a time: a build asked for while
    // one waits for the tool or the service is remembered, and the last region asked for is built next.
    void BuildUpdateList(const QString& regionCode);
    void BuildRegionRows(const QString& regionCode);
    QJsonObject FetchServerAppList(bool newTool);
    void AddAvailableRow(const AppOffer& offer, int mode);
    void AddInstalledRow(int appId, const QString& name, uint flashAddress, const QString& version);
    // The notes of an update row: name, "版本 <version>" and the notes text.
    void ShowVersionNotes(const QString& name, const QString& versionTitle, const QString& notes);

    // Install and uninstall tasks (MainWindow_Install.cpp).
    void OnInstallApp(QString path, uint flashAddress);
    // An update row's button; `row` is the button's row at the time of the click.
    void OnInstallButtonClicked(int mode, QPushButton* button, QTableWidget* table, int row);
    void OnUninstallButtonClicked(QPushButton* button);
    void StartLocalBootCheck(const QString& serial, int version, int modelNumber);
    void StartServerBootCheck(const QString& serial, int version, int modelNumber);

    // A boot image found for one connection of one tool, waiting to be offered or, once accepted, written.
    struct BootOffer
    {
        QByteArray image;
        QString serial;
        int version = 0;
        quint64 connection = 0;
        bool accepted = false;
    };

    // The install chain: one task or the one-key queue, worked off one after the other. `installChain` names
    // the running chain; a device error or a new chain changes it, so the steps of a cancelled chain that are
    // still on their way (a download, a retry, the pause between local files) find it stale and stop.
    bool RefuseWhileBusy();
    void StartInstallChain(const InstallTask& first, const QList<InstallTask>& rest, bool oneKey);
    void StartDownload(quint64 chain, const QString& appPath, uint flashAddress, int listedSize);
    void OnFirmwareDownloaded(QFutureWatcher<QByteArray>* watcher, quint64 chain, uint flashAddress, int listedSize);
    // Writes the image got from a file or a download; one that is empty, is not of the list's size or does not
    // unpack is not written, and counts as failed.
    void WriteTaskImage(quint64 chain, uint flashAddress, const QByteArray& bytes, int listedSize, bool local);
    // Writes once the device is idle: a refused write is tried again until it runs or the wait ends the chain.
    void WriteWhenIdle(quint64 chain, uint flashAddress, const QByteArray& image, bool local, int attempt);
    void ContinueInstallChain(quint64 chain, bool local);
    // Ends a chain that ran its course. A one-key chain with failures says how many items were updated and how
    // many failed; otherwise the last item's own text stays.
    void EndInstallChain();
    void CancelInstallChain();
    // Removes application 1 of the tool whose boot image was updated in this run, once its version has risen.
    bool UninstallAfterBootUpdate(const QString& serial, int version);
    void StartBootCheck(const QString& serial, int version, const std::function<QByteArray()>& task);
    void OnBootImageReady(QFutureWatcher<QByteArray>* watcher, const BootOffer& check);
    // Asks for the waiting boot image, and writes it when accepted; true when its question was asked. Called by
    // the idle work only.
    bool OfferBootImage();
    void WriteBootImage(BootOffer offer);
    // Ends the downloads and boot checks still running; no result reaches the window afterwards.
    void StopTransfers();

    // Vehicle look-up (MainWindow_Lookup.cpp).
    void openDatabases();
    void openVehicleDatabase();
    void loadAreas();
    void suggestSensorNumbers();

    // Customer records (MainWindow_Records.cpp).
    void openRecordDatabase();
    // Refills the print page's name list; says so when the names cannot be read.
    void refillCustomerNames();
    // Stores `record` and refills the name list; says so when either fails.
    void saveRecord(const QJsonObject& record);
    // The form's fields as a customer record.
    QJsonObject recordFromForm() const;
    // Shows `record` on the report page, made on first use.
    void showRecordReport(const QJsonObject& record);

    // Account windows (MainWindow_Account.cpp).
    void ShowAccountWindow(bool openLogin);
    void OnShowLogin();

    // The program's own version check and the release notes (MainWindow_VersionCheck.cpp).
    void StartVersionCheck();
    // Fetches the release notes; their dialog follows once they have come or failed.
    void OnUpdateAvailable();
    // Keeps the notes and opens their dialog, at once or after the modal window open now closes and the tool is
    // idle; never once the window's close was accepted or the application is quitting.
    void OnReleaseNotes(const QString& notes);
    // Opens the notes' dialog; called by the idle work only.
    void ShowReleaseNotes();

    // Device notifications (MainWindow_Device.cpp).
    void StartDeviceNotifications();
    void ConnectDevice();

    Ui::MainWindow* ui;
    Pellix* device;
    QList<PendingWrite> pendingWrites;
    bool busy = false;
    bool toolReady = false;
    QString typeText;
    QList<InstallTask> installQueue;
    InstallTask currentTask;
    QLabel serialLabel;
    QAbstractButton* selectedLanguageButton = nullptr;
    bool printPageActive = false;
    int toolEncrypted = 0;
    int versionAtBootUpdate = 0;
    bool bootUpdated = false;
    // The tool whose boot image was updated: only its next connection with a higher version loses application 1.
    QString serialAtBootUpdate;
    quint64 installChain = 0;
    bool chainActive = false;
    quint64 chainConnection = 0;
    // Of the running chain: whether the one-key update started it, its items, and those written and failed so far.
    bool oneKeyChain = false;
    int chainItems = 0;
    int chainWritten = 0;
    int chainFailed = 0;
    // How often a write that a busy device refused is tried again, 100 ms apart, before the chain ends (about
    // 15 s). Tests shorten it.
    int idleWaitAttempts = 150;
    // A write ended in failure with the port closed: the tool went during it, and its removal keeps the text.
    bool keepStatusAtRemoval = false;
    BootOffer bootOffer;
    bool awaitingToolReturn = false;
    // Ends the wait for the tool's return when it has not come back in time after the boot write.
    QTimer* toolReturnLimit = nullptr;
    bool idleWorkQueued = false;
    bool idleWorkWaitsForModal = false;
    // What the status bar shows, as its sources; and whether the port's state is to be shown once the tool's
    // work has ended.
    StatusMessage statusMessage;
    bool connectionStatePending = false;
    // Whether the tool answered the encryption query at its arrival; a page refresh asks again when it did not.
    bool encryptionAnswered = false;
    QList<QFutureWatcher<QByteArray>*> transferWatchers;
    QSqlDatabase vehicleDb;
    QSqlDatabase recordDb;
    Report* reportPage = nullptr;
    ReleaseNotesFetch* releaseNotesFetch = nullptr;
    // Notes that came and wait for their dialog.
    QString waitingNotes;
    bool notesWaiting = false;
    // The window's close was accepted, or the application is quitting.
    bool quitBegun = false;

    DeviceChangeQueue deviceChanges;
    DeviceChangeSource* deviceChangeSource = nullptr;

    // The update list's builds: whether one runs, the region asked for meanwhile, and a count of the tool's
    // arrivals and removals that tells a build whether its tool is still the one it started for.
    bool listBuilding = false;
    // The reads that follow the tool's arrival run (nested when a second arrival comes during the first).
    int connectedReads = 0;
    QString pendingRegion;
    quint64 toolConnection = 0;
    // The connection whose missing serial the status bar has explained; once per connection.
    quint64 serialNoticeConnection = 0;

    // State of SearchTable, kept from call to call.
    QString searchText;
    QTableWidget* searchTableWidget = nullptr;
    QList<int> searchRows;
    int searchPosition = 0;
};
