#pragma once

#include "CipherSettings.h"

#include <QString>

// The connect options of the ciphered SQLite driver, parsed from the ";"-separated text that
// QSqlDatabase::setConnectOptions gives.
class CipherConnectOptions
{
public:
    enum KeyMode { PlainKey, CreateKey, UpdateKey, RemoveKey };

    static CipherConnectOptions parse(const QString& options);

    int busyTimeout = 5000;
    KeyMode keyMode = PlainKey;
    QString newKey;
    // The chosen cipher's id (1..4), or 0 when none was chosen: then nothing is configured.
    int cipherId = 0;
    corvane::codec::CipherSettings cipher;
    bool readOnly = false;
    bool openUri = false;
    bool sharedCache = false;
    bool regexp = false;
    int regexpCacheSize = 25;
};
