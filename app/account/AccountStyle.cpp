/*
 * Loads the account skin from the compiled-in resource and applies the setup every account window
 * shares. prepareAccountWindow sets the skin, flags and head-bar glyphs before padButtonTexts,
 * because the padding measures text in the font the sheet gives it. showAsAccountWindow then shows
 * the window.
 */
#include "AccountStyle.h"

#include "IconHelper.h"
#include "WindowHelpers.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QVariant>
#include <QWidget>

QString accountWindowStyleSheet()
{
    // The sheet and its images are compiled into the static application library.
    Q_INIT_RESOURCE(account);
    QFile file(QStringLiteral(":/qss/userwindow.qss"));
    // A missing or unreadable resource yields an empty sheet, and the window then shows without
    // the skin.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString registrationWindowStyleSheet()
{
    // The extra rule is appended after the shared sheet. Its zero-width indicator with no image
    // leaves no arrow on the code button.
    return accountWindowStyleSheet() +
           QStringLiteral("\nQPushButton::menu-indicator {\n    image: none;\n    subcontrol-origin: padding;\n"
                          "    subcontrol-position: center right;\n    padding-right: 5px;\n    width: 0px;\n}\n");
}

void showAsAccountWindow(QWidget* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
}

void prepareAccountWindow(QWidget* window, QLabel* icon, QPushButton* closeButton, const QString& styleSheet)
{
    window->setStyleSheet(styleSheet);
    window->setProperty("Form", true);
    window->setProperty("CanMove", true);
    // setWindowFlags hides a widget that is already shown; here it runs before showAsAccountWindow
    // shows the window.
    window->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    QObject::connect(closeButton, &QPushButton::clicked, window, &QWidget::close);
    IconHelper::Instance()->SetIcon(icon, QChar(0xF015), 13);
    IconHelper::Instance()->SetIcon(closeButton, QChar(0xF00D), 12);
    // Comes last, because the skin and the glyphs change the widths the padding measures.
    padButtonTexts(window);
}
