#pragma once

#include <QMap>
#include <QString>

// Region code ("DE") to its languages as "|"-separated codes ("en|de|fr"). Filled during static
// initialisation, read-only afterwards.
extern const QMap<QString, QString> RegionLanguages;
