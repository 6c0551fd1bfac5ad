#pragma once

#include <QLoggingCategory>

// Debug lines of the version check, the release-notes windows and the hand-over to the updater.
Q_DECLARE_LOGGING_CATEGORY(lcSelfUpdate)
