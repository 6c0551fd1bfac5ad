// The simulated Pellix tool as a program: prints "PORT <path>" once its pseudo-terminal is ready and serves it
// until it is interrupted or a hang-up fault closes the line.

#include "SimTool.h"
#include "SimToolProfile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

// An empty folder turns dumps off. Each area gets its own file, and the file of an area with
// nothing written is removed, so that no earlier dump stays behind.
void writeDumps(const SimTool& tool, const QString& folder)
{
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    // Everything is written from this one local copy of the model, so the area files and
    // software.txt all show the same state.
    const SimToolModel model = tool.Model();
    for (const SimToolProfile::Area& area : SimToolProfile::Areas()) {
        const QByteArray contents = model.Dump(area.base);
        const QString path =
            QDir(folder).filePath(QStringLiteral("flash-%1.bin").arg(area.base, 8, 16, QLatin1Char('0')));
        if (contents.isEmpty()) {
            QFile::remove(path);
            continue;
        }
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(contents);
    }
    QFile list(QDir(folder).filePath(QStringLiteral("software.txt")));
    if (list.open(QIODevice::WriteOnly | QIODevice::Truncate))
        list.write(model.SoftwareListData() + '\n');
}

// "3=V1.2,5=V1.0" into {3: "V1.2", 5: "V1.0"}; false for a malformed pair or an id without a flash area.
bool parseInstalled(const QString& text, QMap<int, QString>& installed)
{
    // Empty text yields no pairs, returns true and adds nothing. A trailing comma is skipped. When
    // an id repeats, the later pair replaces the earlier one through insert.
    for (const QString& pair : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int equals = pair.indexOf(QLatin1Char('='));
        bool ok = false;
        // "3=V1.2" gives equals 1, id 3 and version "V1.2". A pair without '=' gives equals -1;
        // the check below rejects it, whatever left and mid return.
        const int appId = pair.left(equals).trimmed().toInt(&ok);
        const QString version = pair.mid(equals + 1).trimmed();
        if (equals < 0 || !ok || version.isEmpty() || !SimToolProfile::AreaOfApp(appId))
            return false;
        installed.insert(appId, version);
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // Stop signals are taken by sigtimedwait below; the serving thread inherits the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    // The mask is set before the application object or any thread exists. Every thread then
    // inherits it, and the stop signals wait for sigtimedwait instead of reaching a default
    // handler.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corvane-simtool"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated Pellix tool on a pseudo-terminal"));
    parser.addHelpOption();
    const QCommandLineOption baudOption(QStringLiteral("baud"), QStringLiteral("Line rate, 8N1; 0 unpaced."),
                                        QStringLiteral("baud"), QStringLiteral("115200"));
    const QCommandLineOption blockOption(QStringLiteral("block-ms"), QStringLiteral("Tool time per block write."),
                                         QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption eraseOption(QStringLiteral("erase-ms"), QStringLiteral("Tool time per erase."),
                                         QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption lengthOption(
        QStringLiteral("length-offset"),
        QStringLiteral("Bytes the reply length field counts beyond the desktop's rule (e.g. 4: the check bytes too)."),
        QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption encryptedOption(QStringLiteral("encrypted"),
                                             QStringLiteral("Answer as an encrypted tool."));
    const QCommandLineOption versionOption(QStringLiteral("version-text"), QStringLiteral("Tool version text."),
                                           QStringLiteral("text"));
    const QCommandLineOption modelOption(QStringLiteral("model-text"), QStringLiteral("Tool model text."),
                                         QStringLiteral("text"));
    const QCommandLineOption installedOption(QStringLiteral("installed"),
                                             QStringLiteral("Installed applications, e.g. 3=V1.2,5=V1.0."),
                                             QStringLiteral("ID=VERSION,..."));
    const QCommandLineOption identityOption(QStringLiteral("identity"), QStringLiteral("Identity text \"SN|ID\"."),
                                            QStringLiteral("text"));
    const QCommandLineOption faultOption(
        QStringLiteral("fault"),
        QStringLiteral("Fault to inject, e.g. hangup:block=3 or late:cmd=0x10:ms=1500 (repeatable)."),
        QStringLiteral("spec"));
    const QCommandLineOption linkOption(QStringLiteral("link"), QStringLiteral("Symbolic link to the port."),
                                        QStringLiteral("path"));
    const QCommandLineOption dumpOption(QStringLiteral("dump-dir"),
                                        QStringLiteral("Folder for flash dumps, written after every change."),
                                        QStringLiteral("folder"));
    const QCommandLineOption rebootOption(
        QStringLiteral("reboot-ms"),
        QStringLiteral("Restart after a boot update: the line and its link go away and come back N ms later."),
        QStringLiteral("ms"));
    const QCommandLineOption bootVersionOption(QStringLiteral("boot-version-text"),
                                               QStringLiteral("Version text after that restart."),
                                               QStringLiteral("text"), QStringLiteral("V2.06"));
    parser.addOptions({baudOption, blockOption, eraseOption, lengthOption, encryptedOption, versionOption, modelOption,
                       installedOption, identityOption, faultOption, linkOption, dumpOption, rebootOption,
                       bootVersionOption});
    // process ends the program itself for --help or an unknown option.
    parser.process(app);

    QMap<int, QString> installed;
    // Bad arguments exit with 2, and a failed Start exits with 1.
    if (!parseInstalled(parser.value(installedOption), installed)) {
        std::fprintf(stderr, "corvane-simtool: --installed wants ID=VERSION pairs of ids 1 to 6, e.g. 3=V1.2\n");
        return 2;
    }

    SimTool tool;
    // A value that is not a number converts to 0. For --baud, the help text gives 0 the meaning of
    // an unpaced line.
    tool.SetBaud(parser.value(baudOption).toInt());
    tool.SetBlockDelayMs(parser.value(blockOption).toInt());
    tool.SetEraseDelayMs(parser.value(eraseOption).toInt());
    tool.SetLengthOffset(parser.value(lengthOption).toInt());
    // The model is edited before Start, so even the first request is answered with these texts and
    // installs.
    tool.EditModel([&](SimToolModel& model) {
        model.encrypted = parser.isSet(encryptedOption);
        if (parser.isSet(versionOption))
            model.versionText = parser.value(versionOption).toUtf8();
        if (parser.isSet(modelOption))
            model.modelText = parser.value(modelOption).toUtf8();
        if (parser.isSet(identityOption))
            model.identityText = parser.value(identityOption).toUtf8();
        // parseInstalled has already refused ids without an area, so the result of SetInstalled is
        // not checked here.
        for (auto it = installed.constBegin(); it != installed.constEnd(); ++it)
            model.SetInstalled(it.key(), it.value());
    });
    // Faults are added in the order given. The first spec that fails to parse stops the program
    // with its message.
    for (const QString& spec : parser.values(faultOption)) {
        SimFault fault;
        QString error;
        if (!SimFault::Parse(spec, fault, &error)) {
            std::fprintf(stderr, "corvane-simtool: %s\n", qPrintable(error));
            return 2;
        }
        tool.AddFault(fault);
    }

    const QString dumpFolder = parser.value(dumpOption);
    // The callback holds the tool by reference; that is sound because the tool lives until main
    // returns. Only these four command bytes, read from the first payload byte, rewrite the dumps.
    // Every other request leaves the dumps as they are.
    tool.SetHandledCallback([&tool, dumpFolder](const QByteArray& payload) {
        const quint8 command = static_cast<quint8>(payload.at(0));
        if (command == 0x2D || command == 0x40 || command == 0x25 || command == 0x2A)
            writeDumps(tool, dumpFolder);
    });

    QString error;
    if (!tool.Start(&error)) {
        std::fprintf(stderr, "corvane-simtool: %s\n", qPrintable(error));
        return 1;
    }
    const QString link = parser.value(linkOption);
    if (parser.isSet(rebootOption))
        tool.SetReboot(parser.value(rebootOption).toInt(), parser.value(bootVersionOption).toUtf8(), link);
    if (!link.isEmpty()) {
        // Any file already at the link path is removed first, since QFile::link does not replace
        // an existing file.
        QFile::remove(link);
        QFile::link(tool.TerminalName(), link);
    }
    std::printf("PORT %s\n", qPrintable(tool.PortName()));
    // The flush makes the PORT line reach a reader on a pipe at once, instead of waiting in
    // stdout's buffer.
    std::fflush(stdout);

    // sigtimedwait returns a signal number above zero for a stop signal and -1 when the 200 ms run
    // out. Each timeout loops back to check whether a hang-up fault has closed the line.
    timespec tick{0, 200 * 1000 * 1000};
    while (!tool.HungUp()) {
        if (sigtimedwait(&stopSignals, nullptr, &tick) > 0)
            break;
    }
    // The tool is stopped before the last dump, so no further request changes the model while the
    // files are being written.
    tool.Stop();
    writeDumps(tool, dumpFolder);
    if (!link.isEmpty())
        QFile::remove(link);
    return 0;
}
