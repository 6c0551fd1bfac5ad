#include "PathItemDelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

namespace {

// Whether the text takes a single line of `width` when laid out as an item view lays out its cells' text:
// glyph advances unrounded, and the overhang of a line's last glyph counted. A rounded horizontalAdvance can
// be up to half a pixel short of that, and the view then wraps the text and elides the one line it shows.
bool fitsOneLine(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    const bool whole = line.textLength() == text.size() && line.naturalTextWidth() <= width;
    layout.endLayout();
    return whole;
}

} // namespace

QString elidePath(const QString& path, const QFont& font, int width)
{
    if (fitsOneLine(path, font, width))
        return path;
    const QFontMetricsF metrics(font);
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    const QString ellipsis(QChar(0x2026));
    if (slash >= 0) {
        const QString folder = path.left(slash + 1);
        // The joined text can take a pixel more than its parts measured apart.
        for (int room = width - qCeil(metrics.horizontalAdvance(name)); room >= metrics.horizontalAdvance(ellipsis);
             --room) {
            QString shortened = metrics.elidedText(folder, Qt::ElideMiddle, room);
            if (shortened.isEmpty())
                shortened = ellipsis;
            const QString shown = shortened + name;
            if (fitsOneLine(shown, font, width))
                return shown;
        }
    }
    for (qreal room = width; room > 0; room -= 1) {
        const QString shown = metrics.elidedText(path, Qt::ElideMiddle, room);
        if (fitsOneLine(shown, font, width))
            return shown;
    }
    return QString();
}

PathItemDelegate::PathItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{}

PathItemDelegate::~PathItemDelegate() = default;

QString PathItemDelegate::shownText(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    return cell.text;
}

void PathItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (!option->features.testFlag(QStyleOptionViewItem::HasDisplay))
        return;
    const QWidget* widget = option->widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // The style paints the text this far inside its text box.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const int room = style->subElementRect(QStyle::SE_ItemViewItemText, option, widget).width() - 2 * margin;
    option->text = elidePath(option->text, option->font, room);
}
