#pragma once

#include <QStyledItemDelegate>

class QFont;

// The path of a file as it fits a width: whole where it fits; otherwise its folder shortened in the middle with
// "…" and its file name kept whole, so that two files of one folder stay apart; where the file name does not fit
// beside "…", the whole path shortened in its middle. The result takes one line of `width` in `font` as an item
// view lays out a cell's text, so that the view shows it as it is and never wraps or elides it again.
QString elidePath(const QString& path, const QFont& font, int width);

// Paints a cell that holds a file's path as elidePath shortens it to the cell's text room.
class PathItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit PathItemDelegate(QObject* parent = nullptr);
    ~PathItemDelegate() override;

    // The text the cell paints with this option.
    QString shownText(const QStyleOptionViewItem& option, const QModelIndex& index) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
