#pragma once

#include <QStringList>

// The programs ask for Windows font names ("Microsoft YaHei UI", "宋体", ...). Map each of them onto an
// installed font that has Chinese glyphs, so that every text renders. Call after the application object
// exists and before the first widget is made.
void installFontSubstitutions();

// The installed families used in place of the Windows fonts, best first.
QStringList cjkFallbackFamilies();

// The Windows font names that installFontSubstitutions() maps.
QStringList windowsFontNames();
