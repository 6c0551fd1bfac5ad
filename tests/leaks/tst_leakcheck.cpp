// Leaks one block of 4096 bytes from a slot that Qt calls: a button's click, delivered by a timer from the event
// loop, so that the allocation's stack runs through Qt's Widgets and Core libraries. Leak checking with the
// suite's suppressions must report exactly this block; the test passes on that report, not on the exit code.

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstring>

namespace {

char* volatile lastBlock = nullptr;

class LeakingReceiver : public QObject
{
    Q_OBJECT

public slots:
    void leakOneBlock()
    {
        char* block = new char[4096];
        std::memset(block, 0x5a, 4096);
        lastBlock = block;
        lastBlock = nullptr;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QPushButton button(QStringLiteral("leak"));
    LeakingReceiver receiver;
    QObject::connect(&button, &QPushButton::clicked, &receiver, &LeakingReceiver::leakOneBlock);
    button.show();
    QTimer::singleShot(0, &button, &QPushButton::click);
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}

#include "tst_leakcheck.moc"
