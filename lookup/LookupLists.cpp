/*
 * Shared helpers of the look-up pages: telling the language from the installed translation,
 * ordering list values, refilling cascade combos and copying a query's rows into a table. They
 * also give a damage notice once per connection. The only state they keep is that notice's mark, a
 * property on the connection's driver object.
 */
#include "LookupLists.h"

#include "MessageBoxes.h"
#include "PinyinInitials.h"
#include "VehicleDatabase.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>
#include <QVariant>

#include <algorithm>
#include <iterator>

namespace {

// The result columns, left to right.
const char* const resultColumns[] = {"Platform", "Model",        "Year",       "Frequency",
                                     "Type",     "Manufacturer", "PartNumber", "PrintingNumber"};

// Marks a connection whose damage the user has been told of.
const char* const damageSaidProperty = "corvaneDamageSaid";

// The areas that the translation files name (stored values are looked up by their text).
[[maybe_unused]] const char* const areaNames[] = {
    QT_TRANSLATE_NOOP("QObject", "中国"), QT_TRANSLATE_NOOP("QObject", "美国"),
    QT_TRANSLATE_NOOP("QObject", "欧洲"), QT_TRANSLATE_NOOP("QObject", "日本"),
    QT_TRANSLATE_NOOP("QObject", "韩国"), QT_TRANSLATE_NOOP("QObject", "澳大利亚"),
};

} // namespace

bool isChineseUi()
{
    // With no translation installed, "lang" comes back unchanged, so the UI counts as not Chinese.
    return QCoreApplication::translate("QObject", "lang").compare(QLatin1String("cn"), Qt::CaseInsensitive) == 0;
}

QString areaDisplayName(const QString& area)
{
    // An area with no translation comes back as its own text.
    return QCoreApplication::translate("QObject", area.toUtf8().constData());
}

LessByPinyin::LessByPinyin(const QCollator& collator)
    : m_collator(collator)
{}

bool LessByPinyin::operator()(const QString& a, const QString& b) const
{
    const int order = m_collator.compare(pinyinSortKey(a), pinyinSortKey(b));
    // A tie on the pinyin key falls back to the code-unit order of the original texts, keeping the
    // order strict for std::sort.
    return order < 0 || (order == 0 && a < b);
}

void sortLookupValues(QStringList& values, bool byPinyinInitials)
{
    if (!isChineseUi()) {
        std::sort(values.begin(), values.end());
        return;
    }
    if (byPinyinInitials) {
        // A default-constructed QCollator uses the default locale.
        std::sort(values.begin(), values.end(), LessByPinyin(QCollator()));
        return;
    }
    const QCollator collator{QLocale(QLocale::Chinese, QLocale::AnyCountry)};
    std::sort(values.begin(), values.end(), [&collator](const QString& a, const QString& b) {
        const int order = collator.compare(a, b);
        return order < 0 || (order == 0 && a < b);
    });
}

void fillLookupCombo(QComboBox* combo, const QStringList& values, bool clearText)
{
    if (values.size() > 1) {
        // blockSignals returns the earlier state, which is restored afterwards so that an outer
        // block stays in force.
        const bool wasBlocked = combo->blockSignals(true);
        combo->clear();
        combo->addItems(values);
        // Set after filling, because adding items to an empty combo makes the first one current.
        combo->setCurrentIndex(-1);
        if (clearText)
            combo->setCurrentText(QString());
        combo->blockSignals(wasBlocked);
        return;
    }
    combo->clear();
    combo->addItems(values);
}

void showLookupResults(QTableWidget* table, QSqlQuery& query)
{
    table->setRowCount(0);
    // Rows are cleared before exec, so a statement that fails leaves the table empty.
    if (!query.exec())
        return;
    const QSqlRecord record = query.record();
    // Each column's index is looked up once per run, not once per row.
    int columns[std::size(resultColumns)];
    for (std::size_t i = 0; i < std::size(resultColumns); ++i)
        columns[i] = record.indexOf(QLatin1String(resultColumns[i]));
    while (query.next()) {
        const int row = table->rowCount();
        table->insertRow(row);
        for (std::size_t i = 0; i < std::size(resultColumns); ++i) {
            const QString text = columns[i] < 0 ? QString() : query.value(columns[i]).toString();
            table->setItem(row, int(i), new QTableWidgetItem(text));
        }
    }
    // next() returns false both at the end and on an error, so the error is checked here; rows
    // already added are then removed.
    if (query.lastError().isValid())
        table->setRowCount(0);
    if (table->rowCount() > 0)
        table->resizeColumnsToContents();
}

void reportVehicleDatabaseDamage(QWidget* where, const QSqlDatabase& db, const QSqlError& error)
{
    QSqlDriver* driver = db.driver();
    // No error, no driver, or a notice already given on this connection: nothing is shown.
    if (!error.isValid() || !driver || driver->property(damageSaidProperty).toBool())
        return;
    // Marked before the box is shown, so the mark holds even while the box is open.
    driver->setProperty(damageSaidProperty, true);
    showInfoBox(where ? where->window() : nullptr, QCoreApplication::translate("MainWindow", "提示"),
                vehicleDatabaseDamageText(db.databaseName()));
}

void showNumberSuggestions(QComboBox* combo, const QStringList& values, const QString& typed)
{
    const bool wasBlocked = combo->blockSignals(true);
    combo->clear();
    combo->addItems(values);
    combo->setCurrentIndex(-1);
    combo->showPopup();
    // Set last, because clear and setCurrentIndex(-1) empty the field.
    combo->setEditText(typed);
    combo->blockSignals(wasBlocked);
}
