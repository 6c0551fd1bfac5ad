#include "FirmwareWindows.h"

#include "AccountStyle.h"
#include "IconHelper.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

QString mainWindowStyleSheet()
{
    QFile file(QStringLiteral(":/qss/mainwindow.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString uploadWindowStyleSheet()
{
    static const QRegularExpression checkedRule(QStringLiteral("(^|\\n)\\.QPushButton:checked\\s*\\{[^}]*\\}\\s*"));
    return mainWindowStyleSheet().replace(checkedRule, QStringLiteral("\\1"));
}

void prepareFirmwareHeadBar(QWidget* window, QLabel* icon, QLabel* title, QPushButton* minimise, QPushButton* maximise,
                            QPushButton* close)
{
    window->setProperty("Form", true);
    window->setProperty("CanMove", true);
    window->setWindowTitle(title->text());
    IconHelper::Instance()->SetIcon(icon, QChar(0xF015), 13);
    IconHelper::Instance()->SetIcon(close, QChar(0xF00D), 12);
    IconHelper::Instance()->SetIcon(maximise, QChar(0xF2D0), 10);
    IconHelper::Instance()->SetIcon(minimise, QChar(0xF068), 12);
    QObject::connect(close, &QPushButton::clicked, window, &QWidget::close);
    QObject::connect(minimise, &QPushButton::clicked, window, &QWidget::showMinimized);
}

// Stands in for the version-notes window until that window is shared with these windows.
QWidget* showFirmwareNotes(QWidget* parent, const QString& name, const QString& versionText, const QString& notes)
{
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("FirmwareNotes"));
    dialog->setStyleSheet(accountWindowStyleSheet());
    dialog->setWindowTitle(name);
    dialog->resize(420, 300);
    auto* layout = new QVBoxLayout(dialog);
    auto* heading = new QLabel(QStringLiteral("%1  %2").arg(name, versionText), dialog);
    heading->setObjectName(QStringLiteral("lbName"));
    auto* text = new QPlainTextEdit(notes, dialog);
    text->setObjectName(QStringLiteral("edtNotes"));
    text->setReadOnly(true);
    layout->addWidget(heading);
    layout->addWidget(text);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    return dialog;
}
