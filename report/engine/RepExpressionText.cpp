/*
 * Text tools for report field expressions. splitFieldText cuts field text into literals, "[name]"
 * references, tags and rich-text marks. escapeIfConditions hides the "<" and ">" inside if(...)
 * conditions behind markers that undoComparisonEscapes turns back. rewriteAggregates turns SUM,
 * AVG, COUNT, MAX and MIN calls into one SUM(kind, ...) form. insertReferenceValues replaces
 * references in script text with literals, and formatNumber applies "N" number formats. The shared
 * reference rule is "[", a character that is not a digit, and then text up to the next "]".
 */
#include "RepExpressionText.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QtMath>

namespace RepExpression {

namespace {

const QRegularExpression& referencePattern()
{
    // "[Total]" and "[a b]" match, while "[1]" does not; the lazy ".*?" stops at the first "]",
    // and the match may span lines.
    static const QRegularExpression pattern(QStringLiteral("\\[\\D.*?]"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

// The index of the "]" that ends a reference starting at `from` ("[", a character that is not a decimal digit, then
// the text up to the next "]" with no other "[" before it), or -1 when no reference starts there.
int referenceEnd(const QString& text, int from)
{
    const int n = text.size();
    // A reference needs at least three characters, such as "[a]", so "[]" or a "[" near the end is
    // never one.
    if (text.at(from) != QLatin1Char('[') || from + 2 >= n) {
        return -1;
    }
    const QChar first = text.at(from + 1);
    // "[1]" is read as text, and so are "[[a]" and "[]".
    if ((first >= QLatin1Char('0') && first <= QLatin1Char('9')) || first == QLatin1Char('[') ||
        first == QLatin1Char(']')) {
        return -1;
    }
    for (int i = from + 2; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(']')) {
            return i;
        }
        // A "[" inside the name ends the attempt, so in "[a[b]" only "[b]" can be a reference.
        if (c == QLatin1Char('[')) {
            return -1;
        }
    }
    return -1;
}

// The first "<" or ">" at or after `from`, passing over whole references; -1 when there is none.
int nextAngleBracket(const QString& text, int from)
{
    const int n = text.size();
    for (int i = from; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('<') || c == QLatin1Char('>')) {
            return i;
        }
        // Jumping to the reference's "]" keeps a "<" inside "[a<b]" from being taken for a tag
        // bracket; the loop's ++i then resumes after it.
        const int reference = referenceEnd(text, i);
        if (reference >= 0) {
            i = reference;
        }
    }
    return -1;
}

// Groups the integer digits of a fixed-notation number and puts the given decimal separator in.
QString groupDigits(const QString& fixed, QChar group, QChar decimal)
{
    QString sign;
    QString digits = fixed;
    if (digits.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("-");
        digits.remove(0, 1);
    }
    const int point = digits.indexOf(QLatin1Char('.'));
    const QString integer = point < 0 ? digits : digits.left(point);
    const QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    QString grouped;
    for (int i = 0; i < integer.size(); ++i) {
        // A separator goes before every digit whose count of digits to the right is a multiple of
        // three. For "1234567" that is before index 1 and index 4, giving "1,234,567".
        if (i > 0 && (integer.size() - i) % 3 == 0) {
            grouped += group;
        }
        grouped += integer.at(i);
    }
    // With "-1234.50", "," and ".", the result is "-1,234.50"; the sign is kept out of the
    // grouping so it never gets a separator after it.
    return fraction.isEmpty() ? sign + grouped : sign + grouped + decimal + fraction;
}

} // namespace

bool isRichTextMark(const QString& part)
{
    static const QStringList marks = {QStringLiteral("<sub>"),  QStringLiteral("</sub>"), QStringLiteral("<sup>"),
                                      QStringLiteral("</sup>"), QStringLiteral("<b>"),    QStringLiteral("</b>"),
                                      QStringLiteral("<i>"),    QStringLiteral("</i>"),   QStringLiteral("<u>"),
                                      QStringLiteral("</u>"),   QStringLiteral("<s>"),    QStringLiteral("</s>")};
    // The match is exact and case-sensitive, so "<B>" or "<b >" stays a plain Tag.
    return marks.contains(part);
}

QList<Part> splitFieldText(const QString& text)
{
    QList<Part> parts;
    Part literal;
    // Characters that open nothing gather in one literal part up to the next reference or tag.
    const auto append = [&parts, &literal](Part::Kind kind, const QString& content) {
        // Any pending literal is flushed before the new part, which keeps parts in text order; an
        // empty content only flushes.
        if (!literal.text.isEmpty()) {
            parts.append(literal);
            literal.text.clear();
        }
        if (!content.isEmpty()) {
            Part part;
            part.kind = kind == Part::Tag && isRichTextMark(content) ? Part::Mark : kind;
            part.text = content;
            parts.append(part);
        }
    };
    const int n = text.size();
    int i = 0;
    // For "Total: [Sum] <b>x</b>" the parts are the literal "Total: ", the reference "[Sum]", the
    // literal " ", the mark "<b>", the literal "x" and the mark "</b>".
    while (i < n) {
        const QChar c = text.at(i);
        const int reference = referenceEnd(text, i);
        if (reference >= 0) {
            append(Part::Reference, text.mid(i, reference + 1 - i));
            i = reference + 1;
            continue;
        }
        if (c == QLatin1Char('<')) {
            const int bracket = nextAngleBracket(text, i + 1);
            // A "<" counts as a tag only when the next angle bracket is a ">"; in "a < b <i>" the
            // first "<" stays literal, because the next bracket is the "<" of "<i>".
            if (bracket >= 0 && text.at(bracket) == QLatin1Char('>')) {
                append(Part::Tag, text.mid(i, bracket + 1 - i));
                i = bracket + 1;
                continue;
            }
        }
        literal.text += c;
        ++i;
    }
    // This final call carries no content and only flushes the trailing literal.
    append(Part::Literal, QString());
    return parts;
}

QString escapeIfConditions(QString text)
{
    static const QRegularExpression condition(QStringLiteral("(if\\s*)\\((.*?)\\)"),
                                              QRegularExpression::DotMatchesEverythingOption);
    int from = 0;
    for (;;) {
        // "if (a<b)" becomes "if (a&lt-;b)". The lazy match stops at the first ")" after the
        // opening parenthesis.
        const QRegularExpressionMatch match = condition.match(text, from);
        if (!match.hasMatch()) {
            break;
        }
        const QString matched = match.captured(0);
        QString escaped = matched;
        escaped.replace(QLatin1Char('<'), QStringLiteral("&lt-;"));
        escaped.replace(QLatin1Char('>'), QStringLiteral("&gt+;"));
        // Every occurrence of the matched text is replaced, and occurrences before `from` were
        // already escaped, so nothing is escaped twice.
        text.replace(matched, escaped);
        // Searching resumes just before the "(" of this condition, which is always past the
        // previous start, so the loop ends; an "if(" nested inside the condition is still found.
        from = match.capturedEnd(1);
    }
    return text;
}

QString undoComparisonEscapes(QString text)
{
    // Only these exact marker sequences are turned back, so "&lt;" written by a template is left
    // alone.
    text.replace(QStringLiteral("&lt-;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt+;"), QStringLiteral(">"));
    return text;
}

QString rewriteAggregates(const QString& text)
{
    // Not after a letter, digit, "_", "$" or ".": a whole word and no member such as Math.max.
    static const QRegularExpression call(QStringLiteral("(?<![\\w$.])(SUM|AVG|COUNT|MAX|MIN)\\((.*?)\\)"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QStringList names = {QStringLiteral("SUM"), QStringLiteral("AVG"), QStringLiteral("COUNT"),
                                      QStringLiteral("MAX"), QStringLiteral("MIN")};
    QString result;
    int done = 0;
    QRegularExpressionMatchIterator it = call.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        QString argument = match.captured(2);
        // A call with a comma in its argument is left as written; `done` does not move, so its
        // text is copied later with the rest.
        if (argument.contains(QLatin1Char(','))) {
            continue;
        }
        // The kind is the position in `names`, whatever case was written: SUM 0, AVG 1, COUNT 2,
        // MAX 3 and MIN 4.
        const int kind = names.indexOf(match.captured(1).toUpper());
        argument.replace(QLatin1Char('['), QLatin1Char('\''));
        argument.replace(QLatin1Char(']'), QLatin1Char('\''));
        result += text.mid(done, match.capturedStart(0) - done);
        // "max([Price])" becomes "SUM(3,'Price')", and the brackets turn the reference into a
        // quoted string argument.
        result += QStringLiteral("SUM(") + QString::number(kind) + QLatin1Char(',') + argument + QLatin1Char(')');
        done = match.capturedEnd(0);
    }
    result += text.mid(done);
    return result;
}

bool readNumber(const QString& text, double* value)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (ok && value) {
        *value = number;
    }
    return ok;
}

QString escapeForScriptString(const QString& value)
{
    QString result;
    result.reserve(value.size() + 8);
    for (const QChar c : value) {
        const ushort code = c.unicode();
        // "O'Neil" becomes "O\'Neil", and "/" is escaped as well.
        if (c == QLatin1Char('\\') || c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('/')) {
            result += QLatin1Char('\\');
            result += c;
        } else if (code < 0x20 || code == 0x7f) {
            // A control character is written as a two-digit hex escape: a tab becomes "\x09".
            result += QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
        } else if (code == 0x2028 || code == 0x2029) {
            result += QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
        } else {
            result += c;
        }
    }
    return result;
}

QString printedValue(const QString& value)
{
    QString result = value;
    // Read through at(), so that a value with none of these is not copied.
    for (int i = 0; i < result.size(); ++i) {
        switch (result.at(i).unicode()) {
        // Code 0x9C becomes the replacement character, and the codes below become a plain line
        // feed.
        case 0x9C:
            result[i] = QChar(QChar::ReplacementCharacter);
            break;
        case 0x0B:
        case 0x0C:
        case 0x85:
        case 0x2028:
        case 0x2029:
            result[i] = QLatin1Char('\n');
            break;
        default:
            break;
        }
    }
    return result;
}

QString scriptLiteral(const QString& value)
{
    double number = 0;
    if (readNumber(value, &number) && qIsFinite(number)) {
        // Numbers go out in their shortest form in parentheses: "1.50" becomes "(1.5)", and a
        // value of -5 after a minus gives "x-(-5)" rather than "x--5". A non-finite value is
        // quoted as text.
        return QLatin1Char('(') + QString::number(number, 'g', QLocale::FloatingPointShortest) + QLatin1Char(')');
    }
    return QLatin1Char('\'') + escapeForScriptString(value) + QLatin1Char('\'');
}

QString insertReferenceValues(const QString& script, const std::function<QString(const QString&)>& valueOf)
{
    // A small scanner keeps track of where each character sits, so that references are replaced in
    // code and inside string literals but never in comments.
    enum State { Code, SingleQuoted, DoubleQuoted, LineComment, BlockComment };
    State state = Code;
    QString result;
    int i = 0;
    const int n = script.size();
    while (i < n) {
        const QChar c = script.at(i);
        const QChar next = i + 1 < n ? script.at(i + 1) : QChar();
        if (c == QLatin1Char('[') && (state == Code || state == SingleQuoted || state == DoubleQuoted)) {
            const QRegularExpressionMatch match = referencePattern().match(script, i, QRegularExpression::NormalMatch,
                                                                           QRegularExpression::AnchoredMatchOption);
            if (match.hasMatch()) {
                const QString reference = match.captured(0);
                const QString value = valueOf(reference.mid(1, reference.size() - 2));
                // In code the value becomes a literal of its own. Inside quotes only its
                // characters are escaped: with Price "12" and Name "O'Neil", "x = [Price] +
                // '[Name]'" becomes "x = (12) + 'O\'Neil'".
                result += state == Code ? scriptLiteral(value) : escapeForScriptString(value);
                i = match.capturedEnd(0);
                continue;
            }
        }
        result += c;
        ++i;
        // The state changes after the character is copied, so the quote or comment opener belongs
        // to the text before the change.
        switch (state) {
        case Code:
            if (c == QLatin1Char('\'')) {
                state = SingleQuoted;
            } else if (c == QLatin1Char('"')) {
                state = DoubleQuoted;
            } else if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
                state = LineComment;
            } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
                result += next;
                ++i;
                state = BlockComment;
            }
            break;
        case SingleQuoted:
        case DoubleQuoted:
            // The escaped character is copied without being looked at, so "\'" does not end a
            // single-quoted string.
            if (c == QLatin1Char('\\') && i < n) {
                result += next;
                ++i;
            } else if (c == QLatin1Char(state == SingleQuoted ? '\'' : '"')) {
                state = Code;
            }
            break;
        case LineComment:
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
                state = Code;
            }
            break;
        case BlockComment:
            if (c == QLatin1Char('*') && next == QLatin1Char('/')) {
                result += next;
                ++i;
                state = Code;
            }
            break;
        }
    }
    return result;
}

QStringList findReferences(const QString& text)
{
    QStringList references;
    QRegularExpressionMatchIterator it = referencePattern().globalMatch(text);
    while (it.hasNext()) {
        // The whole match is kept, brackets included, in text order; a reference used twice
        // appears twice.
        references.append(it.next().captured(0));
    }
    return references;
}

QString formatNumber(const QString& value, const QString& format)
{
    // The format is "N", a pattern, and then one decimal digit; anything that does not start with
    // "N" or is shorter than two characters leaves the value unchanged.
    if (format.size() < 2 || format.at(0) != QLatin1Char('N')) {
        return value;
    }
    double number = 0;
    if (!readNumber(value, &number) || !qIsFinite(number)) {
        return value;
    }
    const QChar last = format.at(format.size() - 1);
    // Only an ASCII digit sets the number of decimals. The pattern always drops the last
    // character, so "N#,###.##" yields "#,###.#", which matches no pattern and leaves the value
    // unchanged.
    const int decimals = last.isDigit() && last.unicode() < 128 ? last.unicode() - '0' : 0;
    const QString pattern = format.mid(1, format.size() - 2);
    const QString fixed = QString::number(number, 'f', decimals);
    const QChar noBreakSpace(0x00a0);
    if (pattern == QLatin1String("# ###.##")) {
        return groupDigits(fixed, noBreakSpace, QLatin1Char('.'));
    }
    // With the format "N#,###.##2" and the value "1234.5", the fixed form is "1234.50" and the
    // result is "1,234.50".
    if (pattern == QLatin1String("#,###.##")) {
        return groupDigits(fixed, QLatin1Char(','), QLatin1Char('.'));
    }
    if (pattern == QLatin1String("# ###,##")) {
        return groupDigits(fixed, noBreakSpace, QLatin1Char(','));
    }
    if (pattern == QLatin1String("#.###,##")) {
        return groupDigits(fixed, QLatin1Char('.'), QLatin1Char(','));
    }
    // A pattern that is not one of the four known ones returns the value as it came in, unrounded.
    return value;
}

} // namespace RepExpression
