#pragma once

#include <QByteArray>
#include <QString>
#include <QTranslator>

// State that lives for the whole process. Written and read on the GUI thread; work sent to another thread gets
// copies. One exception: the bulk upload's worker thread reads serverHost, which is written once at start, before
// any window opens.
extern QString deviceSerial;      // serial number of the connected tool, empty until one connects
extern QString serverHost;        // host of every account-server and tool-software-service URL
extern QTranslator appTranslator; // the one translator of the application
extern QByteArray accountReply;   // JSON text of the last log-in reply
extern QString loginPassword;     // password digest sent at the last log-in
extern int configMode;            // the "mode" setting; 1 selects the local application sources
extern const float programVersion;
