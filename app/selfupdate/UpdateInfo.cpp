/*
 * Builds the release-notes dialog and two free helpers: the notes address and the updater start.
 * The dialog replaces the system frame with its own title bar, whose buttons close, minimize and
 * toggle maximize. Its notes pane is filled only through SetNotes. Pressing update first asks the
 * optional start guard, then calls startUpdater with programFolder, and quits the application only
 * when the updater started. The skin is the account windows' style sheet as adapted by
 * releaseNotesStyleSheet.
 */
#include "UpdateInfo.h"
#include "ui_UpdateInfo.h"

#include "AccountStyle.h"
#include "ExecutableName.h"
#include "IconHelper.h"
#include "SelfUpdateArt.h"
#include "SelfUpdateLog.h"
#include "VersionCheck.h"
#include "WindowHelpers.h"

#include <QApplication>
#include <QFontMetrics>
#include <QProcess>
#include <QThread>

namespace {

// The account windows' skin with the title-bar rule for the head bar alone and no menu arrow on push buttons.
QString releaseNotesStyleSheet()
{
    QString sheet = accountWindowStyleSheet();
    // If that selector text is absent, replace changes nothing and #layoutBottom keeps whatever
    // the skin gives it.
    sheet.replace(QStringLiteral("#centralWidget > #widget_title, #layoutBottom {"),
                  QStringLiteral("#centralWidget > #widget_title {"));
    return sheet + QStringLiteral("\nQPushButton::menu-indicator {\n    image: none;\n    width: 0px;\n}\n");
}

} // namespace

QString releaseNotesAddress()
{
    // The path goes through tr, so a translation can point each language at its own notes file on
    // the same host.
    return webHostAddress(UpdateInfo::tr("/vavezoz/update/ver/UpdatelogCn.txt"));
}

bool startUpdater(const QString& programFolder)
{
    const QString program = executablePath(programFolder, QStringLiteral("corvane-update"));
    // On failure the program keeps running and the dialog stays open; only the debug line records
    // it.
    const bool started = QProcess::startDetached(program, QStringList(), programFolder);
    qCDebug(lcSelfUpdate) << "start" << program << started;
    return started;
}

UpdateInfo::UpdateInfo(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::UpdateInfo)
    , programFolder(QCoreApplication::applicationDirPath())
{
    // Registers the pictures before setupUi builds the form that shows them.
    registerSelfUpdateArt();
    ui->setupUi(this);
    setStyleSheet(releaseNotesStyleSheet());
    setProperty("Form", true);
    setProperty("CanMove", true);
    // The frameless hint set next removes the system title, so the form's own label shows the
    // window title instead.
    ui->lab_Title->setText(windowTitle());
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->btnMin, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(ui->btnMax, &QPushButton::clicked, this, &UpdateInfo::ToggleMaximized);
    IconHelper* icons = IconHelper::Instance();
    icons->SetIcon(ui->lab_Ico, QChar(0xF015), 13);
    icons->SetIcon(ui->btnClose, QChar(0xF00D), 12);
    icons->SetIcon(ui->btnMax, QChar(0xF2D0), 10);
    icons->SetIcon(ui->btnMin, QChar(0xF068), 12);
    ui->btnRefresh->hide();
    setWindowFlags(windowFlags() | Qt::Dialog);

    // Each bottom button gets at least 120 px, or its text advance plus 20 px if that is larger: a
    // 60 px text gives 120, a 150 px text gives 170.
    const QList<QPushButton*> buttons = ui->layoutBottom->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        const QFontMetrics metrics(QApplication::font());
        button->setMinimumWidth(qMax(120, metrics.horizontalAdvance(button->text()) + 20));
        // The bar's height follows the button height plus 8 px; every pass sets it again, and the
        // last button's height is the one that stays.
        ui->layoutBottom->setFixedHeight(button->height() + 8);
    }
    padButtonTexts(this);

    // Carousel clicks are only logged; they trigger nothing else.
    connect(ui->wgAD, &CarouselImageWindow::onclicked, this, [](int nIndex) { qCDebug(lcSelfUpdate) << nIndex; });
    ui->wgAD->Start();
    qCDebug(lcSelfUpdate, "UpdateInfo::UpdateInfo 线程ID：%p", static_cast<void*>(QThread::currentThread()));
}

UpdateInfo::~UpdateInfo()
{
    delete ui;
}

void UpdateInfo::SetNotes(const QString& notes)
{
    ui->edtUpdateLog->setText(notes);
}

void UpdateInfo::SetProgramFolder(const QString& folder)
{
    programFolder = folder;
}

void UpdateInfo::SetStartGuard(std::function<bool()> guard)
{
    startGuard = std::move(guard);
}

void UpdateInfo::on_btnCancel_clicked()
{
    close();
}

void UpdateInfo::on_btnUpdate_clicked()
{
    // Without a guard the updater starts directly; a guard returning false stops everything before
    // any process is launched.
    if (startGuard && !startGuard())
        return;
    // The application quits only once the updater is running, so a failed start leaves the user in
    // the program.
    if (startUpdater(programFolder))
        QCoreApplication::quit();
}

void UpdateInfo::ToggleMaximized()
{
    // "MAX" is unset at first and reads as false, so the first press maximizes; the property then
    // flips on every press.
    const bool maximized = property("MAX").toBool();
    if (maximized) {
        showNormal();
        IconHelper::Instance()->SetIcon(ui->btnMax, QChar(0xF2D0), 10);
    } else {
        showMaximized();
        IconHelper::Instance()->SetIcon(ui->btnMax, QChar(0xF2D2), 10);
    }
    setProperty("MAX", !maximized);
}
