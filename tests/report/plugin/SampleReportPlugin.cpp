/*
 * Test data-source plug-in that records a tag for each invokable call in calls. setDataStr splits
 * the inline text into lines, which getRecordCount and getValue read as a header row of
 * ";"-separated column names followed by records. getHandle hands out one static object and resets
 * it on every call.
 */
#include "SampleReportPlugin.h"

void SampleReportPlugin::reset()
{
    calls.clear();
    documentText.clear();
    lines.clear();
}

void SampleReportPlugin::setDataStr(QString text)
{
    calls << QStringLiteral("setDataStr:") + text;
    lines = text.split(QLatin1Char('\n'));
}

void SampleReportPlugin::setDataFile(QString fileName)
{
    calls << QStringLiteral("setDataFile:") + fileName;
}

void SampleReportPlugin::loadXML(QString text)
{
    calls << QStringLiteral("loadXML");
    documentText = text;
}

int SampleReportPlugin::getRecordCount(QString alias)
{
    calls << QStringLiteral("getRecordCount:") + alias;
    return qMax(0, lines.size() - 1);
}

QString SampleReportPlugin::getValue(QString fieldName, int recNo)
{
    calls << QStringLiteral("getValue:%1:%2").arg(fieldName).arg(recNo);
    const int column = lines.value(0).split(QLatin1Char(';')).indexOf(fieldName);
    // Record recNo sits at lines[recNo + 1] because lines[0] names the columns; with the two lines
    // "pos;pressure" and "FL;230", recNo 0 passes and recNo 1 returns an empty string.
    if (column < 0 || recNo < 0 || recNo + 1 >= lines.size()) {
        return QString();
    }
    return lines.at(recNo + 1).split(QLatin1Char(';')).value(column);
}

// The plug-in object lives as long as the library stays loaded.
extern "C" Q_DECL_EXPORT QObject* getHandle()
{
    static SampleReportPlugin plugin;
    // Each handle request starts from empty calls and lines, even though the object outlives it.
    plugin.reset();
    return &plugin;
}
