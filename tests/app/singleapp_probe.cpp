// A first or second instance for the single-instance tests: prints "ready" once it listens and "redisplay"
// each time a later start asks it to come to the front.
#include "SingleApplication.h"

#include <QWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    SingleApplication app(argc, argv);
    if (app.isRunning())
        return 0;
    QWidget window;
    app.mainWindow = &window;
    window.show();
    QObject::connect(&app, &SingleApplication::RedisplayWindow, [] {
        std::printf("redisplay\n");
        std::fflush(stdout);
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return QApplication::exec();
}
