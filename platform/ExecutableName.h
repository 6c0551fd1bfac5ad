#pragma once

#include <QString>

// The absolute path of a program of the program folder, from its base name ("Corvane"): with ".exe" on Windows,
// as it stands elsewhere.
QString executablePath(const QString& folder, const QString& baseName);
