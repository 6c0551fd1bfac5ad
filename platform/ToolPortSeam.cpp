#include "ToolPortSeam.h"

#include <QByteArray>
#include <QtGlobal>

const char* toolPortVariable()
{
    return "CORVANE_TOOL_PORT";
}

QString toolPortOverride()
{
    return QString::fromLocal8Bit(qgetenv(toolPortVariable())).trimmed();
}
