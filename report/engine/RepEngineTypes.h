#pragma once

#include "RepPageObject.h"

#include <QList>
#include <QMetaType>
#include <QString>

// One data set of a run: a MasterData band's data set as the host announced it, or a data source of the page, with
// its number of records.
struct DataSetInfo
{
    QString dataSetName;
    int reportPage = 0;
    int dataSetNo = 0;
    int recordCount = 0;
};
Q_DECLARE_METATYPE(DataSetInfo)

// The engine's page objects in document order.
typedef QList<RepPageObject*> PageList;
Q_DECLARE_METATYPE(PageList)
