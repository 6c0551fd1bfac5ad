/*
 * Builds the frameless version-notes window and opens it. showUpdateLog creates the window, fills
 * in name, version and notes through SetInfo, and leaves its lifetime to Qt, because it deletes
 * itself when closed. The skin is the account style sheet cut off before its progress-bar rules.
 * updateLogName changes only the label text, never the name the caller passed.
 */
#include "UpdateLog.h"
#include "ui_UpdateLog.h"

#include "AccountStyle.h"
#include "IconHelper.h"
#include "SelfUpdateArt.h"
#include "WindowHelpers.h"

namespace {

// The account windows' skin without its progress-bar rules; its title-bar rule also paints the bottom bar.
QString versionNotesStyleSheet()
{
    QString sheet = accountWindowStyleSheet();
    // Everything from the first "QProgressBar {" to the end is dropped, including any rules after
    // it; when that text is absent the sheet stays whole.
    const int progressBar = sheet.indexOf(QStringLiteral("QProgressBar {"));
    if (progressBar >= 0)
        sheet.truncate(progressBar);
    return sheet;
}

} // namespace

QString updateLogName(const QString& name)
{
    QString shown = name;
    const int dot = shown.lastIndexOf(QLatin1Char('.'));
    // Only the last dot changes: "a.b.c" becomes "a.b/c".
    if (dot >= 0)
        shown[dot] = QLatin1Char('/');
    return shown;
}

UpdateLog::UpdateLog(QWidget* parent)
    : QWidget(parent)
    , ui((registerSelfUpdateArt(), new Ui::UpdateLog))
{
    ui->setupUi(this);
    setStyleSheet(versionNotesStyleSheet());
    setProperty("Form", true);
    setProperty("CanMove", true);
    // Qt::Dialog keeps it a separate top-level window even when it has a parent.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    IconHelper* icons = IconHelper::Instance();
    icons->SetIcon(ui->lab_Ico, QChar(0xF013), 13);
    icons->SetIcon(ui->btnClose, QChar(0xF00D), 12);
    icons->SetIcon(ui->btnMax, QChar(0xF2D0), 10);
    icons->SetIcon(ui->btnMin, QChar(0xF068), 12);
    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::close);
    padButtonTexts(this);
}

UpdateLog::~UpdateLog()
{
    delete ui;
}

void UpdateLog::SetInfo(const QString& name, const QString& version, const QString& notes)
{
    ui->lbName->setText(updateLogName(name));
    ui->lbVer->setText(version);
    // setPlainText leaves HTML tags visible as text rather than rendering them.
    ui->plainTextEdit->setPlainText(notes);
}

UpdateLog* showUpdateLog(QWidget* parent, const QString& name, const QString& version, const QString& notes)
{
    auto* window = new UpdateLog(parent);
    window->SetInfo(name, version, notes);
    // The returned pointer stays valid only until the user closes the window.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Input to every other window is blocked, yet show() returns at once, so the caller continues
    // without waiting.
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    return window;
}
