#pragma once

#include <QList>
#include <QObject>
#include <QString>

// One queued download: where from, where to, and two objects to be told about it (not owned; may be null).
struct DownloadTask
{
    QString sUrl;
    QString sLocalFile;
    QObject* pReceiver = nullptr;
    QObject* pSub = nullptr;
};

// A queue of download tasks. Adding a task checks nothing, starts no transfer and emits nothing; nothing in
// the program takes tasks off the queue yet.
class downer : public QObject
{
    Q_OBJECT

public:
    explicit downer(QObject* parent = nullptr);

    const QList<DownloadTask>& Tasks() const { return tasks; }

public slots:
    void AddTask(QString sUrl, QString sLocalFile, QObject* pReceiver = nullptr, QObject* pSub = nullptr);

private:
    QList<DownloadTask> tasks;
};
