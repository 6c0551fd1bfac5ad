/*
 * Builds the tool's request frames and reads its reply frames. Pack wraps a payload in the header,
 * the length, the byte sum and CR LF. The reply helpers check the status and command bytes at
 * offsets 5 and 6, read the signed length field, and find where a complete reply ends in a receive
 * buffer.
 */
#include "ToolFrame.h"

QByteArray ToolFrame::Pack(const QByteArray& payload)
{
    QByteArray body;
    body.reserve(payload.size() + 2);
    AppendLe16(body, static_cast<quint16>(payload.size() & 0xFFFF));
    body.append(payload);

    QByteArray frame;
    frame.reserve(body.size() + 9);
    frame.append("\xA5\x5A\x00", 3);
    frame.append(body);
    // The sum covers the two length bytes and the payload but not the header. For example, payload
    // 01 02 gives body 02 00 01 02 and sum 5.
    AppendLe32(frame, ByteSum(body));
    frame.append("\r\n", 2);
    return frame;
}

quint32 ToolFrame::ByteSum(const QByteArray& bytes)
{
    quint32 sum = 0;
    for (const char c : bytes)
        sum += static_cast<quint8>(c);
    return sum;
}

bool ToolFrame::IsAck(const QByteArray& reply, quint8 command)
{
    if (reply.size() < 7)
        return false;
    return static_cast<quint8>(reply.at(5)) == 0x80 && static_cast<quint8>(reply.at(6)) == command;
}

bool ToolFrame::IsRefusal(const QByteArray& reply, quint8 command)
{
    return reply.size() >= 7 && reply.startsWith(QByteArray("\xA5\x5A\x00", 3)) && !IsAck(reply, command) &&
           !IsAckOfAnother(reply, command);
}

bool ToolFrame::IsAckOfAnother(const QByteArray& reply, int command)
{
    return reply.size() >= 7 && reply.startsWith(QByteArray("\xA5\x5A\x00", 3)) &&
           static_cast<quint8>(reply.at(5)) == 0x80 && static_cast<quint8>(reply.at(6)) != command;
}

int ToolFrame::ReplyLength(const QByteArray& reply)
{
    if (reply.size() < HeaderSize)
        return 0;
    // The cast to qint16 makes a field of 0xFFFF read as -1. CompleteLength and ReplyData then
    // both treat that as no usable length.
    return static_cast<qint16>(Le16(reply, 3));
}

QByteArray ToolFrame::ReplyData(const QByteArray& reply)
{
    // The length L includes the two bytes at offsets 5 and 6. So the data is the L-2 bytes that
    // start at offset 7.
    const int wanted = ReplyLength(reply) - 2;
    const int available = reply.size() - 7;
    if (wanted <= 0 || available <= 0)
        return {};
    return reply.mid(7, qMin(wanted, available));
}

int ToolFrame::CompleteLength(const QByteArray& buffer)
{
    const int length = ReplyLength(buffer);
    if (length < 2)
        return 0;
    // Overhead adds the header, length, sum and CR LF. With L of 4, 15 bytes are expected, with CR
    // LF at offsets 13 and 14.
    const int expected = length + Overhead;
    if (buffer.size() < expected || buffer.at(expected - 2) != '\r' || buffer.at(expected - 1) != '\n')
        return 0;
    return expected;
}

bool ToolFrame::EndsAgainstLengthField(const QByteArray& buffer)
{
    return buffer.endsWith("\r\n") && CompleteLength(buffer) == 0;
}

void ToolFrame::AppendLe16(QByteArray& out, quint16 value)
{
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

void ToolFrame::AppendLe32(QByteArray& out, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((value >> shift) & 0xFF));
}

quint16 ToolFrame::Le16(const QByteArray& bytes, int offset)
{
    if (offset < 0 || offset + 2 > bytes.size())
        return 0;
    return static_cast<quint16>(static_cast<quint8>(bytes.at(offset)) |
                                (static_cast<quint8>(bytes.at(offset + 1)) << 8));
}

quint32 ToolFrame::Le32(const QByteArray& bytes, int offset)
{
    if (offset < 0 || offset + 4 > bytes.size())
        return 0;
    quint32 value = 0;
    // Reading from the highest byte down assembles a little-endian value. For example, bytes 01 02
    // 00 00 give 0x0201.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<quint8>(bytes.at(offset + i));
    return value;
}
