/*
 * Passes the process's arguments to runCorvane and returns its result as the exit code.
 */
#include "Startup.h"

int main(int argc, char** argv)
{
    return runCorvane(argc, argv);
}
