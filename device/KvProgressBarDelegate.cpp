/*
 * Draws each valid cell as an ordinary item, without its focus state, and then a progress bar over
 * it, built from the item's UserRole+1 and UserRole+2 data and drawn with the application's style.
 */
#include "KvProgressBarDelegate.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionProgressBar>

KvProgressBarDelegate::KvProgressBarDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{}

KvProgressBarDelegate::~KvProgressBarDelegate() = default;

void KvProgressBarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    cell.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, cell, index);

    const int progress = index.data(Qt::UserRole + 1).toInt();
    const QString text = index.data(Qt::UserRole + 2).toString();

    QStyleOptionProgressBar bar;
    // With no widget to copy from, the bar takes its state, direction, font metrics and palette
    // from the cell's option.
    if (option.widget) {
        bar.initFrom(option.widget);
    } else {
        bar.state = option.state;
        bar.direction = option.direction;
        bar.fontMetrics = option.fontMetrics;
        bar.palette = option.palette;
    }
    bar.rect = option.rect.adjusted(4, 4, -4, -4);
    bar.minimum = 0;
    bar.maximum = 100;
    bar.progress = progress;
    bar.textVisible = true;
    bar.textAlignment = Qt::AlignVCenter;
    // A progress of 0 shows no percentage. A progress of 42 shows "42%", unless a text is set: the
    // text is assigned afterwards, so it wins.
    if (progress > 0)
        bar.text = tr("%1%").arg(progress);
    if (!text.isEmpty())
        bar.text = tr("%1").arg(text);
    QApplication::style()->drawControl(QStyle::CE_ProgressBar, &bar, painter, nullptr);
}

QSize KvProgressBarDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(index)
    return option.rect.size();
}
