#pragma once

#include <QDialog>
#include <QStringList>

#include <atomic>
#include <memory>

namespace Ui {
class StartupDialog;
}

// Splash shown while the server candidates are probed in parallel. Always made with std::make_shared: the probes
// hold only weak references to it. The first probe to answer wins and the dialog is accepted 1500 ms later; when
// none answers within 4000 ms it is rejected.
class StartupDialog : public QDialog, public std::enable_shared_from_this<StartupDialog>
{
    Q_OBJECT

public:
    static constexpr int TimeoutMs = 4000;
    static constexpr int CloseDelayMs = 1500;

    StartupDialog(const QStringList& candidates, QWidget* parent = nullptr);
    ~StartupDialog() override;

    QString selectedHost() const;
    void StartProbing(QStringList candidates);

private:
    std::unique_ptr<Ui::StartupDialog> ui;
    QString chosenHost;
    // 0 while the choice is open, 1 once a probe or the time-out has taken it. Shared with the probes so that
    // they never need a strong reference to the dialog on their pool threads.
    std::shared_ptr<std::atomic<int>> decided;
};
