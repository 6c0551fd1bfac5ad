/*
 * Passes the command line to Updater::runUpdater and returns its result as the process exit code.
 */
#include "UpdaterMain.h"

int main(int argc, char** argv)
{
    return Updater::runUpdater(argc, argv);
}
