// Flash writing into the simulated tool: application installs and boot updates, their progress and texts, and
// how a refused, short or interrupted write ends.

#include "Pellix.h"
#include "SimTool.h"
#include "ToolFrame.h"
#include "ToolPortSeam.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

class TestFlashWrite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void burnAppWritesTheImage_data();
    void burnAppWritesTheImage();
    void blockLayout();
    void updateBootWritesTheImage();
    void bootFinishAnswers_data();
    void bootFinishAnswers();
    void tooShortImageIsRefusedBeforeErasing_data();
    void tooShortImageIsRefusedBeforeErasing();
    void eraseFailureStops_data();
    void eraseFailureStops();
    void refusedBlockStopsTheWrite();
    void refusedInstallRecordStillActivates();
    void hangUpAtBlock_data();
    void hangUpAtBlock();
    void secondWriteIsRefusedWhileOneRuns();
    void pacedWriteReportsEveryBlock();

private:
    static QByteArray makeImage(int size, const QByteArray& version = "V1.5");
    QStringList texts(const QSignalSpy& feedback) const;
    QList<QByteArray> requestsOf(quint8 command) const;
    void startTool();

    std::unique_ptr<SimTool> tool;
    std::unique_ptr<Pellix> device;
};

void TestFlashWrite::initTestCase()
{
    // Every test runs with Pellix's timings scaled by 0.2; pacedWriteReportsEveryBlock switches to
    // 1.0 and puts 0.2 back when it ends.
    Pellix::SetTimeScale(0.2);
}

void TestFlashWrite::startTool()
{
    // Each call makes a fresh simulated tool, so hangUpAtBlock can call it again after a hang-up
    // to get a new line.
    tool = std::make_unique<SimTool>();
    tool->SetBaud(0);
    QString error;
    QVERIFY2(tool->Start(&error), qPrintable(error));
    // The device opens the port named by this variable, so it must be set before a Pellix is made;
    // eraseFailureStops points it at a path that does not exist to get the no-port case.
    qputenv(toolPortVariable(), tool->PortName().toLocal8Bit());
}

void TestFlashWrite::init()
{
    startTool();
    device = std::make_unique<Pellix>();
}

void TestFlashWrite::cleanup()
{
    // The device is destroyed before the tool whose port it may still hold open.
    device.reset();
    tool.reset();
}

QByteArray TestFlashWrite::makeImage(int size, const QByteArray& version)
{
    QByteArray image(size, '\0');
    // The pattern gives neighbouring bytes and blocks different contents, so a block written at
    // the wrong offset shows up in the Dump comparison.
    for (int i = 0; i < size; ++i)
        image[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    // The version text goes 16 bytes from the end; for a 5000-byte image it starts at offset 4984.
    // Images under 16 bytes carry no version at all.
    if (size >= 16)
        image.replace(size - 16, version.size(), version);
    return image;
}

QStringList TestFlashWrite::texts(const QSignalSpy& feedback) const
{
    QStringList list;
    // Each FeedbackMsg is rendered as its integer argument, then its text, for example "1 烧写失败",
    // so whole sequences can be compared as lists.
    for (const QList<QVariant>& arguments : feedback)
        list << QStringLiteral("%1 %2").arg(arguments.at(1).toInt()).arg(arguments.at(0).toString());
    return list;
}

QList<QByteArray> TestFlashWrite::requestsOf(quint8 command) const
{
    QList<QByteArray> list;
    for (const QByteArray& request : tool->Requests()) {
        // The first byte of a request is its command code; 0x2A erase, 0x2C block, 0x15 record,
        // 0x2D activation and 0x40 boot finish are the ones these tests pick out.
        if (static_cast<quint8>(request.at(0)) == command)
            list << request;
    }
    return list;
}

void TestFlashWrite::burnAppWritesTheImage_data()
{
    QTest::addColumn<uint>("address");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("blocks");
    // The block count is the size divided by 2048, rounded up: 5000 gives 3, 16 gives 1, and 20487
    // gives 11.
    QTest::newRow("two full blocks") << 0x00420000u << 4096 << 2;
    QTest::newRow("5000 bytes") << 0x00460000u << 5000 << 3;
    QTest::newRow("just a record") << 0x004E0000u << 16 << 1;
    QTest::newRow("ten blocks and a bit") << 0x80300000u << 10 * 2048 + 7 << 11;
}

void TestFlashWrite::burnAppWritesTheImage()
{
    QFETCH(uint, address);
    QFETCH(int, size);
    QFETCH(int, blocks);
    const QByteArray image = makeImage(size);
    QSignalSpy feedback(device.get(), &Pellix::FeedbackMsg);
    QSignalSpy progress(device.get(), &Pellix::Progress);

    device->BurnApp(address, image);

    QCOMPARE(tool->Dump(address), image);
    // After the write, two install texts follow, in step with the 0x15 record and the 0x2D
    // activation that refusedInstallRecordStillActivates sees refused in turn.
    QCOMPARE(texts(feedback), (QStringList{"0 正在擦除,请等候...", "0 烧写中,请保持设备连接", "0 烧写成功",
                                           "0 安装软件成功", "0 安装软件成功"}));
    QCOMPARE(progress.count(), blocks);
    for (int i = 0; i < blocks; ++i) {
        // Each progress step carries the total, the 1-based block just written and true for an
        // application install; a boot update reports false instead.
        QCOMPARE(progress.at(i).at(0).toUInt(), uint(blocks));
        QCOMPARE(progress.at(i).at(1).toUInt(), uint(i + 1));
        QCOMPARE(progress.at(i).at(2).toBool(), true);
    }
    QCOMPARE(device->PackIndex(), blocks);
    QCOMPARE(device->FlashAddress(), address);

    // The tool picks the appId, so the test reads back whichever one it stored.
    const int appId = tool->Model().Installed().keys().value(0);
    QCOMPARE(tool->Model().Installed().value(appId), QStringLiteral("V1.5"));
    const QList<QByteArray> record = requestsOf(0x15);
    QCOMPARE(record.size(), 1);
    // The record is 0x15, "ID", the appId in decimal, a bar, and the 4 bytes at size - 16, which
    // makeImage filled with "V1.5".
    QCOMPARE(record.at(0), QByteArray("\x15ID") + QByteArray::number(appId) + '|' + image.mid(size - 16, 4));
}

void TestFlashWrite::blockLayout()
{
    const QByteArray image = makeImage(5000);
    device->BurnApp(0x00460000u, image);
    const QList<QByteArray> blocks = requestsOf(0x2C);
    QCOMPARE(blocks.size(), 3);
    const uint addresses[] = {0x00460000u, 0x00460800u, 0x00461000u};
    // 5000 bytes split as 2048 + 2048 + 904, and each address is 0x800, that is 2048, past the one
    // before.
    const int sizes[] = {2048, 2048, 904};
    int offset = 0;
    for (int i = 0; i < 3; ++i) {
        const QByteArray& block = blocks.at(i);
        QCOMPARE(ToolFrame::Le32(block, 1), addresses[i]);
        QCOMPARE(ToolFrame::Le16(block, 5), quint16(i));
        // A block request is laid out as 1 command byte, a 4-byte little-endian address, a 2-byte
        // block index, the data and a 2-byte byte sum.
        QCOMPARE(block.size(), 1 + 4 + 2 + sizes[i] + 2);
        const QByteArray data = block.mid(7, sizes[i]);
        QCOMPARE(data, image.mid(offset, sizes[i]));
        QCOMPARE(ToolFrame::Le16(block, 7 + sizes[i]), quint16(ToolFrame::ByteSum(data) & 0xFFFF));
        offset += sizes[i];
    }

    // A full block of 0xFF carries the sum 0xF800.
    tool->ClearRequests();
    device->BurnApp(0x00460000u, QByteArray(2048, '\xFF'));
    // 2048 bytes of 0xFF add up to 0x7F800; only the low 16 bits are sent, low byte first, giving
    // 00 F8.
    QCOMPARE(requestsOf(0x2C).value(0).right(2), QByteArray("\x00\xF8", 2));
}

void TestFlashWrite::updateBootWritesTheImage()
{
    // 3 * 2048 + 100 bytes need 4 blocks, hence the four progress steps below.
    const QByteArray image = makeImage(3 * 2048 + 100);
    QSignalSpy feedback(device.get(), &Pellix::FeedbackMsg);
    QSignalSpy progress(device.get(), &Pellix::Progress);

    device->UpdateBoot(0x00420000u, image);

    QCOMPARE(tool->Dump(0x00420000u), image);
    QCOMPARE(texts(feedback), (QStringList{"0 正在擦除,请等候...", "0 更新中,请保持设备连接", "0 烧写成功"}));
    QCOMPARE(progress.count(), 4);
    QCOMPARE(progress.last().at(1).toUInt(), 4u);
    QCOMPARE(progress.last().at(2).toBool(), false);
    QCOMPARE(tool->Model().bootFinishCount, 1);
    // The finish command carries only the start address, little-endian: 0x00420000 becomes 00 00
    // 42 00.
    QCOMPARE(requestsOf(0x40), QList<QByteArray>{QByteArray("\x40\x00\x00\x42\x00", 5)});
    // A boot update sends neither an install record nor an activation.
    QVERIFY(requestsOf(0x15).isEmpty());
    QVERIFY(requestsOf(0x2D).isEmpty());
}

void TestFlashWrite::bootFinishAnswers_data()
{
    QTest::addColumn<QString>("fault"); // on the finish command; empty: none
    QTest::addColumn<Pellix::FlashWrite>("result");
    QTest::addColumn<QString>("lastText");
    QTest::newRow("acknowledged") << QString() << Pellix::FlashWrite::Written << "0 烧写成功";
    QTest::newRow("refused") << "refuse:cmd=0x40" << Pellix::FlashWrite::Failed << "1 烧写失败";
    // The tool may restart as soon as it has the command.
    QTest::newRow("no answer") << "silence:cmd=0x40" << Pellix::FlashWrite::Written << "0 烧写成功";
    QTest::newRow("line closed") << "hangup:cmd=0x40" << Pellix::FlashWrite::Written << "0 烧写成功";
}

void TestFlashWrite::bootFinishAnswers()
{
    QFETCH(QString, fault);
    QFETCH(Pellix::FlashWrite, result);
    QFETCH(QString, lastText);
    if (!fault.isEmpty()) {
        SimFault onFinish;
        QVERIFY(SimFault::Parse(fault, onFinish));
        tool->AddFault(onFinish);
    }
    const QByteArray image = makeImage(2 * 2048 + 10);
    QSignalSpy feedback(device.get(), &Pellix::FeedbackMsg);
    // However the finish command ends, all 3 blocks of the 4106-byte image have been sent and the
    // write has already reported success.
    QCOMPARE(device->UpdateBoot(0x00420000u, image), result);
    QCOMPARE(requestsOf(0x40).size(), 1);
    QCOMPARE(requestsOf(0x2C).size(), 3);
    const QStringList shown = texts(feedback);
    QCOMPARE(shown.mid(0, 3), (QStringList{"0 正在擦除,请等候...", "0 更新中,请保持设备连接", "0 烧写成功"}));
    QCOMPARE(shown.last(), lastText);
    QVERIFY(!device->IsWriting());
}

void TestFlashWrite::tooShortImageIsRefusedBeforeErasing_data()
{
    QTest::addColumn<bool>("boot");
    QTest::addColumn<int>("size");
    // Both sizes are below the 16 bytes that makeImage needs to place a version.
    QTest::newRow("app, empty") << false << 0;
    QTest::newRow("app, 15 bytes") << false << 15;
    QTest::newRow("boot, empty") << true << 0;
    QTest::newRow("boot, 15 bytes") << true << 15;
}

void TestFlashWrite::tooShortImageIsRefusedBeforeErasing()
{
    QFETCH(bool, boot);
    QFETCH(int, size);
    QSignalSpy feedback(device.get(), &Pellix::FeedbackMsg);
    const Pellix::FlashWrite result =
        boot ? device->UpdateBoot(0x00420000u, makeImage(size)) : device->BurnApp(0x00460000u, makeImage(size));
    QCOMPARE(result, Pellix::FlashWrite::Failed);
    QCOMPARE(texts(feedback), QStringList{"1 文件太短,不能烧写"});
    // The refusal comes before the port is used, so not even the erase reaches the tool.
    QVERIFY(tool->Requests().isEmpty());
}

void TestFlashWrite::eraseFailureStops_data()
{
    QTest::addColumn<bool>("boot");
    QTest::addColumn<bool>("noPort");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("app, refused") << false << false << QStringList{"0 正在擦除,请等候...", "1 擦除失败,终止安装"};
    QTest::newRow("boot, refused") << true << false << QStringList{"0 正在擦除,请等候...", "1 擦除失败,更新被终止"};
    QTest::newRow("app, no port") << false << true << QStringList{"1 请先连接设备", "1 擦除失败,终止安装"};
    QTest::newRow("boot, no port") << true << true << QStringList{"1 请先连接设备", "1 擦除失败,更新被终止"};
}

void TestFlashWrite::eraseFailureStops()
{
    QFETCH(bool, boot);
    QFETCH(bool, noPort);
    QFETCH(QStringList, expected);
    if (noPort)
        qputenv(toolPortVariable(), "/nonexistent/corvane-tool");
    // Refusing 0x2A makes the erase fail at once; the same fault is set in the no-port rows, where
    // nothing reaches the tool.
    tool->AddFault({SimFault::Refuse, 0x2A});
    QSignalSpy feedback(device.get(), &Pellix::FeedbackMsg);
    const Pellix::FlashWrite result =
        boot ? device->UpdateBoot(0x00420000u, makeImage(5000)) : device->BurnApp(0x00460000u, makeImage(5000));
    QCOMPARE(result, Pellix::FlashWrite::Failed);
    QCOMPARE(texts(feedback), expected);
    // With a port, the refused erase is the only request the tool ever sees.
    QCOMPARE(tool->Requests().size(), noPort ? 0 : 1);
}

void TestFlashWrite::refusedBlockStopsTheWrite()
{
    SimFault refuse{SimFault::Refuse};
    // Block 7 is the eighth block, counting from 0: blocks 0 to 6 are acknowledged and stored,
    // giving 7 progress steps and 7 * 2048 dumped bytes. The refused block is still one of the 8
    // block requests, and together with the single erase the tool sees 9 requests.
    refuse.block = 7;
    tool->AddFault(refuse);
    QSignalSpy feedback(device.get(), &Pellix::FeedbackMsg);
    QSignalSpy progress(device.get(), &Pellix::Progress);

    QCOMPARE(device->BurnApp(0x00460000u, makeImage(10 * 2048)), Pellix::FlashWrite::Failed);

    QCOMPARE(device->PackIndex(), 7);
    QCOMPARE(progress.count(), 7);
    QCOMPARE(texts(feedback).last(), QStringLiteral("1 烧写失败"));
    QCOMPARE(requestsOf(0x2C).size(), 8);
    QCOMPARE(tool->Requests().size(), 1 + 8);
    QCOMPARE(tool->Dump(0x00460000u).size(), 7 * 2048);
}

void TestFlashWrite::refusedInstallRecordStillActivates()
{
    // Only the install record is refused; the write of the 3000-byte image itself succeeds.
    tool->AddFault({SimFault::Refuse, 0x15});
    QSignalSpy feedback(device.get(), &Pellix::FeedbackMsg);
    QCOMPARE(device->BurnApp(0x00460000u, makeImage(3000)), Pellix::FlashWrite::Failed);
    // Without a record the tool refuses the activation as well.
    QCOMPARE(texts(feedback).mid(3), (QStringList{"1 安装软件失败", "1 安装软件失败"}));
    // The activation is still sent once after the refused record.
    QCOMPARE(requestsOf(0x2D).size(), 1);
}

void TestFlashWrite::hangUpAtBlock_data()
{
    QTest::addColumn<int>("block");
    QTest::newRow("first block") << 0;
    QTest::newRow("block 3") << 3;
}

void TestFlashWrite::hangUpAtBlock()
{
    QFETCH(int, block);
    SimFault hangUp{SimFault::HangUp};
    hangUp.block = block;
    tool->AddFault(hangUp);
    QSignalSpy feedback(device.get(), &Pellix::FeedbackMsg);
    QSignalSpy progress(device.get(), &Pellix::Progress);
    QSignalSpy error(device.get(), &Pellix::Error);

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(device->BurnApp(0x00460000u, makeImage(8 * 2048)), Pellix::FlashWrite::Failed);
    // The write must fail within the scaled 3000 ms plus 2000 ms of slack.
    QVERIFY2(clock.elapsed() < Pellix::ScaledMs(3000) + 2000, qPrintable(QString::number(clock.elapsed())));

    QVERIFY(tool->HungUp());
    QCOMPARE(texts(feedback).last(), QStringLiteral("1 烧写失败"));
    // Only the blocks before the one hung up on count as progress; at block 0 there are none.
    QCOMPARE(progress.count(), block);
    QCOMPARE(device->PackIndex(), block);
    QVERIFY(error.count() >= 1);
    QVERIFY(!device->IsOpen());

    // The tool comes back on a new line; the next commands find nothing of the old write.
    startTool();
    QSignalSpy connected(device.get(), &Pellix::Connected);
    // ReadVersion opens the new line on its own and emits Connected once; 205 is the version the
    // simulated tool reports.
    QCOMPARE(device->ReadVersion(), 205);
    QCOMPARE(connected.count(), 1);
    const QByteArray image = makeImage(3 * 2048);
    QCOMPARE(device->BurnApp(0x00460000u, image), Pellix::FlashWrite::Written);
    QCOMPARE(tool->Dump(0x00460000u), image);
}

void TestFlashWrite::secondWriteIsRefusedWhileOneRuns()
{
    // The erase answer comes 200 ms late, so the 50 ms timer fires while the first BurnApp is
    // still waiting. That BurnApp must therefore run the event loop as it waits, and the nested
    // calls come from inside it.
    SimFault slowErase{SimFault::Late, 0x2A};
    slowErase.delayMs = 200;
    tool->AddFault(slowErase);
    const QByteArray first = makeImage(3 * 2048, "V1.1");
    const QByteArray second = makeImage(2 * 2048, "V2.2");
    bool triedDuringErase = false;
    QTimer::singleShot(50, device.get(), [&] {
        triedDuringErase = device->IsBusy();
        // Both nested calls return Refused without sending anything, so only one erase appears and
        // the two other addresses stay empty.
        QCOMPARE(device->BurnApp(0x004E0000u, second), Pellix::FlashWrite::Refused);
        QCOMPARE(device->UpdateBoot(0x00420000u, second), Pellix::FlashWrite::Refused);
    });
    QCOMPARE(device->BurnApp(0x00460000u, first), Pellix::FlashWrite::Written);

    QVERIFY(triedDuringErase);
    QCOMPARE(tool->Dump(0x00460000u), first);
    QVERIFY(tool->Dump(0x004E0000u).isEmpty());
    QVERIFY(tool->Dump(0x00420000u).isEmpty());
    QCOMPARE(requestsOf(0x2A).size(), 1);
    QVERIFY(!device->IsBusy());
}

void TestFlashWrite::pacedWriteReportsEveryBlock()
{
    // At the real line rate every block still gets its own acknowledged exchange and progress step; with the
    // real time-outs, so that a block's 180 ms on the line stays far within them on a busy machine.
    Pellix::SetTimeScale(1.0);
    // The guard puts the scale back even when a failed QCOMPARE returns early from the test.
    const auto restore = qScopeGuard([] { Pellix::SetTimeScale(0.2); });
    // 115200 is the baud for the real line rate that the comment above refers to.
    tool->SetBaud(115200);
    const QByteArray image = makeImage(4 * 2048 + 1);
    QSignalSpy progress(device.get(), &Pellix::Progress);
    device->BurnApp(0x00460000u, image);
    // 4 * 2048 + 1 bytes make 5 blocks, the last holding a single byte.
    QCOMPARE(progress.count(), 5);
    QCOMPARE(tool->Dump(0x00460000u), image);
}

QTEST_GUILESS_MAIN(TestFlashWrite)
#include "TestFlashWrite.moc"
