// Runs one saved-log-in step in a process of its own, for the cases a test cannot make in its own process:
// another user (under setpriv) and a file-size limit.
//
//   userfile_probe window                 opens the log-in window in the current folder and prints
//                                         {"name", "password", "shown": [box texts]}
//   userfile_probe write LIMIT NAME DIGEST
//                                         writes ./User.bin (remember set) under RLIMIT_FSIZE = LIMIT bytes;
//                                         exit code 0 when written, 1 when not
#include "MessageBoxes.h"
#include "UserFile.h"
#include "UserManage.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("write") && args.size() == 5) {
        // Past the limit a write fails with EFBIG instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlim_t limit = args[2].toULongLong();
        const rlimit size{limit, limit};
        setrlimit(RLIMIT_FSIZE, &size);
        return writeUserFile({args[3], args[4], false, true}) ? 0 : 1;
    }
    if (args.value(1) == QLatin1String("window")) {
        MessageBoxSeam::setCollecting(true);
        UserManage window;
        QCoreApplication::processEvents();
        QJsonArray shown;
        for (const MessageBoxSeam::Shown& box : MessageBoxSeam::takeShown())
            shown.append(box.text);
        const QJsonObject result{{"name", window.findChild<QLineEdit*>("edtUserName")->text()},
                                 {"password", window.findChild<QLineEdit*>("edtPassword")->text()},
                                 {"shown", shown}};
        std::fputs(QJsonDocument(result).toJson(QJsonDocument::Compact).constData(), stdout);
        return 0;
    }
    std::fputs("usage: userfile_probe window | write LIMIT NAME DIGEST\n", stderr);
    return 2;
}
