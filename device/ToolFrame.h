#pragma once

#include <QByteArray>

// The tool's frame layout: header A5 5A 00, a 16-bit little-endian payload length, the payload, a 32-bit
// little-endian byte sum over the length bytes and the payload, and CR LF. Plain functions, no port.
class ToolFrame
{
public:
    static constexpr int HeaderSize = 5; // header and length field
    static constexpr int Overhead = 11;  // header, length, check sum and CR LF around the payload
    static constexpr int BlockSize = 2048;

    // The request frame that carries `payload`.
    static QByteArray Pack(const QByteArray& payload);

    // The byte sum of `bytes` as unsigned values, in a 32-bit unsigned accumulator.
    static quint32 ByteSum(const QByteArray& bytes);

    // Whether `reply` acknowledges `command`: its bytes 5 and 6 are 0x80 and the command.
    static bool IsAck(const QByteArray& reply, quint8 command);

    // Whether `reply` is the tool's answer to `command` that does not acknowledge it: a reply frame (it begins
    // with the header and reaches the status and command bytes) that is not the acknowledgement. Nothing, bytes
    // that are no frame, or the acknowledgement of another command, is no answer at all.
    static bool IsRefusal(const QByteArray& reply, quint8 command);

    // Whether `reply` is a frame that acknowledges a command other than `command` (-1 for none): a late reply to
    // an earlier command.
    static bool IsAckOfAnother(const QByteArray& reply, int command);

    // The reply's length field read as a signed 16-bit number; 0 when the reply is shorter than 5 bytes.
    static int ReplyLength(const QByteArray& reply);

    // The reply data: the L-2 bytes from offset 7, never more than were received, none when L-2 is not positive.
    static QByteArray ReplyData(const QByteArray& reply);

    // Length of the complete reply at the start of `buffer` by its length field, 0 while none is: the bytes the
    // length field promises have arrived and are followed by CR LF. A CR LF earlier in the data does not end it.
    static int CompleteLength(const QByteArray& buffer);

    // Whether `buffer` ends with CR LF although its length field does not describe it (under 2, more than has
    // arrived, or its promised end is not CR LF). Such a reply is complete by its CR LF alone once no further
    // byte follows for a quiet gap; a CR LF inside data is normally followed at once by more bytes.
    static bool EndsAgainstLengthField(const QByteArray& buffer);

    // Little-endian field helpers.
    static void AppendLe16(QByteArray& out, quint16 value);
    static void AppendLe32(QByteArray& out, quint32 value);
    static quint16 Le16(const QByteArray& bytes, int offset);
    static quint32 Le32(const QByteArray& bytes, int offset);
};
