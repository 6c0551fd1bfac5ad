/*
 * Keeps download tasks in order; adding one only appends it.
 */
#include "downer.h"

downer::downer(QObject* parent)
    : QObject(parent)
{}

void downer::AddTask(QString sUrl, QString sLocalFile, QObject* pReceiver, QObject* pSub)
{
    tasks.append({sUrl, sLocalFile, pReceiver, pSub});
}
