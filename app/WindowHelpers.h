#pragma once

#include <QString>

// True while a top-level window whose widget is named `name` exists (compared without regard to case).
bool windowExists(const QString& name);
