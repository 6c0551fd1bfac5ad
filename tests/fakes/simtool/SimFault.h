#pragma once

#include <QByteArray>
#include <QString>

// A fault that the simulated tool injects into its answer to a matching request.
struct SimFault
{
    enum Kind {
        Silence,      // no reply at all
        Late,         // the reply after `delayMs`
        Split,        // the reply in three pieces, `delayMs` apart
        SplitAfterCr, // the reply up to its final CR, then the LF after `delayMs`
        Garble,       // the byte at `offset` of the reply inverted
        Short,        // the check bytes and half of the data left out, the length field kept, CR LF at the end
        CrLfInData,   // CR LF inserted in the middle of the reply data (length field adjusted); with `delayMs`,
                      // the reply in two pieces that far apart, split right after that CR LF
        Extra,        // bytes after the reply frame (the start of another frame)
        Refuse,       // a refusal in place of the reply; the request has no effect
        HangUp,       // the line closes before the reply; the request has no effect
    };

    Kind kind = Silence;
    int command = -1; // the command byte to match; -1 matches every command
    int block = -1;   // for block writes: the block index to match; -1 matches every block
    int delayMs = -1; // -1: the kind's default
    int offset = 5;   // for Garble
    int times = 1;    // how many matching requests it hits; 0 or less: every one

    // Whether the fault hits a request with this payload.
    bool Matches(const QByteArray& payload) const;
    // The delay in effect for this fault.
    int EffectiveDelayMs() const;

    // Parses "kind[:cmd=0x2c][:block=k][:ms=n][:offset=n][:times=n]", e.g. "hangup:block=3" or
    // "late:cmd=0x10:ms=1500". Kinds: silence, late, split, split-cr, garble, short, crlf, extra, refuse,
    // hangup.
    static bool Parse(const QString& spec, SimFault& fault, QString* error = nullptr);
    static QString KindName(Kind kind);
};
