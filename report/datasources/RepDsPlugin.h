#pragma once

#include "RepDsAbstract.h"

#include <QLibrary>

// Records served by a plug-in library that the template names. Only a library in the folder "reportplugins" of
// the program folder is loaded, and only by a plain base name; any other name leaves the source without a
// plug-in object, with no records and empty values.
class RepDsPlugin : public RepDsAbstract
{
    Q_OBJECT

public:
    explicit RepDsPlugin(QObject* parent = nullptr);
    ~RepDsPlugin() override;

    void loadXML(QDomElement element) override;
    int getRecordCount() override;
    QString getValue(QString fieldName, int recNo) override;

    void setDataFile(QString fileName);
    void setDataStr(QString text);

    // The folder plug-ins are loaded from: "reportplugins" in the program folder.
    static QString pluginFolder();
    // The library file for a template's plug-in name, or an empty text with the reason when the name has a path
    // or no such library is in the plug-in folder.
    static QString resolvePluginFile(const QString& pluginName, QString* reason);

    // Owned by the plug-in; never deleted here.
    QObject* pluginObject = nullptr;
    QLibrary library;
    QString dataText;
    QString dsAliasName;
};
