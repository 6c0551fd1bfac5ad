// A window on a real X server in the environment the suites there get: whatever desktop session the shell that
// started the tests belongs to, Qt takes its own look (its generic platform theme, whose icon theme is "hicolor",
// and no theme plugin) and nothing brings the machine's OpenGL driver into the process. Qt's GUI library links
// the OpenGL dispatch libraries (libGL, libGLX, libGLdispatch) itself; a driver is what a desktop's theme, GTK's
// in particular, would load on top of them.

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QTest>
#include <QWidget>

class TestXSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void iconThemeIsQtsOwn();
    void loadsNoThemePluginNorOpenGlDriver();

private:
    QWidget m_window;
};

void TestXSession::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    m_window.resize(200, 100);
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
}

void TestXSession::iconThemeIsQtsOwn()
{
    QCOMPARE(QIcon::themeName(), QStringLiteral("hicolor"));
}

void TestXSession::loadsNoThemePluginNorOpenGlDriver()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY2(maps.open(QIODevice::ReadOnly), qPrintable(maps.errorString()));
    // A theme plugin, GTK and its OpenGL loader, and the drivers that the dispatch libraries or GTK pick.
    const QByteArray unwanted[] = {
        "/platformthemes/", "libgtk-3", "libepoxy", "_dri.so", "libgallium", "libGLX_", "libEGL_",
    };
    QByteArrayList loaded;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int path = line.indexOf('/');
        if (path < 0)
            continue;
        const QByteArray file = line.mid(path);
        for (const QByteArray& part : unwanted) {
            if (file.contains(part) && !loaded.contains(file))
                loaded.append(file);
        }
    }
    QVERIFY2(loaded.isEmpty(), loaded.join(", ").constData());
}

QTEST_MAIN(TestXSession)
#include "tst_xsession.moc"
