#pragma once

#include <QString>

// Pinyin initials of Chinese text, read from a character's position in GB2312: the level-1 characters stand in
// pinyin order, so a range of positions gives the first letter of their reading. Characters are always encoded
// with GBK (code page 936), whatever the system's own encoding is.

// The tag of one UTF-16 code unit: "#A" to "#Z" for a GB2312 character with a letter, "##" for other
// double-byte GB2312 characters, otherwise the character whose value is the first GBK byte (ASCII gives
// itself), and "?" for a code unit that GBK cannot encode (lone surrogates among them).
QString pinyinInitial(QChar unit);

// The tags of every UTF-16 code unit of the text, in order.
QString pinyinInitials(const QString& text);

// The sort key of a text: its initials, encoded with GBK and read back as UTF-8 up to the first zero byte.
QString pinyinSortKey(const QString& text);
