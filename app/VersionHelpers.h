#pragma once

#include <QString>
#include <QVector>

// The first number in a text ("Version 2.15b" gives 2.15); 0 when it holds no digit.
double firstNumber(const QString& text);

// A version read from a file name the way the tool-software lists were first compared: every digit after
// the first "v" with a point after the first one ("APP_V1.2.3.bin" gives 1.23); 0.1 without a "v".
// It ranks V10.0 below V9.9: decide upgrades with versionToken() and compareVersions() instead.
double versionFromName(const QString& name);

// The version token of a file name: the digits and points that follow its first "v" (ignoring case), up to
// the first other character, without trailing points ("APP_V10.0.bin" gives "10.0"); empty without one.
QString versionToken(const QString& name);

// The decimal digits and points of a text, in order.
QString digitsAndDots(const QString& text);

// The text split at "." (empty parts kept), each part as a number (a bad part counts 0).
QVector<int> versionParts(const QString& text);

// Compares two version texts part by part: -1, 0 or 1 ("1.10" is newer than "1.9").
int compareVersions(const QString& a, const QString& b);
