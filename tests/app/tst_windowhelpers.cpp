#include "WindowHelpers.h"

#include <QWidget>
#include <QtTest>

class TestWindowHelpers : public QObject
{
    Q_OBJECT

private slots:
    void existsWhileOpen();
};

void TestWindowHelpers::existsWhileOpen()
{
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("UserManage"));
    QVERIFY(!windowExists(QStringLiteral("usermanage")));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(windowExists(QStringLiteral("usermanage")));
    QVERIFY(windowExists(QStringLiteral("UserManage")));
    QVERIFY(!windowExists(QStringLiteral("User")));
    window->close();
    delete window;
    QVERIFY(!windowExists(QStringLiteral("usermanage")));
}

QTEST_MAIN(TestWindowHelpers)
#include "tst_windowhelpers.moc"
