/*
 * Checks a shown and laid-out window for text that does not fit: each widget kind is measured with
 * its own font and style, and the width its text wants is compared with the room the widget,
 * clipped by its parents, leaves on screen. Every public function returns tab-separated lines of
 * language, window name, widget name, text and detail, and an empty list when nothing is wrong.
 * Hidden widgets are skipped, and visibleRegion is used for the room, so the window has to be
 * shown first. Some checks change a widget for the measure (button text and icon, combo entries
 * and popup, line edit text) and put it back afterwards.
 */
#include "WidgetFit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>

#include <optional>

namespace {

// A widget without an object name is named by its class and its nearest named ancestor, for
// example "QLabel in groupBox", or "?" when no ancestor has a name.
QString nameOf(const QWidget* widget)
{
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    const QWidget* parent = widget->parentWidget();
    while (parent && parent->objectName().isEmpty())
        parent = parent->parentWidget();
    return QStringLiteral("%1 in %2")
        .arg(QString::fromLatin1(widget->metaObject()->className()),
             parent ? parent->objectName() : QStringLiteral("?"));
}

// Newlines become a literal backslash-n, so every problem stays a single tab-separated line.
QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

// Rich text, or automatic text that looks rich, is rendered through a QTextDocument and its plain
// text measured, so tags add no width.
QString plainTextOf(const QLabel* label)
{
    const QString text = label->text();
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }
    return text;
}

// The text's width in the widget's font, mnemonics taken out, the widest line counted.
int textWidth(const QWidget* widget, const QString& text)
{
    return widget->fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

// The part of the widget its parents leave on screen.
QRect shownRect(const QWidget* widget)
{
    return widget->rect().intersected(widget->visibleRegion().boundingRect());
}

// An empty label or one showing a pixmap always fits; detail is only written on failure.
bool labelFits(const QLabel* label, QString* detail)
{
    if (label->text().isEmpty() || (label->pixmap(Qt::ReturnByValue).width() > 0))
        return true;
    if (label->wordWrap()) {
        // A wrapped label needs the height its lines take at its width.
        const int wanted = label->heightForWidth(label->width());
        // The room is the height left on screen, so a label clipped by its parent fails even when
        // its own box is tall enough.
        const int room = shownRect(label).height();
        if (wanted <= room)
            return true;
        *detail = QStringLiteral("wrapped at %1 px needs %2 px high, has %3").arg(label->width()).arg(wanted).arg(room);
        return false;
    }
    // The label's own box, less its margin and what its parents clip away.
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin).intersected(shownRect(label));
    // For example, a 120 px text in a 100 px label without a frame and with margin 2 has 96 px of
    // room and gives "needs 120 px, has 96".
    const int wanted = textWidth(label, plainTextOf(label));
    if (wanted <= room.width())
        return true;
    *detail = QStringLiteral("needs %1 px, has %2").arg(wanted).arg(room.width());
    return false;
}

// How far the push button's text and icon, as the button draws them, stay from its left and right edges: the
// columns in which the button differs from itself drawn without them. Nothing where they show nowhere.
std::optional<std::pair<int, int>> drawnMargins(QPushButton* button)
{
    // Both grabs are converted to ARGB32 so they can be compared pixel by pixel as QRgb.
    const QImage drawn = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QString text = button->text();
    const QIcon icon = button->icon();
    button->setText(QString());
    button->setIcon(QIcon());
    const QImage bare = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // Text and icon are put back right after the bare grab, so the button ends as it began.
    button->setText(text);
    button->setIcon(icon);
    // Grabs of different sizes cannot be compared column by column.
    if (drawn.size() != bare.size())
        return std::nullopt;
    // first starts past the right edge and last before the left, so any differing pixel narrows
    // them; last still below zero means the two images are identical.
    int first = drawn.width();
    int last = -1;
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* shown = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        const auto* blank = reinterpret_cast<const QRgb*>(bare.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
            if (shown[x] != blank[x]) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
        }
    }
    if (last < 0)
        return std::nullopt;
    // In the button's own pixels, where the screen has more pixels to the point.
    const qreal ratio = drawn.devicePixelRatio();
    // For example, a 200 px wide grab at ratio 2 that differs in columns 40 to 159 gives (20, 20).
    return std::pair{int(first / ratio), int((drawn.width() - 1 - last) / ratio)};
}

// A button without text always fits; detail is only written on failure.
bool buttonFits(QAbstractButton* button, int padding, QString* detail)
{
    if (button->text().isEmpty())
        return true;
    if (qobject_cast<QToolButton*>(button)) {
        // A tool button's hint is its text (and icon) with the style's margins.
        if (button->sizeHint().width() <= button->width())
            return true;
        *detail = QStringLiteral("hint %1 px, has %2").arg(button->sizeHint().width()).arg(button->width());
        return false;
    }
    // The text with mnemonics taken out, plus the icon's width and a 4 px gap when there is an
    // icon.
    const int wanted =
        textWidth(button, button->text()) + (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    // Check boxes and radio buttons use their own contents area, which leaves out the indicator.
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(button))
        element = QStyle::SE_RadioButtonContents;
    int room = button->style()->subElementRect(element, &option, button).width();
    if (element == QStyle::SE_PushButtonContents)
        room -= 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button) / 2;
    if (wanted > room) {
        *detail = QStringLiteral("needs %1 px, has %2").arg(wanted).arg(room);
        return false;
    }
    auto* push = qobject_cast<QPushButton*>(button);
    // The pixel check runs only for push buttons and only with a positive padding.
    if (!push || padding <= 0)
        return true;
    // Measured on the drawn button: a glyph may reach past the advance its font gives it.
    const auto margins = drawnMargins(push);
    // A button whose drawn margins cannot be measured passes.
    if (!margins || (margins->first >= padding && margins->second >= padding))
        return true;
    *detail = QStringLiteral("drawn %1 px from the left edge and %2 px from the right, %3 px wide")
                  .arg(margins->first)
                  .arg(margins->second)
                  .arg(push->width());
    return false;
}

// The style's view of a closed combo box with the entry at `index` chosen.
QStyleOptionComboBox comboOption(const QComboBox* combo, int index)
{
    // Built for any index; for index -1 itemText and itemIcon give nothing, and checkCombo then
    // puts in the typed text.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = combo->itemText(index);
    option.currentIcon = combo->itemIcon(index);
    option.iconSize = combo->iconSize();
    return option;
}

// The width the entry's text takes in the box, with its icon.
int comboEntryWidth(const QComboBox* combo, const QStyleOptionComboBox& option)
{
    return combo->fontMetrics().horizontalAdvance(option.currentText) +
           (option.currentIcon.isNull() ? 0 : option.iconSize.width() + 4);
}

// The width a closed combo box leaves the entry's text and icon: the style's edit field, or the text area of an
// editable box's line edit.
int closedComboRoom(const QComboBox* combo, const QStyleOptionComboBox& option)
{
    if (const QLineEdit* edit = combo->lineEdit()) {
        // A line edit keeps 2 px on either side of its text, inside its text margins.
        const QMargins margins = edit->textMargins();
        return edit->contentsRect().intersected(shownRect(edit)).width() - margins.left() - margins.right() - 4;
    }
    // Without a line edit, the style's edit field, clipped to what is on screen.
    return combo->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
        .intersected(shownRect(combo))
        .width();
}

// The line a line edit paints its text in: its contents box with the style's frame taken off, less its text margins
// and the 2 px it keeps on either side, as far as its parents leave it on screen.
int lineEditRoom(const QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    // The sunken and read-only states are given so the style sees the line edit's state when it
    // places its contents.
    option.state |= QStyle::State_Sunken;
    if (edit->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    const QMargins margins = edit->textMargins();
    return edit->style()
               ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
               .intersected(shownRect(edit))
               .width() -
           margins.left() - margins.right() - 4;
}

// The width a line edit needs to show its text without scrolling: the text and a pixel for the cursor.
int lineEditTextWidth(const QLineEdit* edit)
{
    return qRound(QFontMetricsF(edit->font()).horizontalAdvance(edit->text())) + 1;
}

// Every entry in the open list, which is opened for the measure and closed again. An open list shows an entry whole
// when it is as wide as a closed box that fits the entry: the measure by which Qt widens a list where the style lets
// it. The list lies between the screen's left and right edges.
void checkList(QComboBox* combo, QStringList* problems, const QString& prefix)
{
    // An empty box is not opened at all.
    if (combo->count() == 0)
        return;
    combo->showPopup();
    // Lets the popup take its geometry before it is measured.
    QCoreApplication::processEvents();
    // The popup's window is the room every entry has.
    const QWidget* list = combo->view()->window();
    const int room = list->width();
    for (int i = 0; i < combo->count(); ++i) {
        const QStyleOptionComboBox option = comboOption(combo, i);
        // The entry's width passed through the style's size for a closed combo box, which adds its
        // frame and arrow.
        const int wanted =
            combo->style()
                ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(comboEntryWidth(combo, option), 0), combo)
                .width();
        if (wanted > room)
            *problems << prefix + nameOf(combo) + QStringLiteral(" list, entry %1\t").arg(i) +
                             oneLine(option.currentText) +
                             QStringLiteral("\tneeds %1 px, has %2").arg(wanted).arg(room);
    }
    const QRect screen = list->screen()->availableGeometry();
    // The popup has to stay within the screen's available area on both sides.
    if (list->geometry().left() < screen.left() || list->geometry().right() > screen.right())
        *problems << prefix + nameOf(combo) +
                         QStringLiteral(" list\t\tat x %1, %2 px wide, past the screen's edge")
                             .arg(list->x())
                             .arg(list->width());
    combo->hidePopup();
}

// Every entry in the closed box, as if chosen (an editable box's typed text too), and the open list as checkList
// checks it.
void checkCombo(QComboBox* combo, QStringList* problems, const QString& prefix)
{
    const auto report = [&](const QString& where, const QString& text, int wanted, int room) {
        *problems << prefix + nameOf(combo) + where + QLatin1Char('\t') + oneLine(text) +
                         QStringLiteral("\tneeds %1 px, has %2").arg(wanted).arg(room);
    };
    // Every entry's index, plus -1 when an editable box holds typed text that matches no entry.
    QList<int> shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << i;
    if (combo->isEditable() && combo->findText(combo->currentText()) < 0)
        shown << -1;
    for (int i : qAsConst(shown)) {
        QStyleOptionComboBox option = comboOption(combo, i);
        // The -1 slot is measured with the typed text.
        if (i < 0)
            option.currentText = combo->currentText();
        const int wanted = comboEntryWidth(combo, option);
        const int room = closedComboRoom(combo, option);
        if (wanted > room)
            report(i < 0 ? QStringLiteral(" closed, typed text") : QStringLiteral(" closed, entry %1").arg(i),
                   option.currentText, wanted, room);
    }
    checkList(combo, problems, prefix);
}

// Skips a missing or hidden header, one without a model, and each section that is hidden, has no
// width or has no text.
void checkHeader(const QHeaderView* header, const QString& where, QStringList* problems, const QString& prefix)
{
    if (!header || header->isHidden())
        return;
    const QAbstractItemModel* model = header->model();
    if (!model)
        return;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int logical = 0; logical < header->count(); ++logical) {
        if (header->isSectionHidden(logical) || header->sectionSize(logical) == 0)
            continue;
        const QString text = model->headerData(logical, header->orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        const QFontMetrics metrics(header->font());
        // Flags 0 measure the text as written, an ampersand counted as a character, with the
        // header margin on both sides.
        const int wanted = metrics.size(0, text).width() + 2 * margin;
        // A horizontal section's room is its own size; a vertical header's labels all share the
        // header's width.
        const int room = header->orientation() == Qt::Horizontal ? header->sectionSize(logical) : header->width();
        if (wanted > room)
            *problems << QStringLiteral("%1%2 header %3\t%4\tneeds %5 px, has %6")
                             .arg(prefix, where)
                             .arg(logical)
                             .arg(oneLine(text))
                             .arg(wanted)
                             .arg(room);
    }
}

// What a cell shows, in pixels: its widget's hint, or its item's text and icon, each with the style's margins on
// both sides.
int cellWidth(const QTableWidget* table, int row, int column)
{
    // A cell widget's size hint wins over the item; a cell with neither counts 0.
    if (const QWidget* cell = table->cellWidget(row, column))
        return cell->sizeHint().width();
    const QTableWidgetItem* item = table->item(row, column);
    if (!item)
        return 0;
    // The focus-frame margin plus one pixel, on both sides: a margin of 2 adds 6 px to the text
    // and again to an icon.
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    int width = item->text().isEmpty() ? 0 : QFontMetrics(item->font()).horizontalAdvance(item->text()) + margins;
    if (!item->icon().isNull())
        width += item->icon().actualSize(table->iconSize()).width() + margins;
    return width;
}

} // namespace

namespace WidgetFit {

// The window and all its descendants; each widget is matched against label, button, tab bar,
// header and combo box in that order, and only the first match is checked.
QStringList unfitTexts(QWidget* window, const QString& language, const QString& windowName, int buttonPadding)
{
    QStringList problems;
    const QString prefix = language + QLatin1Char('\t') + windowName + QLatin1Char('\t');
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : qAsConst(widgets)) {
        if (!widget->isVisible() || widget->width() <= 0)
            continue;
        QString detail;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (!labelFits(label, &detail))
                problems << prefix + nameOf(label) + QLatin1Char('\t') + oneLine(label->text()) + QLatin1Char('\t') +
                                detail;
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (!buttonFits(button, buttonPadding, &detail))
                problems << prefix + nameOf(button) + QLatin1Char('\t') + oneLine(button->text()) + QLatin1Char('\t') +
                                detail;
        } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
            // Each tab's text width plus the style's tab spacing, compared with the rectangle the
            // bar gives that tab.
            const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
            for (int i = 0; i < bar->count(); ++i) {
                const int wanted = textWidth(bar, bar->tabText(i)) + space;
                if (wanted > bar->tabRect(i).width())
                    problems << prefix + nameOf(bar) + QStringLiteral(" tab %1\t").arg(i) + oneLine(bar->tabText(i)) +
                                    QStringLiteral("\tneeds %1 px, has %2").arg(wanted).arg(bar->tabRect(i).width());
            }
        } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            // The header is named after its parent view when it has one.
            const QWidget* view = header->parentWidget();
            checkHeader(header, view ? nameOf(view) : nameOf(header), &problems, prefix);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            checkCombo(combo, &problems, prefix);
        }
    }
    return problems;
}

// Only push buttons that belong to this window itself, not to windows opened from it; buttonFits
// checks the text fit as well as the padding.
QStringList unpaddedButtons(QWidget* window, const QString& language, const QString& windowName, int padding)
{
    QStringList problems;
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        QString detail;
        if (button->isVisible() && button->window() == window && !buttonFits(button, padding, &detail))
            problems << language + QLatin1Char('\t') + windowName + QLatin1Char('\t') + nameOf(button) +
                            QLatin1Char('\t') + oneLine(button->text()) + QLatin1Char('\t') + detail;
    }
    return problems;
}

QStringList outsideParents(QWidget* window, const QString& language, const QString& windowName,
                           const QStringList& mayScroll, const QStringList& mayElide)
{
    QStringList problems;
    const QString prefix = language + QLatin1Char('\t') + windowName + QLatin1Char('\t');
    const auto size = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // Windows are skipped, as their geometry is not within their parent.
        if (!widget->isVisible() || widget->isWindow())
            continue;
        const QWidget* parent = widget->parentWidget();
        const auto* area = parent ? qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
        // Children of a scroll area's viewport are left out, since they may reach past it and be
        // scrolled to.
        if (parent && !(area && area->viewport() == parent) && !parent->rect().contains(widget->geometry()))
            problems << prefix + nameOf(widget) +
                            QStringLiteral("\t\tat %1, outside %2 (%3x%4)")
                                .arg(size(widget->geometry()), nameOf(parent))
                                .arg(parent->width())
                                .arg(parent->height());
        if (auto* scrolled = qobject_cast<QAbstractScrollArea*>(widget)) {
            // A horizontal scroll bar is allowed only for widgets named in mayScroll.
            if (scrolled->horizontalScrollBar()->isVisible() && !mayScroll.contains(scrolled->objectName()))
                problems << prefix + nameOf(scrolled) + QStringLiteral("\t\tshows a horizontal scroll bar");
        }
        auto* table = qobject_cast<QTableWidget*>(widget);
        if (!table || table->horizontalHeader()->isHidden())
            continue;
        const QHeaderView* header = table->horizontalHeader();
        // The sum of all sections against the width the view shows.
        if (header->length() > table->viewport()->width() && !mayScroll.contains(table->objectName()))
            problems << prefix + nameOf(table) +
                            QStringLiteral("\t\tcolumns take %1 px, the view shows %2")
                                .arg(header->length())
                                .arg(table->viewport()->width());
        for (int column = 0; column < table->columnCount(); ++column) {
            // mayElide entries name a column as the table's object name, "column" and its number,
            // for example "tblItems column 2".
            if (header->isSectionHidden(column) ||
                mayElide.contains(QStringLiteral("%1 column %2").arg(table->objectName()).arg(column)))
                continue;
            int wanted = 0;
            for (int row = 0; row < table->rowCount(); ++row)
                wanted = qMax(wanted, cellWidth(table, row, column));
            // The grid line takes a pixel of the column.
            if (wanted > 0 && table->showGrid())
                ++wanted;
            // The widest cell of the column, with the grid line, must fit the column's width.
            if (wanted > table->columnWidth(column))
                problems << prefix + nameOf(table) +
                                QStringLiteral(" column %1\t\tcontents need %2 px, has %3")
                                    .arg(column)
                                    .arg(wanted)
                                    .arg(table->columnWidth(column));
        }
    }
    return problems;
}

// Compares the visible, non-window direct children of each visible widget pairwise, reporting each
// overlapping pair once: two 50x20 siblings at x 0 and x 40 on the same row overlap by 10x20.
QStringList overlappingSiblings(QWidget* window, const QString& language, const QString& windowName)
{
    QStringList problems;
    const QString prefix = language + QLatin1Char('\t') + windowName + QLatin1Char('\t');
    QList<QWidget*> parents = window->findChildren<QWidget*>();
    parents.prepend(window);
    for (const QWidget* parent : qAsConst(parents)) {
        if (!parent->isVisible())
            continue;
        QList<const QWidget*> shown;
        for (const QObject* child : parent->children()) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            if (widget && widget->isVisible() && !widget->isWindow())
                shown << widget;
        }
        for (int i = 0; i < shown.size(); ++i) {
            for (int j = i + 1; j < shown.size(); ++j) {
                const QRect common = shown[i]->geometry().intersected(shown[j]->geometry());
                if (!common.isEmpty())
                    problems << prefix + nameOf(shown[i]) +
                                    QStringLiteral("\t\toverlaps %1 by %2x%3")
                                        .arg(nameOf(shown[j]))
                                        .arg(common.width())
                                        .arg(common.height());
            }
        }
    }
    return problems;
}

// Checks only the open list, as checkList does.
QStringList unfitList(QComboBox* combo, const QString& language, const QString& windowName)
{
    QStringList problems;
    checkList(combo, &problems, language + QLatin1Char('\t') + windowName + QLatin1Char('\t'));
    return problems;
}

// Each given entry is added, chosen, measured in the closed box and removed again; signals are
// blocked so the program does not react to the changes.
QStringList unfitEntries(QComboBox* combo, const QStringList& entries, const QString& language,
                         const QString& windowName)
{
    QStringList problems;
    const QString prefix = language + QLatin1Char('\t') + windowName + QLatin1Char('\t');
    const QSignalBlocker blocker(combo);
    const int index = combo->currentIndex();
    const QString text = combo->currentText();
    for (const QString& entry : entries) {
        combo->addItem(entry);
        // The added entry is always the last one.
        const int given = combo->count() - 1;
        combo->setCurrentIndex(given);
        const QStyleOptionComboBox option = comboOption(combo, given);
        const int wanted = comboEntryWidth(combo, option);
        const int room = closedComboRoom(combo, option);
        if (wanted > room)
            problems << prefix + nameOf(combo) + QStringLiteral(" closed, given entry\t") + oneLine(entry) +
                            QStringLiteral("\tneeds %1 px, has %2").arg(wanted).arg(room);
        // The old index is chosen again before the entry is removed, so the removal does not move
        // the choice.
        combo->setCurrentIndex(index);
        combo->removeItem(given);
    }
    // Choosing entries overwrote an editable box's text, which is put back at the end.
    if (combo->isEditable())
        combo->setEditText(text);
    return problems;
}

// Measures the given text in the line edit and puts the earlier text back; signals are blocked, so
// the program sees no change.
QStringList scrolledText(QLineEdit* edit, const QString& text, const QString& language, const QString& windowName)
{
    const QSignalBlocker blocker(edit);
    const QString before = edit->text();
    edit->setText(text);
    const int wanted = lineEditTextWidth(edit);
    const int room = lineEditRoom(edit);
    edit->setText(before);
    if (wanted <= room)
        return {};
    return {language + QLatin1Char('\t') + windowName + QLatin1Char('\t') + nameOf(edit) +
            QStringLiteral(" holding\t") + oneLine(text) +
            QStringLiteral("\tneeds %1 px, has %2").arg(wanted).arg(room)};
}

// Lists every text a person can see in the window, one line each, keyed by the widget's path; the
// lines are sorted, so their order does not depend on the order findChildren returns.
QStringList allTexts(QWidget* window)
{
    QStringList lines;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : qAsConst(widgets)) {
        QString path;
        // The path is built from the widget up to the window, each step "/name#index", index being
        // the widget's position among its parent's children and 0 where there is no parent; an
        // unnamed widget leaves the name empty.
        for (const QWidget* w = widget; w && w != window->parentWidget(); w = w->parentWidget()) {
            const QWidget* parent = w->parentWidget();
            const int index = parent ? parent->children().indexOf(const_cast<QWidget*>(w)) : 0;
            path.prepend(QStringLiteral("/%1#%2").arg(w->objectName()).arg(index));
        }
        const auto add = [&](const QString& what, const QString& text) {
            // Empty texts are left out.
            if (!text.isEmpty())
                lines << path + QLatin1Char(' ') + what + QLatin1Char('\t') + oneLine(text);
        };
        add(QStringLiteral("title"), widget->windowTitle());
        add(QStringLiteral("tip"), widget->toolTip());
        // The first matching class decides which text is listed; for a line edit that is only its
        // placeholder, not its content.
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(QStringLiteral("text"), label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(QStringLiteral("text"), button->text());
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
            add(QStringLiteral("shown"), spin->text());
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            add(QStringLiteral("placeholder"), edit->placeholderText());
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            add(QStringLiteral("title"), group->title());
        else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                add(QStringLiteral("item %1").arg(i), combo->itemText(i));
        } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(QStringLiteral("tab %1").arg(i), tabs->tabText(i));
        } else if (auto* table = qobject_cast<QTableWidget*>(widget)) {
            for (int c = 0; c < table->columnCount(); ++c) {
                if (const QTableWidgetItem* item = table->horizontalHeaderItem(c))
                    add(QStringLiteral("header %1").arg(c), item->text());
            }
            for (int r = 0; r < table->rowCount(); ++r) {
                for (int c = 0; c < table->columnCount(); ++c) {
                    if (const QTableWidgetItem* item = table->item(r, c))
                        add(QStringLiteral("cell %1,%2").arg(r).arg(c), item->text());
                }
            }
        } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
            // For a tree only the header texts are listed, not its items.
            for (int c = 0; c < tree->columnCount(); ++c)
                add(QStringLiteral("header %1").arg(c), tree->headerItem()->text(c));
        }
    }
    lines.sort();
    return lines;
}

} // namespace WidgetFit
