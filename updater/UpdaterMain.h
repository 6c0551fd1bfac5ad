#pragma once

namespace Updater {

// The whole life of the updater: language, window (which starts the update) and event loop.
int runUpdater(int& argc, char** argv);

} // namespace Updater
