#pragma once

#include <QList>
#include <QString>
#include <functional>

// The text side of field expressions: how a field's value text is cut into parts, how aggregate names and the
// comparison escapes of "if" conditions are rewritten, and how a value enters a script. A value a host or data
// source answers is data: it reaches printed text exactly as it stands and a script only as an escaped literal,
// so no answer is ever read as a reference, a mark or a formula.
namespace RepExpression {

// One part of a field's value text.
struct Part
{
    enum Kind {
        Literal,   // text printed as written (comparison escapes still in it)
        Reference, // "[name]": replaced by the value of name
        Mark,      // one of the twelve rich-text marks
        Tag        // "<...>": a formula unless rich text is on
    };
    Kind kind = Literal;
    QString text;
};

// The field text cut into parts. A reference is "[", a character that is not a decimal digit or a bracket, then the
// text up to the next "]" with no "[" before it; it is one part whatever it holds, and its value is never cut. A "<"
// opens a tag only when the next angle bracket after it, references passed over, is ">"; the tag ends there. Any
// other "<", like every other character, is literal text, so "a < [x] <b>" has a reference and a mark.
QList<Part> splitFieldText(const QString& text);

bool isRichTextMark(const QString& part);

// In every "if (...)" condition "<" becomes "&lt-;" and ">" becomes "&gt+;", so that a comparison does not end a
// formula tag; undoComparisonEscapes turns them back.
QString escapeIfConditions(QString text);
QString undoComparisonEscapes(QString text);

// Aggregate calls written by authors, as whole words in any letter case with one argument, become calls of the
// script function SUM: sum([price]) is SUM(0,'price'), AVG(x) is SUM(1,x); COUNT 2, MAX 3, MIN 4. A call with more
// than one argument (such as one already rewritten, SUM(0,'qty')) and a longer word (Checksum(3)) stay.
QString rewriteAggregates(const QString& text);

// A text read as a number with the C locale's syntax; false for anything else, an empty text included.
bool readNumber(const QString& text, double* value = nullptr);

// The body of a script string literal holding `value`: backslashes, both quotes, "/" and control characters
// (line breaks included) escaped, as are the two script line separators U+2028 and U+2029.
QString escapeForScriptString(const QString& value);
// A value as it enters printed text, so that it prints as it reads: a string terminator (U+009C), which the painter
// would take as the boundary between alternative texts of which it draws one, becomes the replacement character
// U+FFFD; a vertical tab, a form feed, a next line (U+0085) and the line and paragraph separators U+2028 and U+2029,
// which the painter and the HTML show as a box, as nothing or as a space, become line feeds, so that each breaks the
// line as a line feed does (and is a space where the room has one line). Every other character stays.
QString printedValue(const QString& value);

// A value as a script literal: a finite number in canonical decimal form in parentheses ("010" is (10)), anything
// else a single-quoted string.
QString scriptLiteral(const QString& value);

// The script with every field reference replaced by the answer of `valueOf` for its name (the reference without
// its brackets): as a literal where the reference stands in code, as escaped string content where it stands in a
// string literal the author quoted ('[name]'). References in comments are left as written. Each occurrence is
// asked for by itself, so two references of different letter case take their own values.
QString insertReferenceValues(const QString& script, const std::function<QString(const QString&)>& valueOf);

// Every reference of a text ("[", a character that is not a decimal digit, then the shortest run up to "]"),
// brackets included, in the order of their positions.
QStringList findReferences(const QString& text);

// A number written by the "format" attribute "N" + pattern + decimals, with the separators of the pattern's row:
// "# ###.##" (U+00A0 and "."), "#,###.##" ("," and "."), "# ###,##" (U+00A0 and ","), "#.###,##" ("." and ",").
// Any other format, and a value that is not a finite number, leave the value unchanged.
QString formatNumber(const QString& value, const QString& format);

} // namespace RepExpression
