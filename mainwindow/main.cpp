#include "MainWindow.h"
#include "RepViewer.h"
#include "Startup.h"

int main(int argc, char** argv)
{
    return runCorvane(argc, argv, [] {
        // Local files open through the launcher that sees a viewer fail to start.
        RepViewer::install();
        return std::make_unique<MainWindow>();
    });
}
