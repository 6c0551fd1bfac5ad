#pragma once

#include "ReportEngine.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>

// A host for the engine suites: answers setValue from a table (leaving unknown names unanswered) and remembers
// every name it was asked for, in order.
class ReportTestHost : public QObject
{
public:
    explicit ReportTestHost(ReportEngine* engine)
    {
        connect(engine, &ReportEngine::setValue, this, [this](int, const QString& name, QVariant& value, int) {
            asked.append(name);
            if (values.contains(name)) {
                value = values.value(name);
            }
        });
    }

    QHash<QString, QVariant> values;
    QStringList asked;
};
