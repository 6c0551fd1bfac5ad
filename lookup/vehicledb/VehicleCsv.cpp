/*
 * Parses vehicle CSV bytes into rows. RecordReader splits one record at a time on raw bytes,
 * unescaping quoted fields and counting lines. parseVehicleCsv maps the header's names to table
 * columns, then reorders each record's fields, turns an unquoted \N into NULL and decodes the rest
 * as UTF-8. The first fault ends the parse with the line its record starts on.
 */
#include "VehicleRows.h"

#include <QHash>
#include <QTextCodec>

// Table order; the header match lowercases these, so Frequency matches frequency or FREQUENCY.
const std::array<const char*, VehicleColumnCount> VehicleColumns = {
    "area", "platform", "model", "year", "dev", "printingnumber", "partnumber", "Frequency", "Type", "Manufacturer",
};

namespace {

struct Field
{
    QByteArray bytes;
    // Set when the field opened with a quote: it keeps a quoted \N as text and lets text after the
    // closing quote be refused.
    bool quoted = false;
};

// Splits the next record off `bytes` at `pos`; counts the lines it spans into `line`.
class RecordReader
{
public:
    explicit RecordReader(const QByteArray& bytes)
        : m_bytes(bytes)
    {
        if (m_bytes.startsWith("\xEF\xBB\xBF"))
            m_pos = 3;
    }

    bool atEnd() const { return m_pos >= m_bytes.size(); }
    int line() const { return m_line; }

    // Reads one record; returns the reason of a fault, or an empty text.
    QString read(QVector<Field>& fields)
    {
        fields.clear();
        Field field;
        bool fieldStarted = false;
        // An empty line gives one empty field, so a blank line fails the field count check.
        while (m_pos < m_bytes.size()) {
            const char c = m_bytes.at(m_pos);
            if (c == '"' && !fieldStarted) {
                const QString fault = readQuoted(field);
                if (!fault.isEmpty())
                    return fault;
                fieldStarted = true;
                continue;
            }
            if (c == ',') {
                fields.append(field);
                field = Field();
                fieldStarted = false;
                ++m_pos;
                continue;
            }
            // A lone CR is no line end and is refused below; a final line feed leaves the reader
            // at end, so no empty record follows.
            if (c == '\n' || (c == '\r' && m_pos + 1 < m_bytes.size() && m_bytes.at(m_pos + 1) == '\n')) {
                m_pos += c == '\r' ? 2 : 1;
                ++m_line;
                break;
            }
            if (field.quoted)
                return QStringLiteral("text after a closing quote");
            if (c == '"')
                return QStringLiteral("a quote inside an unquoted field");
            if (c == '\r')
                return QStringLiteral("a carriage return without a line feed");
            field.bytes.append(c);
            fieldStarted = true;
            ++m_pos;
        }
        // The last field counts even with no closing line break: a,b at end of input gives two.
        fields.append(field);
        return QString();
    }

private:
    QString readQuoted(Field& field)
    {
        const int startLine = m_line;
        field.quoted = true;
        ++m_pos;
        while (m_pos < m_bytes.size()) {
            const char c = m_bytes.at(m_pos++);
            if (c == '"') {
                // A doubled quote inside stands for one quote, so "a""b" reads as a"b.
                if (m_pos < m_bytes.size() && m_bytes.at(m_pos) == '"') {
                    field.bytes.append('"');
                    ++m_pos;
                    continue;
                }
                return QString();
            }
            // A line feed inside quotes stays in the field but is counted, so later records keep
            // the right line.
            if (c == '\n')
                ++m_line;
            field.bytes.append(c);
        }
        m_line = startLine;
        return QStringLiteral("a quoted field is not closed");
    }

    const QByteArray& m_bytes;
    int m_pos = 0;
    int m_line = 1;
};

std::optional<QString> decodeUtf8(const QByteArray& bytes)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    // remainingChars catches a multi-byte sequence cut off at the field's end; invalidChars
    // catches malformed bytes.
    if (state.invalidChars > 0 || state.remainingChars > 0)
        return std::nullopt;
    return text;
}

} // namespace

std::optional<CsvError> parseVehicleCsv(const QByteArray& bytes, QVector<VehicleRow>& rows)
{
    RecordReader reader(bytes);
    QVector<Field> fields;
    if (reader.atEnd())
        return CsvError{1, QStringLiteral("no header")};

    // Header: where each column of the table stands in the file.
    int line = reader.line();
    QString fault = reader.read(fields);
    if (!fault.isEmpty())
        return CsvError{line, fault};
    if (fields.size() != VehicleColumnCount)
        return CsvError{
            line, QStringLiteral("the header has %1 columns, expected %2").arg(fields.size()).arg(VehicleColumnCount)};
    QHash<QString, int> known;
    for (int c = 0; c < VehicleColumnCount; ++c)
        known.insert(QString::fromLatin1(VehicleColumns[c]).toLower(), c);
    std::array<int, VehicleColumnCount> order;
    order.fill(-1);
    for (int f = 0; f < fields.size(); ++f) {
        const QString name = QString::fromUtf8(fields.at(f).bytes);
        const int column = known.value(name.toLower(), -1);
        if (column < 0)
            return CsvError{line, QStringLiteral("unknown column \"%1\"").arg(name)};
        if (order[column] >= 0)
            return CsvError{line, QStringLiteral("column \"%1\" named twice").arg(name)};
        // order maps table column to file position: a header starting Type,area gives order[8]=0
        // and order[0]=1.
        order[column] = f;
    }

    while (!reader.atEnd()) {
        // Taken before read, as read advances the count past the record.
        line = reader.line();
        fault = reader.read(fields);
        if (!fault.isEmpty())
            return CsvError{line, fault};
        if (fields.size() != VehicleColumnCount)
            return CsvError{line, QStringLiteral("%1 fields, expected %2").arg(fields.size()).arg(VehicleColumnCount)};
        VehicleRow row;
        for (int c = 0; c < VehicleColumnCount; ++c) {
            const Field& field = fields.at(order[c]);
            if (!field.quoted && field.bytes == "\\N")
                continue;
            std::optional<QString> text = decodeUtf8(field.bytes);
            if (!text)
                return CsvError{line, QStringLiteral("column \"%1\" is not valid UTF-8").arg(VehicleColumns[c])};
            row[c] = *text;
        }
        rows.append(row);
    }
    return std::nullopt;
}
