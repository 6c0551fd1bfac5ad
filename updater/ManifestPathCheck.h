#pragma once

#include <QString>

namespace Updater {

// The checks that keep a manifest's "Path" inside the program folder. The manifest comes from the network, so
// every path is outside input: it may only name a file below `folder` (absolute, "/" separators), reached through
// no symbolic link that leads out of the folder, and appending it to `root` must keep the download address on
// the same scheme, host and port. Returns an empty text when the path is acceptable, otherwise a short reason
// for the run log.
QString manifestPathRefusal(const QString& folder, const QString& root, const QString& path);

// Whether `root` can serve as the base of download addresses: an http or https address with a host.
bool isAcceptableRoot(const QString& root);

} // namespace Updater
