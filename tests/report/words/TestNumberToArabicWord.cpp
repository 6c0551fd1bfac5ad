#include <QtTest>
class TestNumberToArabicWord : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() {}
};
QTEST_APPLESS_MAIN(TestNumberToArabicWord)
#include "TestNumberToArabicWord.moc"
