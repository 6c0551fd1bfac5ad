#pragma once

#include <QRunnable>
#include <QString>

#include <functional>

// Reachability probe of one server candidate, run on a pool thread: a HEAD request to its tool-software
// service that must complete within 3 s. Any completed exchange counts, whatever its status.
class UrlTester : public QRunnable
{
public:
    UrlTester(QString host, std::function<void(QString)> onReachable);

    void run() override;

    QString probeUrl() const { return url; }

    // Test seam: called on the pool thread before the request, with the candidate host.
    static void setBeforeProbe(std::function<void(const QString&)> hook);

private:
    QString host;
    QString url;
    std::function<void(QString)> onReachable;
};
