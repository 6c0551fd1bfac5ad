#include <QtTest>
class TestNumberWords : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() {}
};
QTEST_APPLESS_MAIN(TestNumberWords)
#include "TestNumberWords.moc"
