/*
 * Defines the "corvane.selfupdate" logging category that its header declares.
 */
#include "SelfUpdateLog.h"

Q_LOGGING_CATEGORY(lcSelfUpdate, "corvane.selfupdate")
