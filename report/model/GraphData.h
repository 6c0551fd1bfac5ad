#pragma once

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QString>

// One point of a diagram series: its caption and two numbers.
struct GraphDataPoint
{
    QString caption;
    double value1 = 0.0;
    double value2 = 0.0;
};

// One series of a diagram: its points, its colour and two texts.
struct GraphData
{
    QList<GraphDataPoint> points;
    QColor colour;
    QString caption;
    QString name;
};

// The argument of the engine's diagram request.
typedef QList<GraphData> GraphDataList;

Q_DECLARE_METATYPE(GraphDataList)
