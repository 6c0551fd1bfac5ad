#pragma once

#include <QStyledItemDelegate>

// Paints a progress bar inside a table cell from the cell's item data: Qt::UserRole+1 the percentage (0 to 100)
// and Qt::UserRole+2 a text that, when not empty, replaces the percentage. The bar keeps 4 pixels clear of the
// cell's edges; a cell is never drawn with a focus frame.
class KvProgressBarDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit KvProgressBarDelegate(QObject* parent = nullptr);
    ~KvProgressBarDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The cell's own size, whatever the item holds.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
