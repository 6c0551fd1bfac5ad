// The download queue: tasks added by name with and without their objects.

#include "downer.h"

#include <QtTest>

class TestDowner : public QObject
{
    Q_OBJECT

private slots:
    void addTaskByName();
};

// Each AddTask call is made by name through the meta-object system, so every overload must be
// invokable; invokeMethod returns false when no overload takes the given argument types, which
// fails the QVERIFY. The three calls pass two, three and four arguments.
void TestDowner::addTaskByName()
{
    downer queue;
    QObject receiver;
    QObject sub;
    QVERIFY(
        QMetaObject::invokeMethod(&queue, "AddTask", Q_ARG(QString, "http://h/a.bin"), Q_ARG(QString, "/tmp/a.bin")));
    QVERIFY(QMetaObject::invokeMethod(&queue, "AddTask", Q_ARG(QString, "http://h/a.bin"), Q_ARG(QString, "/tmp/b.bin"),
                                      Q_ARG(QObject*, &receiver)));
    QVERIFY(QMetaObject::invokeMethod(&queue, "AddTask", Q_ARG(QString, ""), Q_ARG(QString, ""),
                                      Q_ARG(QObject*, &receiver), Q_ARG(QObject*, &sub)));
    // Tasks are expected in call order, with objects not passed left null, and the empty URL is
    // queued rather than refused.
    const QList<DownloadTask>& tasks = queue.Tasks();
    QCOMPARE(tasks.size(), 3);
    QCOMPARE(tasks.at(0).sUrl, tasks.at(1).sUrl);
    QCOMPARE(tasks.at(0).sLocalFile, QStringLiteral("/tmp/a.bin"));
    QCOMPARE(tasks.at(0).pReceiver, nullptr);
    QCOMPARE(tasks.at(0).pSub, nullptr);
    QCOMPARE(tasks.at(1).pReceiver, &receiver);
    QCOMPARE(tasks.at(1).pSub, nullptr);
    QCOMPARE(tasks.at(2).pReceiver, &receiver);
    QCOMPARE(tasks.at(2).pSub, &sub);
    QVERIFY(tasks.at(2).sUrl.isEmpty());
}

QTEST_GUILESS_MAIN(TestDowner)
#include "tst_downer.moc"
