// Starts the version check against the address in argv[1] and quits once its standard input ends, which the test
// does when the request has reached the server.
#include "VersionCheck.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <curl/curl.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    curl_global_init(CURL_GLOBAL_ALL);
    VersionCheck check;
    check.Start(QString::fromLocal8Bit(argv[1]));
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input] {
        char byte;
        if (::read(STDIN_FILENO, &byte, 1) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    return QCoreApplication::exec();
}
