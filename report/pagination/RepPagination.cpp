// A run of the report engine: the layout pass, the report script, the drawing pass, and within a page object the
// sheets, the single bands and the data bands with their grouping.

#include "RepActivity.h"
#include "RepAggregateStore.h"
#include "RepBand.h"
#include "RepCrossTabObject.h"
#include "RepFieldObject.h"
#include "RepPageObject.h"
#include "RepTemplateFormat.h"
#include "ReportEngine.h"

#include <QHash>
#include <QPainter>
#include <QSet>
#include <QVarLengthArray>
#include <algorithm>

namespace {

// Sheets are counted in 16 bits per page object and in total; a run stops laying out past this.
constexpr int maxSheets = 65535;
// Only data bands 1 to 5 are printed, so no more data sets are announced.
constexpr int maxDataBand = 5;

// y only grows by band heights (each at most RepTemplate::maxLength); it saturates instead of wrapping.
void advance(int* y, int height)
{
    const qint64 next = qint64(*y) + height;
    *y = int(qBound<qint64>(-RepTemplate::maxLength, next, std::numeric_limits<int>::max() / 2));
}

bool groupKeyLess(const GroupKeyRecord& a, const GroupKeyRecord& b)
{
    const QString a0 = a.key0.toString();
    const QString b0 = b.key0.toString();
    if (a0 != b0) {
        return a0 < b0;
    }
    const QString a1 = a.key1.toString();
    const QString b1 = b.key1.toString();
    if (a1 != b1) {
        return a1 < b1;
    }
    return a.key2.toString() < b.key2.toString();
}

// The cell each cross table of a band prints next, in field order; a table not built yet has printed none.
using CrossTableMarks = QVarLengthArray<int, 4>;

int nextCell(const RepFieldObject* field)
{
    const RepCrossTabObject* table = field->crossTab;
    return table && table->isBuilt() ? table->getCurrentIndex() : 0;
}

CrossTableMarks crossTableMarks(const RepBand* band)
{
    CrossTableMarks marks;
    for (const RepFieldObject* field : band->fields) {
        if (field->fieldType == FieldCrossTab) {
            marks.append(nextCell(field));
        }
    }
    return marks;
}

// Whether one of the band's cross tables has begun, has not ended, and printed on since `before`. One that has begun
// but printed nothing since (hidden by its BeforeData hook or the host's setField, or its printing condition turned
// false) has ended there: it is taken to its end, so that no later row begins a sheet for it either.
bool crossTablesGoOn(const RepBand* band, const CrossTableMarks& before)
{
    bool goesOn = false;
    int k = 0;
    for (const RepFieldObject* field : band->fields) {
        if (field->fieldType != FieldCrossTab) {
            continue;
        }
        const int next = nextCell(field);
        const int was = before.value(k++);
        RepCrossTabObject* table = field->crossTab;
        if (next <= 0 || next >= table->cells.size()) {
            continue;
        }
        if (next == was) {
            table->setCurrentIndex(table->cells.size());
        } else {
            goesOn = true;
        }
    }
    return goesOn;
}

} // namespace

void ReportEngine::printPreview(QPrinter* printer_)
{
    if (!printer_) {
        return;
    }
    runReport(printer_, printer_);
}

bool ReportEngine::runReport(QPrinter* layoutPrinter, QPaintDevice* device)
{
    RepActivity::RunScope run;
    if (!run.acquired()) {
        qCDebug(lcReport) << "run not started: another run or an evaluation is in progress";
        m_outputError = tr("报表正在生成中,请稍候再试");
        return false;
    }
    // Reset before any way out, so that nothing of the run before is taken for this one's.
    m_runStopped = false;
    m_crossTabPending = false;
    if (pageList.isEmpty()) {
        m_outputError = tr("报表模板没有页面");
        return false;
    }
    m_runPrinter = layoutPrinter;
    preparePage(layoutPrinter, 0);
    if (!painter) {
        painter = new QPainter;
    }
    if (!painter->isActive() && !painter->begin(device)) {
        m_outputError = tr("无法开始绘制报表");
        m_runPrinter = nullptr;
        return false;
    }
    fromPage = layoutPrinter->fromPage();
    toPage = layoutPrinter->toPage();
    resetEvaluationBudget();
    startFreshScriptEngines();

    RepAggregateStore& store = RepAggregateStore::instance();
    store.clearCollected();
    readTemplate();
    dataSetInfoList.clear();
    curPage = 1;

    for (int i = 0; i < pageList.size(); ++i) {
        RepPageObject* page = pageList.at(i);
        const int start = i == 0 ? curPage - 1 : curPage;
        const int highest = qMin(page->maxBandNo(MasterData), maxDataBand);
        for (int n = 1; n <= highest; ++n) {
            const RepBand* band = page->getBand(MasterData, n, 0);
            DataSetInfo info{band ? band->dataSourceName : QString(), i, n, 0};
            emit setDSInfo(info);
            dataSetInfoList.append(info);
        }
        reportPage = i;
        readDataSources(i);
        store.clearGroupRecords();
        recNo = 0;
        int index = i;
        processPage(layoutPrinter, false, &index, i == 0);
        totalPages = curPage;
        for (RepFieldObject* field : page->crossTabFields()) {
            emit setField(*field);
            if (field->crossTab && !field->crossTab->isBuilt()) {
                field->crossTab->buildCells();
            }
        }
        // The layout above took every sheet that a cross table goes on over, a data row's as well as a page header's
        // or footer's, so these are all the page object's sheets.
        const int count = pageUsable() ? curPage - start : 0;
        page->setPagesCount(quint16(qBound(0, count, maxSheets)));
    }
    int total = 0;
    for (const RepPageObject* page : qAsConst(pageList)) {
        if (page->isVisible()) {
            total += page->pagesCount();
        }
    }
    // What the report script changes from here on cannot be in this count: the script runs after the layout pass and
    // its hooks (BeforeData, ...) only while painting, so a table that a hook hides, or a field it shows, prints
    // fewer or more sheets than were laid out without it.
    totalPages = qMin(total, maxSheets);
    pageOrientation = 0;
    painter->resetTransform();

    runReportScript();

    curPage = 1;
    // A page header's or footer's table that the layout pass left going on where it stopped starts no sheet here.
    m_runStopped = false;
    m_crossTabPending = false;
    bool firstPage = true;
    for (int i = 0; i < pageList.size(); ++i) {
        if (!pageList.at(i)->isVisible()) {
            continue;
        }
        store.clearGroupRecords();
        recNo = 0;
        reportPage = i;
        int index = i;
        processPage(layoutPrinter, true, &index, firstPage);
        if (pageUsable()) {
            firstPage = false;
        }
    }
    const bool ended = painter->end();
    m_runPrinter = nullptr;
    if (!ended || (device == layoutPrinter && layoutPrinter->printerState() == QPrinter::Error)) {
        m_outputError = tr("报表输出失败");
        return false;
    }
    // No visible page object had a printable area: an empty sheet is no report.
    if (firstPage) {
        m_outputError = tr("报表没有可打印的页面");
        return false;
    }
    // A range that begins past the last sheet printed nothing but the blank sheet every print job starts with.
    if (fromPage > 0 && curPage < fromPage) {
        m_outputError = tr("所选页码范围内没有页面");
        return false;
    }
    return true;
}

void ReportEngine::startFreshScriptEngines()
{
    scriptEngine->startCleanGlobals();
    m_formulaEngine->startCleanGlobals();
}

void ReportEngine::runReportScript()
{
    for (RepPageObject* page : qAsConst(pageList)) {
        for (RepBand* band : qAsConst(page->bands)) {
            for (RepFieldObject* field : qAsConst(band->fields)) {
                scriptEngine->exposeToScript(field);
            }
        }
    }
    if (script.isEmpty()) {
        return;
    }
    scriptEngine->evaluateScript(scriptWithValues(script), QString(), 1, script);
}

bool ReportEngine::inRange(bool draw) const
{
    return draw && curPage >= fromPage && (toPage == 0 || curPage <= toPage);
}

int ReportEngine::available() const
{
    return pageHeight - marginsBottom - marginsTop;
}

int ReportEngine::pageFooterHeight() const
{
    const RepPageObject* page = pageList.value(reportPage);
    const RepBand* footer = page ? page->getBand(PageFooter, 0, 0) : nullptr;
    return footer ? footer->height : 0;
}

void ReportEngine::processPage(QPrinter* printer_, bool draw, int* pageIndex, bool firstPage)
{
    RepPageObject* page = pageList.value(*pageIndex);
    if (!page) {
        return;
    }
    painter->resetTransform();
    painter->save();
    page->resetCrossTabs();
    preparePage(printer_, *pageIndex);
    if (!pageUsable()) {
        painter->restore();
        return;
    }
    int y = 0;
    if (firstPage) {
        if (inRange(draw)) {
            drawPageFrame(draw);
            drawWatermark(draw);
        }
        printPageHeader(&y, draw);
        m_sheetTop = y;
        if (curPage == 1) {
            printReportTitle(&y, draw);
        }
        printPageFooter(draw);
    } else {
        beginNextPage(printer_, &y, draw, true);
    }
    processBands(printer_, &y, draw, pageIndex);
    printReportSummary(printer_, &y, draw, pageIndex);
    painter->restore();
}

void ReportEngine::beginNextPage(QPrinter* printer_, int* y, bool draw, bool withTitle)
{
    if (curPage >= maxSheets) {
        if (!m_runStopped) {
            qCDebug(lcReport) << "run stopped at" << maxSheets << "sheets";
        }
        m_runStopped = true;
        return;
    }
    // HTML is one long page: it never starts a sheet on a printer.
    const bool sheets = draw && outputKind != 2 && printer_;
    if (sheets && curPage >= fromPage && (toPage == 0 || curPage + 1 <= toPage)) {
        printer_->newPage();
    }
    ++curPage;
    // The first sheet of a print range is the printer's first, begun with the run; each later one is begun above.
    if (sheets && inRange(draw)) {
        drawPageFrame(draw);
        drawWatermark(draw);
    }
    if (draw) {
        emit newPage(curPage);
    }
    if (outputKind != 2) {
        *y = 0;
    }
    printPageHeader(y, draw);
    m_sheetTop = *y;
    if (withTitle) {
        printReportTitle(y, draw);
    }
    printPageFooter(draw);
}

void ReportEngine::breakPageUnlessFresh(QPrinter* printer_, int* y, bool draw)
{
    if (*y != m_sheetTop) {
        beginNextPage(printer_, y, draw, false);
    }
}

void ReportEngine::printPageHeader(int* y, bool draw)
{
    RepPageObject* page = pageList.value(reportPage);
    RepBand* band = page ? page->getBand(PageHeader, 0, 0) : nullptr;
    if (outputKind == 2 || !band) {
        return;
    }
    if (inRange(draw)) {
        drawBand(band, *y, true);
    } else {
        skipSheetCrossTableBlocks(band);
    }
    advance(y, band->height);
    // A cross table of the header that ran past this sheet goes on over further sheets, one after the other;
    // the sheets they start come back here and only mark that they need yet another.
    if (m_crossTabPending && !m_continuingCrossTab) {
        m_continuingCrossTab = true;
        while (m_crossTabPending && !m_runStopped) {
            m_crossTabPending = false;
            int below = band->height;
            if (curPage == 1) {
                printReportTitle(&below, draw);
            }
            printPageFooter(draw);
            beginNextPage(m_runPrinter, y, draw, false);
        }
        m_continuingCrossTab = false;
    }
}

void ReportEngine::printPageFooter(bool draw)
{
    RepPageObject* page = pageList.value(reportPage);
    RepBand* band = page ? page->getBand(PageFooter, 0, 0) : nullptr;
    if (outputKind == 2 || !band) {
        return;
    }
    if (inRange(draw)) {
        drawBand(band, available() - band->height, true);
    } else {
        skipSheetCrossTableBlocks(band);
    }
    if (m_crossTabPending && !m_continuingCrossTab) {
        m_continuingCrossTab = true;
        while (m_crossTabPending && !m_runStopped) {
            m_crossTabPending = false;
            int y = 0;
            beginNextPage(m_runPrinter, &y, draw, false);
        }
        m_continuingCrossTab = false;
    }
}

void ReportEngine::printReportTitle(int* y, bool draw)
{
    RepPageObject* page = pageList.value(reportPage);
    RepBand* band = page ? page->getBand(ReportTitle, 0, 0) : nullptr;
    if (!band) {
        return;
    }
    if (inRange(draw)) {
        drawBand(band, *y, true);
    }
    advance(y, band->height);
}

void ReportEngine::printMasterHeader(int* y, int bandNo, bool draw, int* pageIndex)
{
    RepPageObject* page = pageList.value(*pageIndex);
    RepBand* band = page ? page->getBand(MasterHeader, bandNo, 0) : nullptr;
    if (!band) {
        return;
    }
    if (inRange(draw)) {
        drawBand(band, *y, true);
    }
    advance(y, band->height);
}

void ReportEngine::printMasterFooter(QPrinter* printer_, int* y, int bandNo, bool draw, int* pageIndex)
{
    RepPageObject* page = pageList.value(*pageIndex);
    RepBand* band = page ? page->getBand(MasterFooter, bandNo, 0) : nullptr;
    if (!band) {
        return;
    }
    if (*y + band->height > available() - pageFooterHeight()) {
        breakPageUnlessFresh(printer_, y, draw);
    }
    if (inRange(draw)) {
        drawBand(band, *y, true);
    }
    advance(y, band->height);
}

void ReportEngine::printReportSummary(QPrinter* printer_, int* y, bool draw, int* pageIndex)
{
    RepPageObject* page = pageList.value(*pageIndex);
    RepBand* band = page ? page->getBand(ReportSummary, 0, 0) : nullptr;
    if (!band) {
        return;
    }
    if (band->height + *y > available() - pageFooterHeight()) {
        breakPageUnlessFresh(printer_, y, draw);
    }
    if (inRange(draw)) {
        drawBand(band, *y, true);
    }
    advance(y, band->height);
}

void ReportEngine::collectBandValues(RepBand* band)
{
    for (RepFieldObject* field : qAsConst(band->fields)) {
        if (field->fieldType == FieldLabel && evaluateFormula(field)) {
            expandFieldExpression(band, field->value, false, true, QString());
        }
    }
}

void ReportEngine::processBands(QPrinter* printer_, int* y, bool draw, int* pageIndex)
{
    const int p = *pageIndex;
    RepPageObject* page = pageList.value(p);
    if (!page) {
        return;
    }
    RepAggregateStore& store = RepAggregateStore::instance();
    qCDebug(lcReport).noquote() << QString(71, QLatin1Char('*'));
    for (int n = 1; n <= maxDataBand && !m_runStopped; ++n) {
        recNo = 0;
        lineNo = 0;
        RepBand* groupHeader = page->getBand(DataGroupHeader, n, 0);
        RepBand* groupFooters[3] = {page->getBand(DataGroupFooter, n, 0), page->getBand(DataGroupFooter, n, 1),
                                    page->getBand(DataGroupFooter, n, 2)};
        RepBand* masterHeader = page->getBand(MasterHeader, n, 0);
        RepBand* masterData = page->getBand(MasterData, n, 0);
        RepBand* masterFooter = page->getBand(MasterFooter, n, 0);
        const int pfH = pageFooterHeight();
        const int mfH = masterFooter ? masterFooter->height : 0;

        // Only the first three grouping parts are keys; later ones are ignored.
        QStringList grouping;
        if (masterData && !masterData->groupingField.isEmpty()) {
            const int count = masterData->dataSourceName.isEmpty()
                                  ? dataSetRecordCount(p, n)
                                  : dataSetRecordCountByName(p, masterData->dataSourceName);
            // Without records a grouped band prints nothing: no values are collected for a record 0 that does not
            // exist, which would make a group of its own.
            if (count <= 0) {
                continue;
            }
            grouping = masterData->groupingField.split(QLatin1Char(',')).mid(0, 3);
            collectBandValues(masterData);
            for (int i = 0; i < count; ++i) {
                recNo = i;
                for (const QString& part : qAsConst(grouping)) {
                    expandFieldExpression(masterData, part, false, true, QString());
                }
            }
        }

        if (grouping.isEmpty()) {
            if (masterHeader) {
                if (*y + masterHeader->height > available() - pfH) {
                    breakPageUnlessFresh(printer_, y, draw);
                }
                if (inRange(draw)) {
                    drawBand(masterHeader, *y, true);
                }
                advance(y, masterHeader->height);
            }
            processMasterData(printer_, y, draw, pageIndex, n, QList<int>());
            if (masterFooter) {
                printMasterFooter(printer_, y, n, draw, pageIndex);
            }
            continue;
        }

        if (store.aggregateEntries.isEmpty()) {
            continue;
        }
        QList<GroupKeyRecord>& scratch = store.aggregateScratch;
        scratch.clear();
        QHash<int, int> byRecord;
        for (int g = 0; g < grouping.size(); ++g) {
            QString name = grouping.at(g);
            name.remove(QLatin1Char('['));
            name.remove(QLatin1Char(']'));
            for (const RepAggregateEntry& entry : store.aggregateEntries) {
                if (entry.reportPage != p || entry.paramName != name) {
                    continue;
                }
                auto found = byRecord.constFind(entry.recNo);
                if (found == byRecord.constEnd()) {
                    GroupKeyRecord record;
                    record.recNo = entry.recNo;
                    scratch.append(record);
                    found = byRecord.insert(entry.recNo, scratch.size() - 1);
                }
                GroupKeyRecord& record = scratch[found.value()];
                (g == 0 ? record.key0 : g == 1 ? record.key1 : record.key2) = entry.value;
            }
        }
        // Equal keys keep ascending record numbers.
        std::sort(scratch.begin(), scratch.end(), [](const GroupKeyRecord& a, const GroupKeyRecord& b) {
            if (groupKeyLess(a, b)) {
                return true;
            }
            return !groupKeyLess(b, a) && a.recNo < b.recNo;
        });

        if (masterHeader && !masterHeader->showInGroup) {
            if (*y + masterHeader->height > available() - pfH) {
                breakPageUnlessFresh(printer_, y, draw);
            }
            if (inRange(draw)) {
                drawBand(masterHeader, *y, true);
            }
            advance(y, masterHeader->height);
        }
        QList<int> groupRecords;
        int groupCount = 0;
        bool groupStarted = true;
        const QList<GroupKeyRecord> sorted = scratch;
        for (int k = 0; k < sorted.size() && !m_runStopped; ++k) {
            const GroupKeyRecord& r = sorted.at(k);
            const bool last = k == sorted.size() - 1;
            const bool end0 = last || r.key0.toString() != sorted.at(k + 1).key0.toString();
            const bool end1 = last || r.key1.toString() != sorted.at(k + 1).key1.toString();
            const bool end2 = last || r.key2.toString() != sorted.at(k + 1).key2.toString();
            store.groupRecordsLevel0.append(r.recNo);
            store.groupRecordsLevel1.append(r.recNo);
            store.groupRecordsLevel2.append(r.recNo);
            groupRecords.append(r.recNo);
            if (!end0 && !end1 && !end2) {
                continue;
            }
            ++groupCount;
            if (groupStarted && masterData->startNewPage && groupCount != 1) {
                beginNextPage(printer_, y, draw, false);
            }
            recNo = r.recNo;
            if (groupHeader && groupStarted) {
                if (groupHeader->height + *y > available() - mfH - pfH) {
                    breakPageUnlessFresh(printer_, y, draw);
                }
                if (inRange(draw)) {
                    drawBand(groupHeader, *y, true);
                }
                advance(y, groupHeader->height);
            }
            if (masterHeader && masterHeader->showInGroup) {
                if (*y + masterHeader->height > available() - pfH) {
                    breakPageUnlessFresh(printer_, y, draw);
                }
                if (inRange(draw)) {
                    drawBand(masterHeader, *y, true);
                }
                advance(y, masterHeader->height);
            }
            processMasterData(printer_, y, draw, pageIndex, n, groupRecords);
            if (masterFooter && masterFooter->showInGroup) {
                printMasterFooter(printer_, y, n, draw, pageIndex);
            }
            recNo = r.recNo;
            const bool ends[3] = {end0, end1, end2};
            for (int level = 2; level >= 0; --level) {
                RepBand* footer = groupFooters[level];
                if (!ends[level] || !footer) {
                    continue;
                }
                if (*y + footer->height > available() - mfH - pfH) {
                    breakPageUnlessFresh(printer_, y, draw);
                }
                if (inRange(draw)) {
                    drawBand(footer, *y, true);
                }
                advance(y, footer->height);
            }
            groupStarted = false;
            if (end2) {
                store.groupRecordsLevel2.clear();
            }
            if (end1) {
                store.groupRecordsLevel1.clear();
            }
            if (end0) {
                store.groupRecordsLevel0.clear();
                groupStarted = true;
                if (masterData->startNewNumeration) {
                    lineNo = 0;
                }
            }
            groupRecords.clear();
        }
        if (masterFooter && !masterFooter->showInGroup) {
            printMasterFooter(printer_, y, n, draw, pageIndex);
        }
    }
}

void ReportEngine::processMasterData(QPrinter* printer_, int* y, bool draw, int* pageIndex, int bandNo,
                                     const QList<int>& records)
{
    const int p = *pageIndex;
    RepPageObject* page = pageList.value(p);
    RepBand* masterData = page ? page->getBand(MasterData, bandNo, 0) : nullptr;
    if (!masterData) {
        return;
    }
    const RepBand* masterFooter = page->getBand(MasterFooter, bandNo, 0);
    const int count = masterData->dataSourceName.isEmpty() ? dataSetRecordCount(p, bandNo)
                                                           : dataSetRecordCountByName(p, masterData->dataSourceName);
    const int pfH = pageFooterHeight();
    const int mfH = masterFooter ? masterFooter->height : 0;
    const QSet<int> chosen(records.cbegin(), records.cend());
    for (int i = 0; i < count && !m_runStopped; ++i) {
        recNo = i;
        if (!chosen.isEmpty() && !chosen.contains(i)) {
            continue;
        }
        ++lineNo;
        drawBand(masterData, *y, false);
        const CrossTableMarks before = crossTableMarks(masterData);
        if (*y + masterData->realHeight > available() - mfH - pfH && outputKind != 2 && *y != m_sheetTop) {
            beginNextPage(printer_, y, draw, false);
            printMasterHeader(y, bandNo, draw, pageIndex);
            m_sheetTop = *y;
        }
        if (inRange(draw)) {
            drawBand(masterData, *y, true);
        } else {
            collectBandValues(masterData);
            skipCrossTableBlocks(masterData);
        }
        advance(y, masterData->realHeight);
        continueCrossTables(printer_, y, draw, pageIndex, masterData, before);
    }
}

// A cross table longer than its field goes on block by block, each on a sheet of its own below the page header
// and the repeated master header (in HTML, below the block before). Both passes take these sheets, painted or
// not, so that the layout pass counts them. `before` is where the tables stood before the row was printed.
void ReportEngine::continueCrossTables(QPrinter* printer_, int* y, bool draw, int* pageIndex, RepBand* masterData,
                                       CrossTableMarks before)
{
    while (!m_runStopped && crossTablesGoOn(masterData, before)) {
        if (outputKind != 2) {
            beginNextPage(printer_, y, draw, false);
            if (m_runStopped) {
                return;
            }
            printMasterHeader(y, masterData->bandNo, draw, pageIndex);
            m_sheetTop = *y;
        }
        before = crossTableMarks(masterData);
        if (inRange(draw)) {
            for (RepFieldObject* field : qAsConst(masterData->fields)) {
                if (field->fieldType == FieldCrossTab) {
                    paintField(field, *y, true);
                }
            }
        } else {
            skipCrossTableBlocks(masterData);
        }
        // A block that printed nothing takes no room: the rows after it begin at the sheet's top.
        if (crossTableMarks(masterData) != before) {
            advance(y, masterData->height);
        }
    }
}

// What painting a band's cross tables would do to them, for a band laid out but not painted on this sheet: each
// table that would print moves on by one block. True when one of them moved and has not ended.
bool ReportEngine::skipCrossTableBlocks(RepBand* band)
{
    bool goesOn = false;
    for (RepFieldObject* field : qAsConst(band->fields)) {
        RepCrossTabObject* table = field->fieldType == FieldCrossTab ? field->crossTab : nullptr;
        if (!table || !field->visible || !evaluateFormula(field)) {
            continue;
        }
        if (!table->isBuilt()) {
            table->buildCells();
        }
        table->setCurrentIndex(table->blockEnd(table->getCurrentIndex()));
        goesOn = goesOn || table->getCurrentIndex() < table->cells.size();
    }
    return goesOn;
}

// The same for a page header or footer: the host is asked for each table as painting asks it (it sizes the table
// the first time), and a table that has not ended makes the page object take another sheet, as painting does.
void ReportEngine::skipSheetCrossTableBlocks(RepBand* band)
{
    bool tables = false;
    for (RepFieldObject* field : qAsConst(band->fields)) {
        if (field->fieldType == FieldCrossTab && field->crossTab) {
            tables = true;
            field->m_recNo = recNo;
            field->reportPage = reportPage;
            emit setField(*field);
        }
    }
    if (tables && skipCrossTableBlocks(band)) {
        m_crossTabPending = true;
    }
}
