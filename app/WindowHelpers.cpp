#include "WindowHelpers.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QWindow>

#include <algorithm>

bool windowExists(const QString& name)
{
    const QString windowName = name + QStringLiteral("Window");
    const QList<QWindow*> windows = QGuiApplication::allWindows();
    for (const QWindow* window : windows) {
        if (window->objectName().compare(windowName, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void widenSectionsToTexts(QHeaderView* header)
{
    if (!header)
        return;
    header->ensurePolished();
    // A stretched last section takes what the others leave; where that cannot hold its text it stops
    // stretching and gets its text's width. The form's choice is kept for the next language.
    const char* const formStretch = "formStretchLastSection";
    if (!header->property(formStretch).isValid())
        header->setProperty(formStretch, header->stretchLastSection());
    const bool stretch = header->property(formStretch).toBool();
    header->setStretchLastSection(stretch);
    int last = -1;
    for (int logical = 0; logical < header->count(); ++logical) {
        if (header->isSectionHidden(logical) || header->sectionResizeMode(logical) != QHeaderView::Interactive)
            continue;
        const int wanted = header->sectionSizeHint(logical);
        if (stretch && header->visualIndex(logical) == header->count() - 1) {
            last = logical;
            continue;
        }
        if (header->sectionSize(logical) < wanted)
            header->resizeSection(logical, wanted);
    }
    if (last >= 0 && header->sectionSizeHint(last) > header->sectionSize(last)) {
        header->setStretchLastSection(false);
        header->resizeSection(last, header->sectionSizeHint(last));
    }
}

int itemContentWidth(const QTableWidget* table, int row, int column)
{
    // As the delegate lays the item out, with the view's font and icon size; an option that names no widget leaves
    // out the style sheet's least item width, which is no content.
    QStyleOptionViewItem option;
    option.font = table->font();
    option.fontMetrics = table->fontMetrics();
    option.decorationSize = table->iconSize();
    const QModelIndex index = table->model()->index(row, column);
    return table->itemDelegate(index)->sizeHint(option, index).width();
}

void widenColumnTo(QTableWidget* table, int column, int contentWidth)
{
    // The grid line takes a pixel of the column.
    const int wanted = contentWidth + (table->showGrid() ? 1 : 0);
    if (table->columnWidth(column) < wanted)
        table->setColumnWidth(column, wanted);
}

void widenColumnsToContents(QTableWidget* table)
{
    widenSectionsToTexts(table->horizontalHeader());
    for (int column = 0; column < table->columnCount(); ++column) {
        int wanted = 0;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (const QWidget* cell = table->cellWidget(row, column))
                wanted = qMax(wanted, cell->sizeHint().width());
            if (table->item(row, column))
                wanted = qMax(wanted, itemContentWidth(table, row, column));
        }
        if (wanted > 0)
            widenColumnTo(table, column, wanted);
    }
}

namespace {

// A width the form gave the widget (`current` on the first call), kept under `property` for the later ones.
int formWidth(QWidget* widget, const char* property, int current)
{
    if (!widget->property(property).isValid())
        widget->setProperty(property, current);
    return widget->property(property).toInt();
}

int formMinimumWidth(QWidget* widget)
{
    return formWidth(widget, "formMinimumWidth", widget->minimumWidth());
}

// The button's look at rest, as its paint event hands it to the style (checked or not as asked).
QStyleOptionButton restingLook(const QPushButton* button, bool checked)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.features = QStyleOptionButton::None;
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    else
        option.state |= QStyle::State_Raised;
    if (button->menu())
        option.features |= QStyleOptionButton::HasMenu;
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (checked)
        option.state |= QStyle::State_On;
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return option;
}

// The first and last columns in which the look's text and icon show when the style draws it `width` px wide: those in
// which it differs from the same look drawn without them. first > last where they show nowhere.
std::pair<int, int> drawnColumns(const QPushButton* button, QStyleOptionButton look, int width)
{
    look.rect.setWidth(width);
    const auto draw = [button](const QStyleOptionButton& option) {
        // Opaque, as a window is, and at the button's resolution, which sizes the font in pixels as on screen.
        QImage image(option.rect.size(), QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(button->logicalDpiX() / 0.0254));
        image.setDotsPerMeterY(qRound(button->logicalDpiY() / 0.0254));
        image.fill(button->palette().color(QPalette::Window));
        QPainter painter(&image);
        painter.setFont(button->font());
        painter.setPen(button->palette().color(button->foregroundRole()));
        button->style()->drawControl(QStyle::CE_PushButton, &option, &painter, button);
        painter.end();
        return image;
    };
    const QImage drawn = draw(look);
    look.text.clear();
    look.icon = QIcon();
    const QImage bare = draw(look);
    int first = width;
    int last = -1;
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* shown = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        const auto* blank = reinterpret_cast<const QRgb*>(bare.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (shown[x] != blank[x]) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
        }
    }
    return {first, last};
}

// The least width, from `start` up, at which the look's contents are drawn whole with `padding` px clear on either
// side; `start` itself where they show nowhere. The style centres the contents, so the margins seen on a wide drawing
// tell how much narrower the button can be; the drawing at that width, which rounds the middle its own way, has the
// last word.
int leastDrawnWidth(const QPushButton* button, QStyleOptionButton look, int start, int padding)
{
    // Wide enough that neither the style's own padding nor a glyph reaching past its advance is cut.
    const QSize hint = button->sizeHint();
    look.rect = QRect(0, 0, 0, std::max({1, hint.height(), button->minimumHeight()}));
    const int wide = qMax(start, hint.width()) + 4 * padding;
    const auto [first, last] = drawnColumns(button, look, wide);
    if (first > last)
        return start;
    const int extent = last - first + 1;
    for (int width = wide - 2 * (qMin(first, wide - 1 - last) - padding) - 1; width < wide; ++width) {
        const auto [left, right] = drawnColumns(button, look, width);
        // A narrower extent is a cut one.
        if (right - left + 1 == extent && left >= padding && width - 1 - right >= padding)
            return width;
    }
    return wide;
}

} // namespace

int paddedButtonWidth(const QPushButton* button)
{
    // The font and skin the style sheets give the button.
    button->ensurePolished();
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    // The padding beside the advances the font gives the text, and beside what is drawn, which may reach past them
    // (the hook of a "J"); a checkable button either way.
    const int advance =
        button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() + icon + 2 * ButtonTextPadding;
    int wanted = advance;
    for (const bool checked : {false, true}) {
        if (checked && !button->isCheckable())
            continue;
        wanted = qMax(wanted, leastDrawnWidth(button, restingLook(button, checked), advance, ButtonTextPadding));
    }
    return wanted;
}

void padButtonText(QPushButton* button)
{
    const int leastWidth = formMinimumWidth(button);
    const int greatestWidth = formWidth(button, "formMaximumWidth", button->maximumWidth());
    if (button->text().isEmpty())
        return;
    const int wanted = qMax(leastWidth, paddedButtonWidth(button));
    button->setMaximumWidth(qMax(greatestWidth, wanted));
    button->setMinimumWidth(wanted);
}

void padButtonTexts(QWidget* window)
{
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        bool inView = false;
        for (const QWidget* parent = button->parentWidget(); parent && parent != window && !inView;
             parent = parent->parentWidget())
            inView = qobject_cast<const QAbstractItemView*>(parent) != nullptr;
        if (!inView)
            padButtonText(button);
    }
}

void growWidthToSizeHint(QWidget* widget, int leastWidth)
{
    // The hint with the style sheets that reach the widget where it stands.
    widget->ensurePolished();
    int wanted = widget->sizeHint().width();
    if (const auto* button = qobject_cast<const QPushButton*>(widget))
        wanted = qMax(wanted, paddedButtonWidth(button));
    widget->setMinimumWidth(qMax(leastWidth, wanted));
    widget->setMaximumWidth(QWIDGETSIZE_MAX);
    // Where the form fixed the width, the widget still takes no more than it needs.
    QSizePolicy policy = widget->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Fixed);
    widget->setSizePolicy(policy);
}

namespace {

// The width of the widest entry's text and icon at the box's font.
int widestEntry(const QComboBox* combo)
{
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i) {
        const int icon = combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4;
        widest = qMax(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)) + icon);
    }
    return widest;
}

} // namespace

void fitWidthToEntries(QComboBox* combo)
{
    const int leastWidth = formMinimumWidth(combo);
    combo->ensurePolished();
    const int widest = widestEntry(combo);
    // What the style keeps around the text field, measured on a box wider than any entry. The size hint Qt gives
    // a box adjusted to its contents comes from another measure, which falls a pixel or more short of the field
    // the style then paints the text in.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.rect = QRect(0, 0, widest + 1000, qMax(combo->height(), 1));
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // An editable box's line edit keeps 2 px on either side of its text.
    const int around = option.rect.width() - field.width() + (combo->isEditable() ? 4 : 0);
    combo->setMinimumWidth(qMax(leastWidth, widest + around));
}

namespace {

// Widens the list's window each time it is about to show, after the box has placed and sized it.
class ListWidener : public QObject
{
public:
    explicit ListWidener(QComboBox* combo)
        : QObject(combo)
        , combo(combo)
    {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == combo->view()->window())
            widen(combo->view()->window());
        return false;
    }

private:
    // The width of a closed box that shows the widest entry whole.
    int wantedWidth() const
    {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        option.iconSize = combo->iconSize();
        int wanted =
            combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widestEntry(combo), 0), combo).width();
        if (combo->count() > combo->maxVisibleItems())
            wanted += combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo->view());
        return wanted;
    }

    void widen(QWidget* list) const
    {
        QRect box = list->geometry();
        const int wanted = wantedWidth();
        if (wanted <= box.width())
            return;
        const QScreen* screen = combo->screen();
        const QRect room = screen ? screen->availableGeometry() : QRect(box.topLeft(), QSize(wanted, box.height()));
        box.setWidth(qMin(wanted, room.width()));
        if (box.right() > room.right())
            box.moveRight(room.right());
        if (box.left() < room.left())
            box.moveLeft(room.left());
        list->setGeometry(box);
    }

    QComboBox* combo;
};

} // namespace

void widenListToEntries(QComboBox* combo)
{
    combo->view()->window()->installEventFilter(new ListWidener(combo));
}

void fitWidthToText(QLineEdit* edit, const QString& text)
{
    const int leastWidth = formMinimumWidth(edit);
    edit->ensurePolished();
    // The frame and padding around the line the text is painted in, measured on an edit wider than the text.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = QRect(0, 0, edit->fontMetrics().horizontalAdvance(text) + 1000, qMax(edit->height(), 1));
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect line = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    const QMargins contents = edit->contentsMargins();
    // The edit keeps 2 px on either side of its text and a pixel for the cursor after it.
    const int around =
        option.rect.width() - line.width() + margins.left() + margins.right() + contents.left() + contents.right() + 5;
    const int wanted = qRound(QFontMetricsF(edit->font()).horizontalAdvance(text)) + around;
    edit->setMinimumWidth(qMax(leastWidth, wanted));
}
