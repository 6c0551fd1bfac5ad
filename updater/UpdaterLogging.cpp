/*
 * Defines the logging category "corvane.updater" that the header declares.
 */
#include "UpdaterLogging.h"

namespace Updater {

Q_LOGGING_CATEGORY(lcUpdater, "corvane.updater")

} // namespace Updater
