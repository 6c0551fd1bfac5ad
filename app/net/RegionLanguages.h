#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// Region code ("DE") to its languages as "|"-separated codes ("en|de|fr"). Filled during static
// initialisation, read-only afterwards.
extern const QMap<QString, QString> RegionLanguages;

// The regions whose whole language list lies among `languages` ("|"-separated codes, empty parts dropped), in
// ascending order of their codes.
QStringList regionsForLanguages(const QString& languages);

// Whether every entry of `wanted` occurs in `have` (exact comparison); false when `have` is the shorter list.
bool containsAll(const QStringList& have, const QStringList& wanted);
