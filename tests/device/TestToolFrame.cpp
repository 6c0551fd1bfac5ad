// The frame codec: request frames, the acknowledgement test, reply data and the end of a reply.

#include "ToolFrame.h"

#include <QTest>

class TestToolFrame : public QObject
{
    Q_OBJECT

private slots:
    void pack_data();
    void pack();
    void lengthFieldWrapsAt65536();
    void blockSumOfFullBlock();
    void isAck_data();
    void isAck();
    void isRefusal_data();
    void isRefusal();
    void replyData_data();
    void replyData();
    void completeLength_data();
    void completeLength();
};

static QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

void TestToolFrame::pack_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("frame");
    // The rows show the layout: a5 5a, a 00 byte, the payload length as 16-bit little-endian, the
    // payload, a 32-bit little-endian sum, then CR LF. The sum covers both length bytes and the
    // payload: for payload 10 it is 01 + 00 + 10 = 0x11.
    QTest::newRow("one byte") << hex("10") << hex("a5 5a 00 01 00 10 11 00 00 00 0d 0a");
    QTest::newRow("empty") << QByteArray() << hex("a5 5a 00 00 00 00 00 00 00 0d 0a");
    // 0xff is summed as 255, not -1: 01 + ff gives 0x100, written 00 01 00 00.
    QTest::newRow("unsigned sum") << hex("ff") << hex("a5 5a 00 01 00 ff 00 01 00 00 0d 0a");
    QTest::newRow("boot finish") << hex("40 00 00 42 00") << hex("a5 5a 00 05 00 40 00 00 42 00 87 00 00 00 0d 0a");
    // Length 300 = 0x012c is written 2c 01, and the sum 0x2c + 0x01 + 300 * 1 = 345 = 0x159 is
    // written 59 01 00 00.
    QTest::newRow("300 bytes") << QByteArray(300, '\x01')
                               << hex("a5 5a 00 2c 01") + QByteArray(300, '\x01') + hex("59 01 00 00 0d 0a");
}

void TestToolFrame::pack()
{
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, frame);
    QCOMPARE(ToolFrame::Pack(payload).toHex(' '), frame.toHex(' '));
    // By the rows above the frame adds 2 + 1 + 2 + 4 + 2 = 11 bytes to any payload, empty
    // included.
    QCOMPARE(ToolFrame::Pack(payload).size(), payload.size() + ToolFrame::Overhead);
}

void TestToolFrame::lengthFieldWrapsAt65536()
{
    // 65537 = 0x10001 does not fit 16 bits, so only 0x0001 is written; with a zero payload the sum
    // is just that length byte, 1, stored right after the payload at 5 + 65537.
    const QByteArray frame = ToolFrame::Pack(QByteArray(65537, '\0'));
    QCOMPARE(frame.mid(3, 2), hex("01 00"));
    QCOMPARE(ToolFrame::Le32(frame, 5 + 65537), quint32(1));
}

void TestToolFrame::blockSumOfFullBlock()
{
    // 2048 * 255 = 522240 = 0x7F800, more than 16 bits hold; the second check keeps the low 16
    // bits, 0xF800.
    const quint32 sum = ToolFrame::ByteSum(QByteArray(2048, '\xFF'));
    QCOMPARE(sum, quint32(522240));
    QCOMPARE(sum & 0xFFFF, quint32(0xF800));
}

void TestToolFrame::isAck_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("ack");
    // An acknowledgement has 0x80 at offset 5 and the command at offset 6; the zero check bytes
    // show the sum is not tested.
    QTest::newRow("ack") << hex("a5 5a 00 02 00 80 2c 00 00 00 00 0d 0a") << 0x2C << true;
    // Seven bytes, enough to reach offset 6, already count as an acknowledgement; six do not.
    QTest::newRow("seven bytes") << hex("a5 5a 00 02 00 80 2c") << 0x2C << true;
    QTest::newRow("six bytes") << hex("a5 5a 00 02 00 80") << 0x2C << false;
    QTest::newRow("empty") << QByteArray() << 0x10 << false;
    QTest::newRow("other command") << hex("a5 5a 00 02 00 80 2d 00 00 00 00 0d 0a") << 0x2C << false;
    // 0x7f at offset 5 marks a refusal, which is no acknowledgement even for the same command.
    QTest::newRow("refusal") << hex("a5 5a 00 03 00 7f 2c 05 00 00 00 00 0d 0a") << 0x2C << false;
    // Neither the a5 5a start nor the length field is looked at, only offsets 5 and 6.
    QTest::newRow("header not checked") << hex("00 00 00 02 00 80 10") << 0x10 << true;
}

void TestToolFrame::isAck()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, command);
    QTEST(ToolFrame::IsAck(reply, static_cast<quint8>(command)), "ack");
}

void TestToolFrame::isRefusal_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("refusal");
    // A refusal has 0x7f at offset 5 and the asked command, here 0x40, at offset 6; bytes after
    // that do not matter.
    QTest::newRow("refusal") << hex("a5 5a 00 03 00 7f 40 7e 00 00 00 00 0d 0a") << true;
    QTest::newRow("status and command only") << hex("a5 5a 00 03 00 7f 40") << true;
    // A late reply to an earlier command says nothing about this one.
    QTest::newRow("acknowledgement of another command") << hex("a5 5a 00 02 00 80 2c 00 00 00 00 0d 0a") << false;
    QTest::newRow("acknowledgement") << hex("a5 5a 00 02 00 80 40 00 00 00 00 0d 0a") << false;
    QTest::newRow("no answer") << QByteArray() << false;
    // Six bytes stop before the command byte, so no refusal can be read.
    QTest::newRow("a piece of a frame") << hex("a5 5a 00 03 00 7f") << false;
    // 0x7f and 0x40 are present, but at offsets 6 and 7 instead of 5 and 6.
    QTest::newRow("bytes that are no frame") << hex("00 ff 13 0d 0a 00 7f 40") << false;
}

void TestToolFrame::isRefusal()
{
    QFETCH(QByteArray, reply);
    QTEST(ToolFrame::IsRefusal(reply, 0x40), "refusal");
}

void TestToolFrame::replyData_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("data");
    // Data starts at offset 7, after status and command, and its length is the field less those
    // two: 7 - 2 = 5 bytes, "V2.05".
    QTest::newRow("version") << hex("a5 5a 00 07 00 80 10 56 32 2e 30 35 b2 01 00 00 0d 0a") << QByteArray("V2.05");
    QTest::newRow("no data") << hex("a5 5a 00 02 00 80 2c ae 00 00 00 0d 0a") << QByteArray();
    // The field promises 10 - 2 = 8 bytes, but only "AB" arrived; what is there is returned.
    QTest::newRow("short: as far as received") << hex("a5 5a 00 0a 00 80 11 41 42") << QByteArray("AB");
    QTest::newRow("length 1") << hex("a5 5a 00 01 00 80 11 41 42") << QByteArray();
    // The length field is read as signed 16-bit: ff ff is -1 and 00 80 is -32768, so both give no
    // data.
    QTest::newRow("negative length") << hex("a5 5a 00 ff ff 80 11 41 42") << QByteArray();
    QTest::newRow("0x8000 is negative") << hex("a5 5a 00 00 80 80 11 41 42") << QByteArray();
    QTest::newRow("under five bytes") << hex("a5 5a 00 07") << QByteArray();
}

void TestToolFrame::replyData()
{
    QFETCH(QByteArray, reply);
    QTEST(ToolFrame::ReplyData(reply), "data");
}

void TestToolFrame::completeLength_data()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<int>("length");              // complete by the length field
    QTest::addColumn<bool>("againstLengthField"); // ends with CR LF that the length field does not explain
    const QByteArray ack = hex("a5 5a 00 02 00 80 2c ae 00 00 00 0d 0a");
    const QByteArray model = hex("a5 5a 00 08 00 80 11 50 58 2d 32 30 30 00 00 00 00 0d 0a");
    const QByteArray crlfInData = hex("a5 5a 00 06 00 80 11 41 0d 0a 42 00 00 00 00 0d 0a");

    // A frame is complete at length + 11 bytes with CR LF at its end; this one has length 2 and is
    // 13 bytes.
    QTest::newRow("complete") << ack << ack.size() << false;
    // Bytes after the frame belong to the next reply; only the frame's own length is returned.
    QTest::newRow("extra bytes after the frame") << ack + hex("a5 5a 00 02") << ack.size() << false;
    QTest::newRow("first piece") << ack.left(6) << 0 << false;
    // Twelve of thirteen bytes end with CR but not LF, so neither result is set.
    QTest::newRow("split right after CR") << ack.left(ack.size() - 1) << 0 << false;
    // The first ten bytes end with the CR LF that is data, while the field asks for 6 + 11 = 17
    // bytes.
    QTest::newRow("CR LF inside data, partial") << crlfInData.left(10) << 0 << true;
    QTest::newRow("CR LF inside data, whole") << crlfInData << crlfInData.size() << false;
    QTest::newRow("model") << model << model.size() << false;
    QTest::newRow("promises more, ends with CR LF") << model.left(10) + "\r\n" << 0 << true;
    // Length 12 counts the four check bytes as data, so 23 bytes are expected where 19 came.
    QTest::newRow("counts its check bytes too")
        << hex("a5 5a 00 0c 00 80 11 50 58 2d 32 30 30 00 00 00 00 0d 0a") << 0 << true;
    // Length 2 asks for 13 bytes with CR LF at offsets 11 and 12, where zeros stand, so 14 bytes
    // ending in CR LF are not complete.
    QTest::newRow("length too small, ends with CR LF") << hex("a5 5a 00 02 00 7f 2c 05 09 00 00 00 0d 0a") << 0 << true;
    QTest::newRow("length too small, no CR LF yet") << hex("a5 5a 00 02 00 7f 2c 05 09 00 00 00") << 0 << false;
    QTest::newRow("negative length, ends with CR LF") << hex("a5 5a 00 ff ff 7f 2c 0d 0a") << 0 << true;
    QTest::newRow("only CR LF") << QByteArray("\r\n") << 0 << true;
    QTest::newRow("under five bytes") << hex("a5 5a 00") << 0 << false;
    // In every row the second result is true exactly when the buffer ends with CR LF and the first
    // is 0.
    QTest::newRow("empty") << QByteArray() << 0 << false;
}

void TestToolFrame::completeLength()
{
    QFETCH(QByteArray, buffer);
    QTEST(ToolFrame::CompleteLength(buffer), "length");
    QTEST(ToolFrame::EndsAgainstLengthField(buffer), "againstLengthField");
}

QTEST_APPLESS_MAIN(TestToolFrame)
#include "TestToolFrame.moc"
