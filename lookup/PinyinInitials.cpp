#include "PinyinInitials.h"

#include <QTextCodec>

namespace {

struct LetterRange
{
    int from; // zone-position code of the range's first character
    char letter;
};

// The GB2312 level-1 characters (zones 16 to 55) in pinyin order; each range ends where the next begins, the
// last one at 5590.
constexpr LetterRange letterRanges[] = {
    {1601, 'A'}, {1637, 'B'}, {1833, 'C'}, {2078, 'D'}, {2274, 'E'}, {2302, 'F'}, {2433, 'G'}, {2594, 'H'},
    {2787, 'J'}, {3106, 'K'}, {3212, 'L'}, {3472, 'M'}, {3635, 'N'}, {3722, 'O'}, {3730, 'P'}, {3858, 'Q'},
    {4027, 'R'}, {4086, 'S'}, {4390, 'T'}, {4558, 'W'}, {4684, 'X'}, {4925, 'Y'}, {5249, 'Z'},
};
constexpr int levelOneEnd = 5590;

struct SingleCode
{
    int code;
    char letter;
};

// Level-2 characters (ordered by radical, not by reading) that brand names need.
constexpr SingleCode singleCodes[] = {{5809, 'O'}, {6516, 'L'}, {8646, 'X'}}; // 讴 岚 鑫

QTextCodec* gbkCodec()
{
    static QTextCodec* const codec = QTextCodec::codecForName("GBK");
    return codec;
}

// The GBK bytes of one code unit, or an empty array when GBK has none for it. A converter substitutes what it
// cannot encode (ICU writes "?", others another byte) and holds a lone surrogate back, so both are caught here.
QByteArray gbkBytes(QChar unit)
{
    QTextCodec* codec = gbkCodec();
    if (!codec || unit.isSurrogate())
        return QByteArray();
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QByteArray bytes = codec->fromUnicode(&unit, 1, &state);
    if (state.invalidChars > 0 || bytes.isEmpty())
        return QByteArray();
    return bytes;
}

QString tag(char letter)
{
    return QString(QLatin1Char('#')) + QLatin1Char(letter);
}

QString tagOfCode(int code)
{
    for (const SingleCode& single : singleCodes) {
        if (single.code == code)
            return tag(single.letter);
    }
    if (code < letterRanges[0].from || code >= levelOneEnd)
        return QStringLiteral("##");
    char letter = letterRanges[0].letter;
    for (const LetterRange& range : letterRanges) {
        if (code < range.from)
            break;
        letter = range.letter;
    }
    return tag(letter);
}

} // namespace

QString pinyinInitial(QChar unit)
{
    const QByteArray bytes = gbkBytes(unit);
    if (bytes.isEmpty())
        return QStringLiteral("?");
    const int b0 = static_cast<unsigned char>(bytes.at(0));
    const int b1 = bytes.size() > 1 ? static_cast<unsigned char>(bytes.at(1)) : 0;
    if (b0 < 0xA1 || b1 < 0xA1)
        return QString(QChar(b0));
    return tagOfCode((b0 - 160) * 100 + (b1 - 160));
}

QString pinyinInitials(const QString& text)
{
    QString initials;
    initials.reserve(text.size() * 2);
    for (const QChar unit : text)
        initials += pinyinInitial(unit);
    return initials;
}

QString pinyinSortKey(const QString& text)
{
    QByteArray encoded;
    for (const QChar unit : pinyinInitials(text)) {
        const QByteArray bytes = gbkBytes(unit);
        encoded += bytes.isEmpty() ? QByteArray("?") : bytes;
    }
    const int zero = encoded.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? encoded : encoded.left(zero));
}
