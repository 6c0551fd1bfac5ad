// A tool's arrival at the main window: the time from its port opening (Connected) to the filled update table,
// against the same tool commands and list request issued back to back by a bare device object, in the same
// run. The simulated tool is paced at 115200 baud 8N1; the fake tool-software service answers on loopback.
//
//   bench_list_arrival [rounds, default 9]

#include "AppGlobals.h"
#include "AppListRequest.h"
#include "BenchSpread.h"
#include "FakeMaker.h"
#include "HttpFunctions.h"
#include "MainWindow.h"
#include "Pellix.h"
#include "SimTool.h"
#include "ToolModels.h"
#include "ToolPortSeam.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTableWidget>
#include <QTemporaryDir>

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int baud = 115200;
const QString host = QStringLiteral("127.0.0.2");

QByteArray listBody()
{
    QJsonArray files;
    for (const char* name : {"CN_sensor_V1.3.app", "CN_main_V2.1.app", "main_V1.0.res", "CN_Diag_V1.2.app",
                             "DE_Diag_V1.1.app", "CN_SensorQuandel_V1.5.app"})
        files.append(QJsonObject{{"appname", QStringLiteral("/") + QLatin1String(name)},
                                 {"uplog", "notes"},
                                 {"size", 40960},
                                 {"encrypt", "0"}});
    const QJsonObject reply{{"code", "000000"},
                            {"type", ToolModels::Ravenor},
                            {"list", QJsonObject{{"root", "./Upload/pellix"}, {"files", files}}}};
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

} // namespace

class ListArrivalBench
{
public:
    int Run(int rounds);

private:
    // One arrival at the window; the tool's commands and the number of list requests it made.
    double WindowArrival(MainWindow& window, QList<QByteArray>* commands, int* requests);
    // The same commands and the list request back to back on a bare device object.
    double BareArrival(const QList<QByteArray>& commands);

    SimTool tool;
    FakeMaker fake;
};

double ListArrivalBench::WindowArrival(MainWindow& window, QList<QByteArray>* commands, int* requests)
{
    window.device->CloseDevice();
    QCoreApplication::processEvents();
    tool.ClearRequests();
    fake.clearLog();
    QElapsedTimer clock;
    clock.start();
    const bool opened = window.device->OpenDevice();
    const double seconds = clock.nsecsElapsed() / 1e9;
    if (!opened || window.findChild<QTableWidget*>("tbUpdateList")->rowCount() == 0)
        return -1;
    *commands = tool.Requests();
    *requests = fake.requests().size();
    window.device->CloseDevice();
    QCoreApplication::processEvents();
    return seconds;
}

double ListArrivalBench::BareArrival(const QList<QByteArray>& commands)
{
    Pellix device;
    QElapsedTimer clock;
    clock.start();
    if (!device.OpenDevice())
        return -1;
    bool asked = false;
    for (const QByteArray& payload : commands) {
        if (device.SendAndWait(Pellix::PackFrame(payload), 5000).isEmpty())
            return -1;
        // The window asks for the list once it has read the installed software.
        if (!asked && static_cast<quint8>(payload.at(0)) == 0x13) {
            asked = true;
            if (fetchAppList(host, true, 0, QStringLiteral("PX2026000001")).isEmpty())
                return -1;
        }
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    device.CloseDevice();
    return seconds;
}

int ListArrivalBench::Run(int rounds)
{
    QString error;
    tool.SetBaud(baud);
    tool.EditModel([](SimToolModel& model) { model.SetInstalled(3, QStringLiteral("V1.2")); });
    if (!tool.Start(&error) || !fake.start(&error)) {
        std::fprintf(stderr, "cannot start the doubles: %s\n", qPrintable(error));
        return 1;
    }
    fake.useAsProxy();
    fake.answer(appListUrl(host), FakeMaker::reply(200, listBody()));
    serverHost = host;
    qputenv(toolPortVariable(), tool.PortName().toLocal8Bit());

    MainWindow window;
    QCoreApplication::processEvents();

    QVector<double> windowTimes;
    QVector<double> bareTimes;
    QVector<double> ratios;
    QList<QByteArray> commands;
    int requests = 0;
    // Round 0 warms both paths up and is not counted; the order alternates so that a drift of the machine's
    // load falls on both sides alike.
    for (int round = 0; round <= rounds; ++round) {
        double inWindow = 0;
        double bare = 0;
        if (round % 2 == 0) {
            inWindow = WindowArrival(window, &commands, &requests);
            bare = BareArrival(commands);
        } else {
            bare = BareArrival(commands);
            inWindow = WindowArrival(window, &commands, &requests);
        }
        if (inWindow < 0 || bare < 0) {
            std::fprintf(stderr, "round %d failed\n", round);
            return 1;
        }
        if (round == 0)
            continue;
        windowTimes << inWindow * 1000;
        bareTimes << bare * 1000;
        ratios << inWindow / bare;
    }

    std::printf("tool arrival at %d baud 8N1, %d rounds: %d tool commands and %d list request(s) per arrival\n", baud,
                rounds, int(commands.size()), requests);
    std::printf("%-28s %9s %9s %9s %9s %9s\n", "", "median", "q1", "q3", "min", "max");
    const auto row = [](const char* name, const Spread& spread, const char* unit) {
        std::printf("%-28s %9.2f %9.2f %9.2f %9.2f %9.2f %s\n", name, spread.median, spread.lowerQuartile,
                    spread.upperQuartile, spread.low, spread.high, unit);
    };
    row("window: Connected to rows", spreadOf(windowTimes), "ms");
    row("bare commands and request", spreadOf(bareTimes), "ms");
    row("ratio window / bare", spreadOf(ratios), "");
    std::printf("goal: ratio <= 1.20\n");
    return 0;
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("corvane.*.debug=false\ncorvane.device.debug=false"));
    curl_global_init(CURL_GLOBAL_ALL);
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 9;
    const int result = ListArrivalBench().Run(rounds);
    FakeMaker::clearProxy();
    return result;
}
