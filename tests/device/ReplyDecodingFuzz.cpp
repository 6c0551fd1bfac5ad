// libFuzzer target: the decoding of the tool's replies, whatever bytes arrive on the line.

#include "ToolFrame.h"
#include "ToolReply.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray reply(reinterpret_cast<const char*>(data), static_cast<int>(size));

    // A complete length must lie within the bytes received; anything else aborts, so libFuzzer
    // keeps the input as a crash.
    const int complete = ToolFrame::CompleteLength(reply);
    if (complete < 0 || complete > reply.size())
        std::abort();
    if (complete > 0 && ToolFrame::EndsAgainstLengthField(reply.left(complete)))
        std::abort();
    // The check treats 7 bytes as frame overhead, so the data can never exceed the size less 7;
    // qMax holds the bound at 0 for shorter inputs.
    if (ToolFrame::ReplyData(reply).size() > qMax(0, reply.size() - 7))
        std::abort();
    if (ToolFrame::IsAck(reply, 0x13) && reply.size() < 7)
        std::abort();

    (void)ToolFrame::ReplyLength(reply);
    (void)ToolReply::Version(reply);
    (void)ToolReply::Text(reply);
    QString first;
    QString second;
    (void)ToolReply::IdentityFields(reply, first, second);
    // The size's parity picks the flag, so both list modes are fuzzed. Each decoded entry must
    // have an appId from 0 to 9 and a version other than NULL.
    for (const InstalledSoftware& entry : ToolReply::SoftwareList(reply, size % 2 == 0)) {
        if (entry.appId < 0 || entry.appId > 9 ||
            entry.version.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
            std::abort();
    }
    return 0;
}
