/*
 * Checks the filter that lets a frameless window be dragged by the mouse. Each test gets a fresh
 * filter and builds one frameless top-level window whose "CanMove" property says whether it may
 * move. Mouse presses, moves and releases are either sent to the window, where the window's
 * position shows the result, or handed straight to the filter's eventFilter, whose return value
 * tells whether it consumed each event. Cleanup deletes the window before the filter.
 */
#include "AppInit.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

class TestAppInit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dragsOnlyMovableWindows_data();
    void dragsOnlyMovableWindows();
    void pictureLabelNeverStartsDrag();
    void rightButtonDoesNotDragButReleaseIsConsumed();

private:
    // Stores the window in m_window so cleanup deletes it even when a test stops early.
    QWidget* makeWindow(bool canMove);

    AppInit* m_dragger = nullptr;
    QWidget* m_window = nullptr;
};

void TestAppInit::init()
{
    m_dragger = new AppInit;
}

void TestAppInit::cleanup()
{
    // The window goes first, so the filter never outlives the window it was watching by less than
    // the window's own teardown.
    delete m_window;
    m_window = nullptr;
    delete m_dragger;
    m_dragger = nullptr;
}

QWidget* TestAppInit::makeWindow(bool canMove)
{
    // Parentless and frameless, so the window is a top-level with no system title bar to drag it
    // by.
    m_window = new QWidget(nullptr, Qt::FramelessWindowHint);
    m_window->setProperty("CanMove", canMove);
    m_window->setGeometry(100, 100, 300, 200);
    m_window->show();
    // Waits until the window is really on screen, so pos() and mapToGlobal give real positions. On
    // null the caller's QVERIFY fails, and m_window still owns the window for cleanup.
    if (!QTest::qWaitForWindowExposed(m_window))
        return nullptr;
    return m_window;
}

void TestAppInit::dragsOnlyMovableWindows_data()
{
    QTest::addColumn<bool>("canMove");
    QTest::newRow("CanMove") << true;
    QTest::newRow("without CanMove") << false;
}

void TestAppInit::dragsOnlyMovableWindows()
{
    QFETCH(bool, canMove);
    QWidget* window = makeWindow(canMove);
    QVERIFY(window);
    const QPoint start = window->pos();

    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // Built by hand so the event reports the left button as held during the move, which is what
    // marks it as part of a drag.
    QMouseEvent move(QEvent::MouseMove, QPoint(40, 30), window->mapToGlobal(QPoint(40, 30)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));

    // The press is at (10,10) and the move reaches (40,30), so a movable window ends up shifted by
    // (30,20). A window without CanMove must not move at all.
    QCOMPARE(window->pos(), canMove ? start + QPoint(30, 20) : start);
}

void TestAppInit::pictureLabelNeverStartsDrag()
{
    QWidget* window = makeWindow(true);
    QVERIFY(window);
    // A child named lbPic covering (0,0)-(100,100). The press at (10,10) lands inside it.
    auto* picture = new QLabel(window);
    picture->setObjectName(QStringLiteral("lbPic"));
    picture->setGeometry(0, 0, 100, 100);
    picture->show();
    const QPoint start = window->pos();

    // The press lands on the picture: no drag starts, so the move changes nothing.
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(10, 10), window->mapToGlobal(QPoint(10, 10)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QVERIFY(!m_dragger->eventFilter(window, &press));
    QMouseEvent move(QEvent::MouseMove, QPoint(150, 150), window->mapToGlobal(QPoint(150, 150)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QVERIFY(!m_dragger->eventFilter(window, &move));
    QCOMPARE(window->pos(), start);

    // Away from the picture the same window drags.
    QMouseEvent pressOutside(QEvent::MouseButtonPress, QPoint(200, 150), window->mapToGlobal(QPoint(200, 150)),
                             Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // (200,150) lies outside the label, so the filter consumes this press, and a drag starts from
    // it.
    QVERIFY(m_dragger->eventFilter(window, &pressOutside));
}

void TestAppInit::rightButtonDoesNotDragButReleaseIsConsumed()
{
    QWidget* window = makeWindow(true);
    QVERIFY(window);
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(10, 10), window->mapToGlobal(QPoint(10, 10)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    // Only the left button drags: the right press and its move are both left for the window.
    QVERIFY(!m_dragger->eventFilter(window, &press));
    QMouseEvent move(QEvent::MouseMove, QPoint(50, 50), window->mapToGlobal(QPoint(50, 50)), Qt::NoButton,
                     Qt::RightButton, Qt::NoModifier);
    QVERIFY(!m_dragger->eventFilter(window, &move));
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(50, 50), window->mapToGlobal(QPoint(50, 50)),
                        Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    // The release is consumed even though no drag was started.
    QVERIFY(m_dragger->eventFilter(window, &release));
}

QTEST_MAIN(TestAppInit)
#include "tst_appinit.moc"
