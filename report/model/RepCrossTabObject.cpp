/*
 * Lays out the grid of a cross-tab field and answers questions about it. readXml takes the
 * settings and columns from the template, and buildCells makes one label cell per position, row by
 * row, recording each cell's index. Header, total and subtotal status follow from that index and
 * from how many rows fit the field (a block). computeTotal fills a cell from the numbers of the
 * cells it covers. The index arithmetic uses the current colCount, so it matches the cells only as
 * the last buildCells made them.
 */
#include "RepCrossTabObject.h"

#include "RepFieldObject.h"
#include "RepTemplateFormat.h"

#include <QDebug>
#include <QMetaType>
#include <QtMath>

using namespace RepTemplate;

RepCrossTabObject::RepCrossTabObject()
    : rect(0, 0, 500, 500)
    , totalBackgroundColor(Qt::white)
    , headerBackgroundColor(Qt::white)
{
    // The grid owns its cells and is never copied, so it travels through the meta-type system by pointer.
    qRegisterMetaType<RepCrossTabObject*>("RepCrossTabObject*");
}

RepCrossTabObject::~RepCrossTabObject()
{
    deleteCells();
}

void RepCrossTabObject::deleteCells()
{
    qDeleteAll(cells);
    cells.clear();
    m_cellIndex.clear();
}

void RepCrossTabObject::readXml(const QDomElement& element)
{
    rowHeight = readLength(element, QStringLiteral("rowHeight"), QStringLiteral("20"));
    colCount = readInt(element, QStringLiteral("colCount"), QStringLiteral("3"));
    totalByColVisible = readFlag(element, QStringLiteral("totalByColVisible"), QStringLiteral("1"));
    totalByRowVisible = readFlag(element, QStringLiteral("totalByRowVisible"), QStringLiteral("1"));
    subtotalIsVisible = readFlag(element, QStringLiteral("subtotalIsVisible"));
    headerIsVisible = readFlag(element, QStringLiteral("headerIsVisible"));
    totalBackgroundColor =
        readColor(element, QStringLiteral("totalBackgroundColor"), QStringLiteral("rgba(255,255,255,255)"));
    headerBackgroundColor =
        readColor(element, QStringLiteral("headerBackgroundColor"), QStringLiteral("rgba(255,255,255,255)"));
    dataSourceName = readText(element, QStringLiteral("dataSourceName"), QLatin1String(""));
    // Every child node becomes a column; a width of 0 makes buildCells give that column the
    // default width.
    columns.clear();
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement column = node.toElement();
        Column record;
        record.caption = readText(column, QStringLiteral("caption"), QLatin1String(""));
        record.value = readText(column, QStringLiteral("value"), QLatin1String(""));
        record.width = readLength(column, QStringLiteral("width"));
        columns.append(record);
    }
}

void RepCrossTabObject::buildCells()
{
    // Any earlier grid is freed first, so an empty or refused grid leaves no cells and isBuilt()
    // false.
    deleteCells();
    currentIndex = 0;
    built = false;
    if (colCount <= 0 || rowCount <= 0) {
        return;
    }
    // The product is taken in 64 bits so that two large counts cannot overflow before the cell
    // bound is checked.
    if (colCount > maxColumns || rowCount > maxRows || qint64(colCount) * rowCount > maxCells) {
        qDebug() << "Cross-tab refused:" << colCount << "columns by" << rowCount << "rows is past the bound of"
                 << maxColumns << "columns," << maxRows << "rows and" << maxCells << "cells";
        return;
    }
    // The host may have set the row height; keep it within the template bound so that row tops stay in range.
    rowHeight = clampLength(rowHeight);
    // For example, a 500-wide rect with 3 columns gives 166 per column; the remainder stays unused
    // at the right.
    const int defaultWidth = rect.width() / colCount;
    cells.reserve(colCount * rowCount);
    m_cellIndex.reserve(colCount * rowCount);
    for (int r = 0; r < rowCount; ++r) {
        int x = 0;
        for (int c = 0; c < colCount; ++c) {
            auto* cell = new RepFieldObject(nullptr);
            cell->parentCrossTab = this;
            cell->setName(QStringLiteral("f") + QString::number(c) + QString::number(r));
            cell->fieldType = FieldLabel;
            const int width = (c < columns.size() && columns.at(c).width != 0) ? columns.at(c).width : defaultWidth;
            // Rows stack downward from rect.top(), while x restarts at 0 for each row rather than
            // at rect.left().
            cell->rect = QRect(x, rect.top() + r * rowHeight, width, rowHeight);
            x += width;
            const int index = cells.size();
            cells.append(cell);
            m_cellIndex.insert(cell, index);
            // Total is tested before header, so a cell that is both gets the total background and
            // no caption.
            if (isTotalAt(index)) {
                cell->setCellBackground(totalBackgroundColor);
                cell->alignment = Qt::AlignCenter;
            } else if (isHeaderAt(index)) {
                cell->setCellBackground(headerBackgroundColor);
                if (c < columns.size()) {
                    cell->value = columns.at(c).caption;
                }
                cell->alignment = Qt::AlignCenter;
            } else {
                cell->alignment = Qt::AlignLeft;
            }
        }
    }
    built = true;
}

bool RepCrossTabObject::isBuilt() const
{
    return built;
}

int RepCrossTabObject::indexOf(const RepFieldObject* cell) const
{
    // A host that sets the column count to 0 after the cells were built must not make the grid arithmetic divide
    // by zero.
    if (colCount <= 0) {
        return -1;
    }
    return m_cellIndex.value(cell, -1);
}

int RepCrossTabObject::colIndex(const RepFieldObject* cell) const
{
    const int index = indexOf(cell);
    // For example, index 7 with 3 columns is column 1 of row 2.
    return index < 0 ? -1 : index % colCount;
}

int RepCrossTabObject::rowIndex(const RepFieldObject* cell) const
{
    const int index = indexOf(cell);
    return index < 0 ? -1 : index / colCount;
}

int RepCrossTabObject::rowsPerBlock() const
{
    if (rowHeight == 0) {
        return 0;
    }
    // The owning field's box, when there is one, sets the block height: a 100-high box with rows
    // of 20 holds 5 rows.
    const int height = parentField ? parentField->rect.height() : rect.height();
    // A negative height or row height fits no row either.
    return qMax(0, height / rowHeight);
}

int RepCrossTabObject::blockOfRow(int row) const
{
    const int perBlock = rowsPerBlock();
    return perBlock == 0 ? 0 : row / perBlock;
}

int RepCrossTabObject::blockEnd(int from) const
{
    const int perBlock = rowsPerBlock();
    if (perBlock == 0 || colCount <= 0 || from < 0) {
        return cells.size();
    }
    // The block counts from the row of `from`, not from a block boundary. From 7 with 3 columns
    // and 5 rows per block gives (2 + 5) * 3 = 21, capped at the cell count; 64-bit arithmetic
    // keeps the product from overflowing.
    const qint64 end = (qint64(from) / colCount + perBlock) * colCount;
    return int(qMin<qint64>(end, cells.size()));
}

int RepCrossTabObject::pageCount() const
{
    const int perBlock = rowsPerBlock();
    if (perBlock == 0) {
        return 1;
    }
    // For example, 12 rows at 5 per block give 3 pages.
    return qCeil(double(rowCount) / perBlock);
}

bool RepCrossTabObject::isHeaderAt(int index) const
{
    if (index < 0 || !headerIsVisible) {
        return false;
    }
    const int row = index / colCount;
    // Only the first row of each block is a header; when no row fits, blockOfRow is 0 and only row
    // 0 is one.
    return row - blockOfRow(row) * rowsPerBlock() == 0;
}

bool RepCrossTabObject::isTotalAt(int index) const
{
    if (index < 0) {
        return false;
    }
    const int col = index % colCount;
    const int row = index / colCount;
    if (totalByRowVisible && col == colCount - 1) {
        return true;
    }
    if (totalByColVisible && row == rowCount - 1) {
        return true;
    }
    // Subtotals close each block and the last data row, which is the one above the total row when
    // that row is shown. With 12 rows, 5 per block and column totals on, rows 4, 9 and 10 are
    // subtotals and row 11 is the total row.
    if (subtotalIsVisible) {
        const int perBlock = rowsPerBlock();
        const int rowInBlock = row - blockOfRow(row) * perBlock;
        const int lastDataRow = totalByColVisible ? rowCount - 2 : rowCount - 1;
        if (rowInBlock == perBlock - 1 || row == lastDataRow) {
            return true;
        }
    }
    return false;
}

bool RepCrossTabObject::isHeader(const RepFieldObject* cell) const
{
    return isHeaderAt(indexOf(cell));
}

bool RepCrossTabObject::isTotal(const RepFieldObject* cell) const
{
    return isTotalAt(indexOf(cell));
}

void RepCrossTabObject::computeTotal(RepFieldObject* cell)
{
    const int index = indexOf(cell);
    if (index < 0 || isHeaderAt(index)) {
        return;
    }
    const int col = index % colCount;
    const int row = index / colCount;
    const int rows = cells.size() / colCount;
    double sum = 0.0;
    // Text that does not read as a number counts as 0; this includes header captions, which are
    // not total cells and so are summed.
    auto number = [this](int at) { return cells.at(at)->value.toDouble(); };
    if (col != colCount - 1) {
        // A total or subtotal row: the data cells of this column in the same block, or anywhere for the last row.
        const int block = blockOfRow(row);
        const bool lastRow = row == rowCount - 1;
        for (int r = 0; r < rows; ++r) {
            const int at = r * colCount + col;
            // The last row sums the column's data cells across every block; any other total row
            // sums only those of its own block.
            if (!isTotalAt(at) && (lastRow || blockOfRow(r) == block)) {
                sum += number(at);
            }
        }
    } else {
        // The total column: every other cell of the row, totals included.
        for (int c = 0; c < colCount; ++c) {
            const int at = row * colCount + c;
            if (at != index) {
                sum += number(at);
            }
        }
    }
    // Six significant digits are kept: a sum of 1234567 prints as 1.23457e+06.
    cell->value = QString::number(sum, 'g', 6);
}

int RepCrossTabObject::getRowHeight() const
{
    return rowHeight;
}

int RepCrossTabObject::getCurrentIndex() const
{
    return currentIndex;
}

void RepCrossTabObject::setCurrentIndex(int index)
{
    // buildCells sets it back to 0.
    currentIndex = index;
}
