#pragma once

// How the look-up lists are ordered and refilled and how results reach a table: the shared steps of the
// look-up pages and the customer form.

#include <QCollator>
#include <QString>
#include <QStringList>

class QComboBox;
class QSqlDatabase;
class QSqlError;
class QSqlQuery;
class QTableWidget;
class QWidget;

// Whether the installed translation is Chinese: it renders "lang" (context "QObject") as "cn", in any case.
bool isChineseUi();

// The shown name of a stored area value: its translation in the context "QObject", or the value itself.
QString areaDisplayName(const QString& area);

// Orders distinct texts in place. Not Chinese: by UTF-16 code units. Chinese: by the collation of the Chinese
// language, or with `byPinyinInitials` by the pinyin initials of each text under the default locale's
// collation. Texts the collation finds equal keep the order of their code units, so a list is the same on every
// run.
void sortLookupValues(QStringList& values, bool byPinyinInitials);

// Compares the pinyin-initials keys of two texts with the collator it holds.
class LessByPinyin
{
public:
    explicit LessByPinyin(const QCollator& collator);
    bool operator()(const QString& a, const QString& b) const;

private:
    QCollator m_collator;
};

// Refills a cascade list. Two or more values: filled with signals blocked, nothing chosen (with `clearText` the
// edit text emptied too), so no handler runs and the lists below keep what they show. None or one: cleared and
// filled with signals live, so a list that had a choice reports the empty text and a single value chooses
// itself, and the handlers below run for it.
void fillLookupCombo(QComboBox* combo, const QStringList& values, bool clearText);

// Empties the table, runs the prepared and bound statement and adds one row per result in the statement's
// order; the columns are fitted to their contents when a row came. A statement that fails, also after some rows,
// leaves the table empty and its error in `query`.
void showLookupResults(QTableWidget* table, QSqlQuery& query);

// Tells the user, in an information box over the window of `where`, that the vehicle database `db` is damaged:
// once for the connection's life, and only when `error` is valid (a look-up could not read all of its rows).
void reportVehicleDatabaseDamage(QWidget* where, const QSqlDatabase& db, const QSqlError& error);

// Shows sensor-number suggestions in the editable number list without running any handler: the list holds the
// values with nothing chosen, its drop-down is open (also when empty) and the field shows what was typed.
void showNumberSuggestions(QComboBox* combo, const QStringList& values, const QString& typed);
