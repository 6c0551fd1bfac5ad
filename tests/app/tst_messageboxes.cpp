/*
 * Checks the helpers that show message boxes. showInfoBox opens a box without waiting and turns
 * markup into plain text, while askQuestion waits for the Yes or No answer and shows its text
 * literally. MessageBoxSeam can collect shown boxes and queued questions instead of opening them,
 * and can hand back answers given in advance. Cleanup resets the seam and deletes every top-level
 * widget, so openBox finds only the box the current test opened.
 */
#include "MessageBoxes.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class TestMessageBoxes : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void infoBoxShowsPlainText_data();
    void infoBoxShowsPlainText();
    void infoBoxIsStyledAndNonBlocking();
    void questionButtons_data();
    void questionButtons();
    void questionMarkupIsNotInterpreted();
    void seamAnswersAndCollects();

private:
    static QMessageBox* openBox();
};

void TestMessageBoxes::cleanup()
{
    MessageBoxSeam::reset();
    // This catches info boxes left open, since showInfoBox returns while its box is still showing.
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        delete w;
}

// Returns the first top-level message box, or null when none is open.
QMessageBox* TestMessageBoxes::openBox()
{
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (auto* box = qobject_cast<QMessageBox*>(w))
            return box;
    }
    return nullptr;
}

void TestMessageBoxes::infoBoxShowsPlainText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // The markup is turned into the text a reader sees: tags dropped, <br> becoming a newline and
    // entities decoded.
    QTest::newRow("bold") << "<b>Done</b> now"
                          << "Done now";
    QTest::newRow("line break") << "one<br>two" << QString("one\ntwo");
    QTest::newRow("entity") << "a &lt; b"
                            << "a < b";
    QTest::newRow("plain") << "网络连接失败"
                           << "网络连接失败";
}

void TestMessageBoxes::infoBoxShowsPlainText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);

    showInfoBox(nullptr, QStringLiteral("提示"), text);
    QMessageBox* box = openBox();
    QVERIFY(box);
    QCOMPARE(box->text(), shown);
    // Plain-text format shows the converted text as it stands, without reading it as markup again.
    QCOMPARE(box->textFormat(), Qt::PlainText);

    // While collecting, the call records the title and the converted text.
    MessageBoxSeam::setCollecting(true);
    showInfoBox(nullptr, QStringLiteral("提示"), text);
    const QList<MessageBoxSeam::Shown> collected = MessageBoxSeam::takeShown();
    QCOMPARE(collected.size(), 1);
    QCOMPARE(collected.first().title, QStringLiteral("提示"));
    QCOMPARE(collected.first().text, shown);
}

void TestMessageBoxes::infoBoxIsStyledAndNonBlocking()
{
    showInfoBox(nullptr, QStringLiteral("提示"), QStringLiteral("x"));
    // Reaching this line at all shows that the call did not wait.
    QMessageBox* box = openBox();
    QVERIFY(box);
    QVERIFY(box->isVisible());
    // The box is application-modal, yet the call has already returned.
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    QVERIFY(box->testAttribute(Qt::WA_DeleteOnClose));
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("确定"));
    QCOMPARE(ok->styleSheet(), messageBoxButtonStyle());

    // WA_DeleteOnClose deletes the box later, so QTRY_VERIFY polls until the guard sees it gone.
    QPointer<QMessageBox> guard(box);
    box->close();
    QTRY_VERIFY(guard.isNull());
}

void TestMessageBoxes::questionButtons_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    // Escape answers No. A click on Yes answers Yes.
    QTest::newRow("escape answers no") << int(Qt::Key_Escape) << int(QMessageBox::No);
    QTest::newRow("y answers yes") << int(Qt::Key_Y) << int(QMessageBox::Yes);
}

void TestMessageBoxes::questionButtons()
{
    QFETCH(int, key);
    QFETCH(int, expected);

    QString yesText, noText;
    // A zero timer fires inside askQuestion's modal loop, reads the buttons' texts and answers the
    // box.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        yesText = box->button(QMessageBox::Yes)->text();
        noText = box->button(QMessageBox::No)->text();
        if (key == Qt::Key_Y)
            box->button(QMessageBox::Yes)->click();
        else
            QTest::keyClick(box, Qt::Key(key));
    });
    QCOMPARE(askQuestion(nullptr, QStringLiteral("提示"), QStringLiteral("继续?")), expected);
    QCOMPARE(yesText, QStringLiteral("是"));
    QCOMPARE(noText, QStringLiteral("否"));
}

void TestMessageBoxes::questionMarkupIsNotInterpreted()
{
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        shown = box->text();
        format = box->textFormat();
        box->button(QMessageBox::No)->click();
    });
    // Unlike the info box, the question keeps its markup as literal text.
    askQuestion(nullptr, QStringLiteral("提示"), QStringLiteral("<b>x</b>"));
    QCOMPARE(shown, QStringLiteral("<b>x</b>"));
    QCOMPARE(format, Qt::PlainText);
}

void TestMessageBoxes::seamAnswersAndCollects()
{
    // Answers are queued and used in order: the first question gets Yes, the second No.
    MessageBoxSeam::setNextAnswer(QMessageBox::Yes);
    MessageBoxSeam::setNextAnswer(QMessageBox::No);
    QCOMPARE(askQuestion(nullptr, "t", "first"), int(QMessageBox::Yes));
    QCOMPARE(askQuestion(nullptr, "t", "second"), int(QMessageBox::No));
    const QList<MessageBoxSeam::Shown> asked = MessageBoxSeam::takeQuestions();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.at(1).text, QStringLiteral("second"));
    // Answered questions open no box.
    QVERIFY(!openBox());
}

QTEST_MAIN(TestMessageBoxes)
#include "tst_messageboxes.moc"
