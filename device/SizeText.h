#pragma once

#include <QString>

// A byte count for people, by powers of 1024: "0 Bytes", "1023 Bytes", "2 KB", "1024 KB", "1.00 MB",
// "4.77 MB" (no decimals below MB, two from MB on). The unit is found by whole-number steps, so 1048576 is
// exactly "1.00 MB".
QString formatBytes(quint64 bytes);

// The size an application list gives, as the update table shows it: one of 0 or below (missing, negative) is
// "0 Bytes".
QString listedSizeText(qint64 size);
