#pragma once

#include <QString>

namespace Updater {

// A byte count for people: "0 Bytes", "1023 Bytes", "2 KB", "1.50 MB" (two decimals from MB on).
QString formatBytes(quint64 count);

} // namespace Updater
