/*
 * Loads the shared style sheet from resources and sets up the frameless head bar of the firmware
 * windows. The upload window's sheet is the loaded text with one rule removed, not a second
 * resource.
 */
#include "FirmwareWindows.h"

#include "IconHelper.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

QString mainWindowStyleSheet()
{
    QFile file(QStringLiteral(":/qss/mainwindow.qss"));
    // A missing resource gives an empty sheet, and the window keeps the default look.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString uploadWindowStyleSheet()
{
    // Matches a rule that starts a line with .QPushButton:checked, up to its closing brace. \1
    // puts back the newline before it. The pattern is static, so it compiles once.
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
