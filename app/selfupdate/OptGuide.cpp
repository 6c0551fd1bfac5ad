/*
 * Shows a guide picture chosen by language number, with an option to stop showing it. ShowGuide
 * blocks in a local event loop until the self-deleting window is gone.
 */
#include "OptGuide.h"
#include "ui_OptGuide.h"

#include "SelfUpdateArt.h"
#include "WindowHelpers.h"

#include <QEventLoop>
#include <QPixmap>
#include <QSettings>

QString guideImageFor(int nLanguage)
{
    // 0 and 1 share one picture and 3 has its own; every other number, negatives included, gets
    // the third.
    if (nLanguage == 0 || nLanguage == 1)
        return QStringLiteral(":/images/cn.png");
    if (nLanguage == 3)
        return QStringLiteral(":/images/ru.png");
    return QStringLiteral(":/images/en.png");
}

OptGuide::OptGuide(QWidget* parent)
    : QWidget(parent)
    , ui((registerSelfUpdateArt(), new Ui::OptGuide))
{
    ui->setupUi(this);
    padButtonTexts(this);
}

OptGuide::~OptGuide()
{
    delete ui;
}

void OptGuide::SetImage(const QString& path)
{
    ui->label->setPixmap(QPixmap(path));
}

void OptGuide::on_btnOK_clicked()
{
    if (ui->cbNotShow->isChecked()) {
        QSettings settings(QStringLiteral("config.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("config/showguide"), false);
        settings.sync();
    }
    close();
}

void ShowGuide(int nLanguage)
{
    auto* guide = new OptGuide;
    guide->setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    guide->SetImage(guideImageFor(nLanguage));
    guide->setAttribute(Qt::WA_DeleteOnClose);
    QEventLoop loop;
    // Connected before show, so the loop quits once WA_DeleteOnClose deletes the closed guide.
    QObject::connect(guide, &QObject::destroyed, &loop, &QEventLoop::quit);
    guide->show();
    loop.exec(QEventLoop::DialogExec);
}
