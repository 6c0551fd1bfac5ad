// Starts the version check against the address in argv[1] and quits as soon as the request has gone out.
#include "VersionCheck.h"

#include <QCoreApplication>
#include <QTimer>

#include <curl/curl.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    curl_global_init(CURL_GLOBAL_ALL);
    VersionCheck check;
    check.Start(QString::fromLocal8Bit(argv[1]));
    QTimer::singleShot(300, &app, &QCoreApplication::quit);
    return QCoreApplication::exec();
}
