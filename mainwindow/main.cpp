#include "MainWindow.h"
#include "Startup.h"

int main(int argc, char** argv)
{
    return runCorvane(argc, argv, [] { return std::make_unique<MainWindow>(); });
}
