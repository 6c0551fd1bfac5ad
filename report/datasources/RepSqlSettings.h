#pragma once

#include <QString>

// The connection of an SQL data source as a template describes it.
struct RepSqlSettings
{
    bool active = false;
    QString sourceName;
    QString dbType;
    QString dbName;
    QString dbHost;
    QString dbUser;
    QString dbPassword;
    int dbPort = 0;
    // The template's name for the connection. The source never registers a connection under it: the program's
    // own connections (the default one is the vehicle database) must stay as they are.
    QString dbConnectionName;
    QString queryText;
    QString dbCoding;
    QString charsetCoding;
};
