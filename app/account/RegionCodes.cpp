/*
 * Reads the region list and fills a combo box with it. Each raw line is kept as item data, and
 * currentRegionCode later takes the code from the part after its first plus sign.
 */
#include "RegionCodes.h"

#include "AccountRequest.h"
#include "FolderFile.h"

#include <QComboBox>
#include <QCoreApplication>

QString defaultRegionFilePath()
{
    return QStringLiteral("./regioncode.txt");
}

QStringList readRegionLines(const QString& path)
{
    QStringList lines;
    QByteArray bytes;
    if (readFolderFile(path, MaxRegionFileBytes, &bytes) != FolderFileRead::Ok)
        return lines;
    // Splitting on line feeds alone leaves the carriage return of CRLF lines at each line's end;
    // trimmed() then removes it along with the blanks.
    const QList<QByteArray> read = bytes.split('\n');
    for (const QByteArray& bytesOfLine : read) {
        const QString line = QString::fromUtf8(bytesOfLine).trimmed();
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

QString regionCodeOfLine(const QString& line)
{
    const int plus = line.indexOf(QLatin1Char('+'));
    // "Region +86" gives "86". "a+1+2" gives "1+2", since only the first plus sign splits the
    // line.
    return (plus < 0 ? line : line.mid(plus + 1)).trimmed();
}

void fillRegionCombo(QComboBox* combo, const QString& path)
{
    const QStringList lines = readRegionLines(path);
    for (const QString& line : lines) {
        qCDebug(lcAccount) << "region" << line;
        // The raw UTF-8 line is the source text for the lookup; a line with no translation shows
        // as itself.
        combo->addItem(QCoreApplication::translate("String", line.toUtf8().constData()), line);
    }
}

QString currentRegionCode(const QComboBox* combo)
{
    if (combo->currentIndex() < 0)
        return QString();
    return regionCodeOfLine(combo->currentData().toString());
}
