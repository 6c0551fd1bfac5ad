/*
 * Decides which requests a SimFault hits, works out its delay, and builds a fault from a text
 * spec. A static table ties each kind to its spec name and its default delay. EffectiveDelayMs,
 * KindName and Parse all look kinds up in that table, so a kind added to the enum needs a row
 * there before it can be parsed, named or given a default delay.
 */
#include "SimFault.h"

#include <QStringList>

namespace {

// One row for each Kind. The third column is what EffectiveDelayMs returns while delayMs is still
// -1.
const struct
{
    SimFault::Kind kind;
    const char* name;
    int defaultDelayMs;
} kinds[] = {
    {SimFault::Silence, "silence", 0},        {SimFault::Late, "late", 1500},  {SimFault::Split, "split", 30},
    {SimFault::SplitAfterCr, "split-cr", 30}, {SimFault::Garble, "garble", 0}, {SimFault::Short, "short", 0},
    {SimFault::CrLfInData, "crlf", 0},        {SimFault::Extra, "extra", 0},   {SimFault::Refuse, "refuse", 0},
    {SimFault::HangUp, "hangup", 0},
};

} // namespace

bool SimFault::Matches(const QByteArray& payload) const
{
    // An empty payload has no command byte, so no fault can hit it.
    if (payload.isEmpty())
        return false;
    const int cmd = static_cast<quint8>(payload.at(0));
    // A block filter with no command filter implies 0x2C, the command whose payloads carry a block
    // index. For example, "block=3" on its own still turns down every request that is not 0x2C.
    const int wantedCommand = (command < 0 && block >= 0) ? 0x2C : command;
    if (wantedCommand >= 0 && cmd != wantedCommand)
        return false;
    if (block >= 0) {
        // The index sits in payload bytes 5 and 6, after the command byte and a four-byte address,
        // so a shorter payload cannot match.
        if (cmd != 0x2C || payload.size() < 7)
            return false;
        // The index is little-endian: bytes 0x03 0x01 give index 259.
        const int index = static_cast<quint8>(payload.at(5)) | (static_cast<quint8>(payload.at(6)) << 8);
        if (index != block)
            return false;
    }
    return true;
}

int SimFault::EffectiveDelayMs() const
{
    // An explicit ms, 0 included, wins over the kind's default. For example, "late" alone waits
    // 1500 ms and "late:ms=0" does not wait.
    if (delayMs >= 0)
        return delayMs;
    for (const auto& entry : kinds) {
        if (entry.kind == kind)
            return entry.defaultDelayMs;
    }
    return 0;
}

QString SimFault::KindName(Kind kind)
{
    for (const auto& entry : kinds) {
        if (entry.kind == kind)
            return QString::fromLatin1(entry.name);
    }
    // A kind with no table row gets an empty name.
    return {};
}

bool SimFault::Parse(const QString& spec, SimFault& fault, QString* error)
{
    const auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    const QStringList fields = spec.split(QLatin1Char(':'));
    // The fault starts from the struct's defaults, and `fault` is assigned only after every field
    // has parsed, so a failed parse leaves it as it was.
    SimFault parsed;
    bool known = false;
    for (const auto& entry : kinds) {
        if (fields.value(0).trimmed() == QLatin1String(entry.name)) {
            parsed.kind = entry.kind;
            known = true;
        }
    }
    if (!known)
        return fail(QStringLiteral("unknown fault kind \"%1\"").arg(fields.value(0)));
    for (int i = 1; i < fields.size(); ++i) {
        const QString key = fields.at(i).section(QLatin1Char('='), 0, 0).trimmed();
        const QString text = fields.at(i).section(QLatin1Char('='), 1).trimmed();
        bool ok = false;
        // Base 0 reads a 0x prefix as hex, a leading 0 as octal, and anything else as decimal. A
        // field with no '=' has empty text and fails here. When a key appears twice, its last
        // value is kept.
        const int value = text.toInt(&ok, 0);
        if (!ok)
            return fail(QStringLiteral("bad value in \"%1\"").arg(fields.at(i)));
        if (key == QLatin1String("cmd"))
            parsed.command = value;
        else if (key == QLatin1String("block"))
            parsed.block = value;
        else if (key == QLatin1String("ms"))
            parsed.delayMs = value;
        else if (key == QLatin1String("offset"))
            parsed.offset = value;
        else if (key == QLatin1String("times"))
            parsed.times = value;
        else
            return fail(QStringLiteral("unknown fault field \"%1\"").arg(key));
    }
    fault = parsed;
    return true;
}
