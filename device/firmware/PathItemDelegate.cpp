#include "PathItemDelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>

QString elidePath(const QString& path, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(path) <= width)
        return path;
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    const QString ellipsis(QChar(0x2026));
    if (slash >= 0) {
        const QString folder = path.left(slash + 1);
        // The joined text can take a pixel more than its parts measured apart.
        for (int room = width - metrics.horizontalAdvance(name); room >= metrics.horizontalAdvance(ellipsis); --room) {
            QString shortened = metrics.elidedText(folder, Qt::ElideMiddle, room);
            if (shortened.isEmpty())
                shortened = ellipsis;
            const QString shown = shortened + name;
            if (metrics.horizontalAdvance(shown) <= width)
                return shown;
        }
    }
    return metrics.elidedText(path, Qt::ElideMiddle, width);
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
    option->text = elidePath(option->text, option->fontMetrics, room);
}
