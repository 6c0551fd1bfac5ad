#pragma once

#include <QLoggingCategory>

namespace Updater {

// The updater's debug lines ("corvane.updater"): a few per run, on unless QT_LOGGING_RULES switches them off,
// for instance QT_LOGGING_RULES="corvane.updater.debug=false".
Q_DECLARE_LOGGING_CATEGORY(lcUpdater)

} // namespace Updater
