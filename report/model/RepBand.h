#pragma once

#include <QDomElement>
#include <QList>
#include <QString>

class ReportEngine;
class RepFieldObject;
class RepPageObject;

// One band of a report page: its kind, number, height and grouping settings, and the fields it owns.
struct RepBand
{
    explicit RepBand(RepPageObject* owner = nullptr);
    ~RepBand();
    RepBand(const RepBand&) = delete;
    RepBand& operator=(const RepBand&) = delete;

    // Reads a "ReportBand" element; every child node becomes a field, whatever its kind or name.
    void readXml(ReportEngine* engine, const QDomElement& element);

    QString name;
    QString groupingField;
    bool showInGroup = false;
    bool startNewPage = false;
    bool startNewNumeration = false;
    int groupLevel = 0;
    // The printed height: painting resets it to height before each printing and lets it grow.
    int realHeight = 0;
    int height = 0;
    int width = 0;
    int left = 0;
    int right = 0;
    int type = 0;
    int bandNo = 0;
    QString dataSourceName;
    QList<RepFieldObject*> fields;
    RepPageObject* page = nullptr;
};
