#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

// The region list "./regioncode.txt": UTF-8, one region a line ("中国 +86"); blanks at both ends are ignored
// and empty lines skipped. Each entry shows its line translated in the context "String" and keeps the
// untranslated line as item data, so the region code never depends on the translation.

QString defaultRegionFilePath(); // "./regioncode.txt"

// The largest region file that is read; the maker's list is a few kilobytes.
constexpr qint64 MaxRegionFileBytes = 64 * 1024;

// The trimmed, non-empty lines in file order; empty when the file is missing or refused by readFolderFile (not
// a regular file, more than MaxRegionFileBytes).
QStringList readRegionLines(const QString& path = defaultRegionFilePath());

// The part after the first "+", trimmed; the whole trimmed line when it has no "+".
QString regionCodeOfLine(const QString& line);

// Fills the combo box from the file (the first entry becomes the current one).
void fillRegionCombo(QComboBox* combo, const QString& path = defaultRegionFilePath());

// The region code of the combo box's current entry; empty for an empty combo box.
QString currentRegionCode(const QComboBox* combo);
