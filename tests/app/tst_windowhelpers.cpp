#include "WidgetFit.h"
#include "WindowHelpers.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QWidget>
#include <QtTest>

class TestWindowHelpers : public QObject
{
    Q_OBJECT

private slots:
    void existsWhileOpen();
    void comboShowsEveryEntry_data();
    void comboShowsEveryEntry();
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

void TestWindowHelpers::comboShowsEveryEntry_data()
{
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<bool>("editable");
    // The account windows' box; Qt's size hint falls a pixel or more short of the text field with it and without.
    const QString padded = QStringLiteral("QComboBox { border: 1px solid #C2CCD8; padding: 3px 5px; }"
                                          "QComboBox::drop-down { width: 15px; border-left: 1px solid #C2CCD8; }");
    QTest::newRow("padded box") << padded << false;
    QTest::newRow("padded editable box") << padded << true;
    QTest::newRow("the style alone") << QString() << false;
}

// The box is laid out at its least width, beside a field that takes what it leaves, and every entry fits it once
// chosen.
void TestWindowHelpers::comboShowsEveryEntry()
{
    QFETCH(QString, styleSheet);
    QFETCH(bool, editable);
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    window.setStyleSheet(styleSheet);
    auto* layout = new QHBoxLayout(&window);
    auto* combo = new QComboBox;
    combo->setObjectName(QStringLiteral("regions"));
    combo->setEditable(editable);
    combo->addItems({QStringLiteral("中国 +86"), QStringLiteral("Южно-Африканская Республика +27"),
                     QStringLiteral("Vereinigte Arabische Emirate +971")});
    layout->addWidget(combo);
    layout->addWidget(new QLineEdit);
    fitWidthToEntries(combo);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(window.minimumSizeHint());
    QTRY_COMPARE(combo->width(), combo->minimumWidth());
    const QStringList cut = WidgetFit::unfitTexts(&window, QStringLiteral("xx"), QStringLiteral("window"));
    QVERIFY2(cut.isEmpty(), qPrintable(QLatin1Char('\n') + cut.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestWindowHelpers)
#include "tst_windowhelpers.moc"
