#include "MainWindow.h"
#include "ui_MainWindow.h"

#include "AppGlobals.h"
#include "IconHelper.h"
#include "LooplessMenus.h"
#include "MainWindowLog.h"
#include "Pellix.h"
#include "WindowHelpers.h"

#include <QApplication>
#include <QDate>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <utility>

Q_LOGGING_CATEGORY(lcMainWindow, "corvane.mainwindow")

namespace {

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

QString readStyleSheet(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
    , device(nullptr)
{
    // Device notifications that arrive while the window is still being built wait until it is.
    deviceChanges.Hold();

    ui->setupUi(this);
    // The skin is the window's, not the application's, so that dialogs and boxes parented to it share it.
    setStyleSheet(readStyleSheet(QStringLiteral(":/qss/mainwindow.qss")));
    installEventFilter(this);
    setProperty("Form", true);
    setProperty("CanMove", true);

    setWindowTitle(TitleText());
    ui->lab_Title->setText(TitleText());

    // The menus of Qt's own widgets open without an event loop of their own, in every window of the program.
    qApp->installEventFilter(new LooplessMenus(this));
    ui->widget_title->installEventFilter(this);
    ui->cbbSearch->installEventFilter(this);

    IconHelper* icons = IconHelper::Instance();
    icons->SetIcon(ui->lab_Ico, QChar(0xF015), 13);
    icons->SetIcon(ui->btnClose, QChar(0xF00D), 12);
    icons->SetIcon(ui->btnMax, QChar(0xF2D0), 10);
    icons->SetIcon(ui->btnMin, QChar(0xF068), 12);
    icons->SetIcon(ui->btnUserLogin, QChar(0xF2BE), 12);

    // The serial is the tool's own text: never read as rich text, which could name files to load.
    serialLabel.setTextFormat(Qt::PlainText);
    ui->progressBar->hide();
    ui->wgOptions->hide();
    ui->cbbSearch->setView(new QListView);
    ui->deDate->setDate(QDate::currentDate());
    // The name box keeps the form's width whatever names are stored (the form sizes it without its entries); its
    // open list shows each stored name whole.
    widenListToEntries(ui->cbName);

    // btnPrintScan stays visible: customer records are entered on the print page it opens.

    InstallProgressDelegate();

    // Before anything creates the native window: changed flags later would give it a new one.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);

    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->btnMin, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(ui->btnMax, &QPushButton::clicked, this, &MainWindow::ToggleMaximized);
    connect(ui->lstHelp, &QListWidget::itemDoubleClicked, this, &MainWindow::OpenHelpFile);
    connect(ui->btnUserLogin, &QPushButton::clicked, this, [this] { ShowAccountWindow(true); });

    // Emitted on a pool thread; the automatic connection queues it to this thread.
    connect(this, &MainWindow::UpdateAvailable, this, &MainWindow::OnUpdateAvailable);

    toolReturnLimit = new QTimer(this);
    toolReturnLimit->setSingleShot(true);
    connect(toolReturnLimit, &QTimer::timeout, this, [this] {
        qCInfo(lcMainWindow) << "the tool has not come back after its boot write; no longer waiting for it";
        EndAwaitingToolReturn();
    });

    StartDeviceNotifications();
    ConnectDevice();
    // A tool plugged in before the start is identified here, before the window is shown.
    device->OpenDevice();

    // The serial label joins the status bar before the fonts are scaled, so that it is scaled with the rest.
    ui->statusBar->addPermanentWidget(&serialLabel, 0);
    ApplyScaledFonts();
    FitTexts();
    StartVersionCheck();
    qCDebug(lcMainWindow, "主线程ID：%p", static_cast<void*>(QThread::currentThread()));
    ui->btnHelp->hide();

    openDatabases();
    loadAreas();
    connect(ui->cbNumber->lineEdit(), &QLineEdit::returnPressed, this, &MainWindow::suggestSensorNumbers);

    QTimer::singleShot(0, this, [this] { deviceChanges.Release(); });
}

MainWindow::~MainWindow()
{
    StopTransfers();
    // The form's widgets still send events to the filters while the base class deletes them.
    removeEventFilter(this);
    ui->widget_title->removeEventFilter(this);
    ui->cbbSearch->removeEventFilter(this);
    deviceChanges.Hold();
    delete deviceChangeSource;
    deviceChangeSource = nullptr;
    // The device goes first and quietly: its port's closing would otherwise reach handlers that use the form.
    delete device;
    device = nullptr;
    delete ui;
    ui = nullptr;
    // The connections go with the window, so that another window opens them afresh.
    for (QSqlDatabase* db : {&vehicleDb, &recordDb}) {
        const QString name = db->connectionName();
        db->close();
        *db = QSqlDatabase();
        if (!name.isEmpty())
            QSqlDatabase::removeDatabase(name);
    }
}

QString MainWindow::TitleText()
{
    return QStringLiteral("Corvane V%1").arg(static_cast<double>(programVersion), 0, 'f', 1, QLatin1Char(' '));
}

void MainWindow::openDatabases()
{
    openVehicleDatabase();
    openRecordDatabase();
}

QString MainWindow::SerialText(const QString& serial)
{
    return QStringLiteral("%1:%2\t").arg(tr("序列号"), serial);
}

void MainWindow::FitTexts()
{
    const int tireWidths[] = {75, 57, 118, 62, 73, 61, 100};
    for (int column = 0; column < 7; ++column)
        ui->tbTire->setColumnWidth(column, tireWidths[column]);
    // A VIN has 17 characters: one of wide letters and digits shows whole, as typed, without scrolling.
    fitWidthToText(ui->edtVIN, QStringLiteral("WMWZC3C5XBWM12345"));
    // An ordinary phone number (15 characters) and e-mail address (24, of wide letters) show whole while typed; the
    // stored names never widen these fields.
    fitWidthToText(ui->edtPhone, QStringLiteral("+34 612 345 678"));
    fitWidthToText(ui->edtMail, QStringLiteral("m.wagner@werkstatt-mw.de"));
    SetColumnWidths(ui->tbUpdateList, QStringLiteral("110,90,60,65,65,120,30,90"));
    SetColumnWidths(ui->tbUnistallList, QStringLiteral("200,150,200"));
    // The form's widths are the least; a translation that needs more room gets it.
    const QList<QTableWidget*> tables = findChildren<QTableWidget*>();
    for (QTableWidget* table : tables)
        widenColumnsToContents(table);
    // The page buttons' bar: at least the form's 120 pixels, as wide as its widest button needs.
    ui->wgToolBar->ensurePolished();
    int barWidth = 0;
    const QList<QToolButton*> pageButtons = ui->wgToolBar->findChildren<QToolButton*>();
    for (QToolButton* button : pageButtons)
        barWidth = qMax(barWidth, button->sizeHint().width());
    const QMargins margins = ui->wgToolBar->layout()->contentsMargins();
    ui->wgToolBar->setMinimumWidth(qMax(120, barWidth + margins.left() + margins.right()));
    ui->wgToolBar->setMaximumWidth(QWIDGETSIZE_MAX);
    padButtonTexts(this);
}

void MainWindow::SetColumnWidths(QTableWidget* table, const QString& sWidths)
{
    const QStringList parts = sWidths.split(QLatin1Char(','));
    const int count = qMin(parts.size(), table->columnCount());
    for (int column = 0; column < count; ++column)
        table->setColumnWidth(column, parts.at(column).toInt());
}

void MainWindow::ApplyScaledFonts()
{
    const int pixels = ScaledSize(10);
    if (pixels == 10 || pixels <= 0)
        return;
    const auto scale = [pixels](QWidget* widget) {
        QFont font = widget->font();
        font.setPixelSize(pixels);
        widget->setFont(font);
    };
    scale(this);
    const QList<QWidget*> widgets = findChildren<QWidget*>();
    for (QWidget* widget : widgets)
        scale(widget);
}

bool MainWindow::CanRefreshToolPages() const
{
    return !busy && toolReady && !device->IsBusy();
}

bool MainWindow::ToolWorked() const
{
    return busy || chainActive || listBuilding || connectedReads > 0 || (device && device->IsBusy());
}

void MainWindow::StartAwaitingToolReturn()
{
    toolReturnLimit->stop();
    awaitingToolReturn = true;
}

void MainWindow::EndAwaitingToolReturn()
{
    toolReturnLimit->stop();
    if (!awaitingToolReturn)
        return;
    awaitingToolReturn = false;
    QueueIdleWork();
}

void MainWindow::QueueIdleWork()
{
    if (idleWorkQueued)
        return;
    idleWorkQueued = true;
    QMetaObject::invokeMethod(this, &MainWindow::RunIdleWork, Qt::QueuedConnection);
}

void MainWindow::RunIdleWork()
{
    idleWorkQueued = false;
    // The port's state that a language change could not show while the tool was worked.
    if (connectionStatePending && !ToolWorked() && !statusMessage.IsTranslatable())
        ReportConnectionState();
    // Each of these ends by asking for the work again: the tool's work through its flags and the device's Idle,
    // a modal window by going.
    if (quitBegun || ToolWorked())
        return;
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // A question waits for its answer in an event loop of its own; a window opened over it would hold that
        // loop, and with it the question's caller, until it closed.
        if (!idleWorkWaitsForModal) {
            idleWorkWaitsForModal = true;
            new HiddenOrGone(modal, this, [this] {
                idleWorkWaitsForModal = false;
                QueueIdleWork();
            });
        }
        return;
    }
    if (OfferBootImage()) {
        QueueIdleWork();
        return;
    }
    ShowReleaseNotes();
}
