#include "RegionCodes.h"

#include "AccountRequest.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>

QString defaultRegionFilePath()
{
    return QStringLiteral("./regioncode.txt");
}

QStringList readRegionLines(const QString& path)
{
    QStringList lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

QString regionCodeOfLine(const QString& line)
{
    const int plus = line.indexOf(QLatin1Char('+'));
    return (plus < 0 ? line : line.mid(plus + 1)).trimmed();
}

void fillRegionCombo(QComboBox* combo, const QString& path)
{
    const QStringList lines = readRegionLines(path);
    for (const QString& line : lines) {
        qCDebug(lcAccount) << "region" << line;
        combo->addItem(QCoreApplication::translate("String", line.toUtf8().constData()), line);
    }
}

QString currentRegionCode(const QComboBox* combo)
{
    if (combo->currentIndex() < 0)
        return QString();
    return regionCodeOfLine(combo->currentData().toString());
}
