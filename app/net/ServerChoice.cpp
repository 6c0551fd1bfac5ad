/*
 * Picks the server host at start-up: the build's comma-separated list becomes trimmed, non-empty
 * hosts, the splash probes them, and its choice or else the first candidate is used.
 */
#include "ServerChoice.h"

#include "StartupDialog.h"
#include "corvane_hosts.h"

#include <memory>

QStringList serverCandidates()
{
    QStringList candidates;
    for (const QString& host : QString::fromUtf8(CORVANE_SERVER_CANDIDATES).split(QLatin1Char(','))) {
        if (!host.trimmed().isEmpty())
            candidates << host.trimmed();
    }
    return candidates;
}

QString ChooseServer()
{
    const QStringList candidates = serverCandidates();
    const auto dialog = std::make_shared<StartupDialog>(candidates, nullptr);
    if (dialog->exec() == QDialog::Accepted)
        return dialog->selectedHost();
    return {};
}

QString startupServerHost()
{
    const QString chosen = ChooseServer();
    // value(0) gives an empty text when the list has no candidates.
    return chosen.isEmpty() ? serverCandidates().value(0) : chosen;
}
