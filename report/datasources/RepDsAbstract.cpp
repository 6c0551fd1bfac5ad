/*
 * Base storage for a data source; getRecordCount returns recordCount as a subclass's loading left
 * it.
 */
#include "RepDsAbstract.h"

RepDsAbstract::RepDsAbstract(QObject* parent)
    : QObject(parent)
{}

int RepDsAbstract::getRecordCount()
{
    return recordCount;
}

QString RepDsAbstract::name() const
{
    return m_name;
}
