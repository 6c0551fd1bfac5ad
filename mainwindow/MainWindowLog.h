#pragma once

#include <QLoggingCategory>

// Debug lines of the main window and its handlers.
Q_DECLARE_LOGGING_CATEGORY(lcMainWindow)
