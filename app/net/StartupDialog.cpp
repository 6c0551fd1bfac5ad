#include "StartupDialog.h"

#include "UrlTester.h"
#include "ui_StartupDialog.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>

// The splash picture sits in this library's own resource file.
static void initNetResources()
{
    Q_INIT_RESOURCE(net);
}

StartupDialog::StartupDialog(const QStringList& candidates, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::StartupDialog>())
    , decided(std::make_shared<std::atomic<int>>(0))
{
    initNetResources();
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    ui->lbTip->hide();
    // Probing starts once exec() runs the dialog's event loop. The dialog is the timer's context, so a dialog
    // destroyed before that starts nothing.
    QTimer::singleShot(0, Qt::PreciseTimer, this, [this, candidates] { StartProbing(candidates); });
}

StartupDialog::~StartupDialog() = default;

QString StartupDialog::selectedHost() const
{
    return chosenHost;
}

void StartupDialog::StartProbing(QStringList candidates)
{
    const std::weak_ptr<StartupDialog> weak = weak_from_this();
    const std::shared_ptr<std::atomic<int>> flag = decided;

    for (const QString& host : candidates) {
        // Runs on the probe's pool thread. It takes the choice there, but the dialog is only touched (and, when
        // the last reference goes, destroyed) on the GUI thread.
        auto onReachable = [weak, flag](QString reachable) {
            if (weak.expired())
                return;
            int open = 0;
            if (!flag->compare_exchange_strong(open, 1))
                return;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [weak, reachable] {
                    const std::shared_ptr<StartupDialog> dialog = weak.lock();
                    if (!dialog)
                        return;
                    dialog->chosenHost = reachable;
                    QTimer::singleShot(CloseDelayMs, dialog.get(), [raw = dialog.get()] {
                        QMetaObject::invokeMethod(raw, "accept", Qt::QueuedConnection);
                    });
                },
                Qt::QueuedConnection);
        };
        QThreadPool::globalInstance()->start(new UrlTester(host, onReachable), 0);
    }

    QTimer::singleShot(TimeoutMs, Qt::CoarseTimer, this, [weak, flag] {
        const std::shared_ptr<StartupDialog> dialog = weak.lock();
        if (!dialog)
            return;
        int open = 0;
        if (flag->compare_exchange_strong(open, 1))
            QMetaObject::invokeMethod(dialog.get(), "reject", Qt::QueuedConnection);
    });
}
