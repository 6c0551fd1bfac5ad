#include "Manager.h"
#include "Startup.h"

#include <QApplication>

// The firmware-maintenance program: Corvane's start-up steps without the single-instance guard, then the
// firmware list.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    StartupResources resources = runStartupSteps(LeftoverFiles::Keep);
    auto window = std::make_unique<Manager>();
    window->show();
    window->GetUpdateList();
    const int result = QApplication::exec();
    window.reset();
    return result;
}
