#pragma once

#include <QColor>
#include <QDomElement>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QRect>
#include <QString>

class RepFieldObject;

// The grid of a cross-tab field: its settings, and one generated cell field per grid position, row by row, left
// to right. Header, total and subtotal cells follow from the position of a cell in the grid.
class RepCrossTabObject
{
public:
    // One column of the grid as the template describes it.
    struct Column
    {
        QString caption;
        QString value;
        int width = 0;
    };

    // A grid past these bounds gets no cells (buildCells refuses it and says why in the debug output).
    static constexpr int maxColumns = 256;
    static constexpr int maxRows = 10000;
    static constexpr int maxCells = 65536;

    RepCrossTabObject();
    ~RepCrossTabObject();
    RepCrossTabObject(const RepCrossTabObject&) = delete;
    RepCrossTabObject& operator=(const RepCrossTabObject&) = delete;

    void readXml(const QDomElement& element);
    void buildCells();
    bool isBuilt() const;

    int colIndex(const RepFieldObject* cell) const;
    int rowIndex(const RepFieldObject* cell) const;
    bool isHeader(const RepFieldObject* cell) const;
    bool isTotal(const RepFieldObject* cell) const;
    void computeTotal(RepFieldObject* cell);

    int rowsPerBlock() const;
    // The index after the block that printing from cell `from` on covers: its rows up to the block's size, or every
    // cell when no whole row fits the field.
    int blockEnd(int from) const;
    int pageCount() const;
    int getRowHeight() const;
    int getCurrentIndex() const;
    void setCurrentIndex(int index);

    QRect rect;
    QList<RepFieldObject*> cells;
    RepFieldObject* parentField = nullptr;
    QList<Column> columns;
    QString dataSourceName;
    QColor totalBackgroundColor;
    QColor headerBackgroundColor;
    int colCount = 3;
    // Not in the template: the host may set it when it is handed the cross-tab field, before the cells are built.
    int rowCount = 3;
    int rowHeight = 20;
    int currentIndex = 0;
    bool built = false;
    bool totalByRowVisible = false;
    bool totalByColVisible = false;
    bool subtotalIsVisible = false;
    bool headerIsVisible = false;

private:
    int indexOf(const RepFieldObject* cell) const;
    int blockOfRow(int row) const;
    bool isHeaderAt(int index) const;
    bool isTotalAt(int index) const;
    void deleteCells();

    // Position of every cell in cells, so that the per-cell questions of painting stay constant-time.
    QHash<const RepFieldObject*, int> m_cellIndex;
};

Q_DECLARE_METATYPE(RepCrossTabObject*)
