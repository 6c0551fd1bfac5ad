/*
 * Defines the process-wide globals the header declares; configMode starts at 0.
 */
#include "AppGlobals.h"

QString deviceSerial;
QString serverHost;
QTranslator appTranslator;
QByteArray accountReply;
QString loginPassword;
int configMode = 0;
const float programVersion = 3.3f;
