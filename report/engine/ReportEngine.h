#pragma once

#include "GraphData.h"
#include "RepEngineTypes.h"
#include "RepExpressionText.h"
#include "RepScriptEngine.h"

#include <QDomDocument>
#include <QHash>
#include <QImage>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QPen>
#include <QPrinter>
#include <QRect>
#include <QScriptValue>
#include <QString>
#include <QUrl>
#include <QVarLengthArray>
#include <QVariant>

class QAction;
class QPaintDevice;
class QPainter;
class QPixmap;
class QPrintPreviewWidget;
class RepDsAbstract;
class RepFieldObject;
class RepPageObject;
struct RepBand;
class QTextDocument;

Q_DECLARE_LOGGING_CATEGORY(lcReport)

// The report engine: one loaded template (document, page objects, report script), the state of a run over it, and
// the evaluation of its field texts, printing conditions and highlighting rules. Everything the template refers to
// and no data source of the page supplies is asked of the host through the signals, which the host answers
// synchronously by writing into the reference argument.
//
// An answer is data wherever it goes: printed text shows it exactly as it stands, and a formula, a condition, a
// highlighting rule or the report script receives it only as an escaped literal. Scripts see the engine, its pages
// (through pageList) and the published fields, never deleteLater, child objects or QObject's own members; loading
// and output are plain members that no script can call. No template load starts while a run or an evaluation is in
// progress anywhere in the process (RepActivity).
class ReportEngine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(PageList pageList READ pages)

public:
    enum HighlightKind { Bold = 0, Italic = 1, Underline = 2, StrikeOut = 3, FontColor = 4, BackgroundColor = 5 };

    explicit ReportEngine(QObject* parent = nullptr);
    // Deletes the page objects, and the painter and printer the engine holds.
    ~ReportEngine() override;

    // Keeps `printer` (the engine then owns it) when the engine has none yet; false, keeping the earlier one,
    // otherwise.
    bool setPrinter(QPrinter* printer);

    // Reads and parses the template file (a resource path too). Only on success are the document, the pages, the
    // script and the aggregate store replaced; a file that cannot be opened or parsed, or a load while the process
    // is busy with a run or an evaluation, changes nothing and gives false.
    bool openTemplate(const QString& fileName);
    // Rebuilds the page objects and the script from the document, freeing the data sources of the previous run.
    void readTemplate();
    // Creates the data sources of page object `pageIndex` from its "DataSource" elements, replacing (and freeing)
    // the ones made for that page before, and records their record counts in dataSetInfoList.
    void readDataSources(int pageIndex);

    // Record-count bookkeeping; names compare exactly. The look-ups give the last matching entry's count, 0 when
    // none; the setters change every matching entry and say whether there was one.
    int dataSetRecordCount(int page, int dataSetNo) const;
    int dataSetRecordCountByName(int page, const QString& name) const;
    bool setDataSetRecordCount(int page, int dataSetNo, int count);
    bool setDataSetRecordCountByName(int page, const QString& name, int count);

    // The printed text of a field's value text: variables, references, formula tags (unless rich text is on; the
    // first rich-text mark turns it on) and the number format. With `collect` every reference's value is recorded
    // in the aggregate store. `band` gives the formulas "showInGroup" and "groupLevel"; it may be null.
    QString expandFieldExpression(RepBand* band, const QString& text, bool richText, bool collect,
                                  const QString& format);
    // The same as parts, so that a painter tells the text's own marks from a value that reads like one: every
    // part is Literal (printed as it stands) or Mark. The number format is not applied.
    QList<RepExpression::Part> expandFieldParts(RepBand* band, const QString& text, bool richText, bool collect,
                                                const QString& format);
    // Every reference of the text, brackets included, in order.
    static QStringList findFieldRefs(const QString& text);
    // The value of one reference (brackets may be included) for record `recNo` (negative: the current record):
    // from the page's SQL source or other source when the reference contains its name, else from the host.
    QString fieldValue(const QString& reference, int recNo = -1);
    // `text` with each reference replaced by its own value: as script literals with `quoteText`, as plain text
    // without.
    QString substituteFieldRefs(const QString& text, bool quoteText);
    // The report script ready to run: variables expanded, aggregate names rewritten, references as literals.
    QString scriptWithValues(const QString& scriptText);
    QImage hostImage(const QString& reference);
    QImage dataSourceImage(const QString& reference);
    static QString formatNumber(const QString& value, const QString& format);

    // The text with the built-in variables <Date>, <Time>, <Page>, <TotalPages>, <LineNo> and <LineCount>
    // replaced; `format` is the field's format (only <Date> uses it).
    QString expandVariables(const QString& text, const QString& format);
    // "Date", "Time", "LineNo" or "LineCount"; an invalid variant for any other name.
    QVariant variableValue(const QString& name, const QString& format);

    // The field's printing condition for the current record.
    bool evaluateFormula(RepFieldObject* field);
    // One highlighting attribute for the current record: a number (styles; a boolean without highlighting) or a
    // colour text (the empty text for no colour); invalid when no rule decides.
    QVariant applyHighlighting(RepFieldObject* field, HighlightKind kind);

    // Time limits of every script evaluation; a run resets the budget at its start.
    RepEvaluationBudget* evaluationBudget() { return &m_budget; }
    void setEvaluationLimits(int perEvaluationMs, int perRunMs);
    void resetEvaluationBudget();

    PageList pages() const { return pageList; }

    // ---- Output (printing, preview, PDF and HTML) ----
    // Each answers whether the output was written (painter began, printer not in error after the end, file
    // written and read back whole, at least one sheet printed, and one within the printer's page range); otherwise
    // outputError() says why and nothing is opened. A PDF or HTML file is written beside its target (RepTargetFile)
    // and takes the target's name only when the output succeeded, so a failing one leaves whatever stood under that
    // name as it was. A run asked for while one is in progress anywhere in the
    // process does nothing and answers false. A written file that is to be opened goes to
    // QDesktopServices::openUrl, whose "file" handler may be the launcher that sees a viewer fail (RepViewer).
    bool printOrPreview(bool fitToWidth, bool direct, const QString& printerName);
    // Afterwards the engine's printer names `fileName`.
    bool printToPdf(const QString& fileName, bool open);
    // HTML is laid out on a device of its own with the printer's resolution: the engine's printer, and the PDF it
    // wrote last, are never touched.
    bool printToHtml(const QString& fileName, bool open);
    // One run on `printer` (a print dialog's), as printPreview() makes, that answers whether it printed. A PDF
    // printer with a file name (the dialog's "print to file") writes that file as printToPdf() does.
    bool printOn(QPrinter* printer);
    QString outputError() const { return m_outputError; }
    // After a written file that was to be opened: why no viewer could be started for it, when that was known before
    // the output call returned; empty otherwise. A failure found later is sent by viewerFailed(), or, while the
    // preview dialog is open, shown in a box over it (as the dialog's HTML save shows one found at once).
    QString openError() const { return m_openError; }
    bool eventFilter(QObject* watched, QEvent* event) override;

    // ---- Painting (device units on painter; template units scaled by scaleX and scaleY) ----
    QPen borderPen(RepFieldObject* field);
    void paintShape(RepFieldObject* field, int x, int y, int w, int h, QPen pen);
    void drawLineField(RepFieldObject* field, int bandTop);
    // Sets printer, painter and scale up for page object pageIndex. A page object whose printable width or height
    // is not positive is marked unusable (pageUsable() false) and prints no sheets.
    void preparePage(QPrinter* printer, int pageIndex);
    bool pageUsable() const { return m_pageUsable; }
    // The current page object's frame ("border") on the current sheet; called when a sheet begins.
    void drawPageFrame(bool draw);
    void drawWatermark(bool draw);
    // Measures a band (its realHeight) and, with draw, paints its fields; bandTop is in template units below the
    // top of the printable area.
    void drawBand(RepBand* band, int bandTop, bool draw);
    void paintField(RepFieldObject* field, int bandTop, bool draw);
    void applyFieldFont(RepFieldObject* field);
    // Text fitting, off unless a host turns it on: a plain upright-or-turned text field with a fixed box whose text
    // does not fit its room (its box less what other text fields of the band cover at its top or bottom edge)
    // prints smaller, in half points down to 7 points, and one that does not fit even then prints at 7 points cut
    // after the last line its room holds, ending in an ellipsis. A text that fits prints as the template has it.
    // The size is chosen for each drawing; the field keeps the template's font. In a room of one line, line breaks
    // print as spaces, in marked text (rendering mode 1) and in rich-text fields as well.
    void setTextFitting(bool on) { m_textFitting = on; }
    bool textFitting() const { return m_textFitting; }
    // Every fragment of the document holding a reference or a formula, visited once in document order, replaced
    // by its expanded text as plain text in the fragment's own format. With a room height (not negative), an
    // expanded text that lands on a line the room holds only one of has its line breaks as spaces.
    void expandDocumentReferences(QTextDocument* doc, RepBand* band, qreal roomHeight = -1);

public slots:
    // One run: a layout pass, the report script, a drawing pass, on the given printer.
    void printPreview(QPrinter* printer);

public:
    PageList pageList;
    QPixmap* pageWatermark = nullptr;
    QPrinter* printer = nullptr;
    QPainter* painter = nullptr;
    int recNo = 0;
    int lineNo = 0;
    int reportPage = 0;
    double scaleY = 1.0;
    double scaleX = 1.0;
    int pageHeight = 0;
    int pageWidth = 0;
    int marginsLeft = 0;
    int marginsRight = 0;
    int marginsTop = 0;
    int marginsBottom = 0;
    int curPage = 0;
    int totalPages = 0;
    int pageOrientation = 0;
    float watermarkOpacity = 1.0f;
    QString script;
    // The engine the report script and its hooks run on: the same object for the report engine's whole life.
    RepScriptEngine* scriptEngine = nullptr;
    QPrintPreviewWidget* previewWidget = nullptr;
    QList<QAction*> previewActions;
    QDomDocument templateDoc;
    int fromPage = 0;
    int toPage = 0;
    QList<DataSetInfo> dataSetInfoList;
    QString html;
    int outputKind = 0;
    QPrinter::PrinterMode printerMode = QPrinter::HighResolution;

signals:
    void setValue(int recNo, QString paramName, QVariant& paramValue, int reportPage);
    void setField(RepFieldObject& fieldObject);
    void setValueImage(int recNo, QString paramName, QImage& paramValue, int reportPage);
    void setValueDiagram(GraphDataList& data);
    void newPage(int page);
    void setDSInfo(DataSetInfo& dsInfo);
    void previewDestroyed();
    // The viewer of a file written and opened by an output call that has returned could not be started; `message`
    // names the file.
    void viewerFailed(const QString& message);

private slots:
    void exportTo();

private:
    // The run behind printPreview and the output operations: layout on `layoutPrinter`, painting on `device`
    // (the printer itself, or the HTML measuring device). False, with outputError(), when nothing could be painted.
    bool runReport(QPrinter* layoutPrinter, QPaintDevice* device);
    // Writes the PDF file `fileName` through `target`, or through the engine's own printer (made a PDF printer)
    // when `target` is null: beside the file first, read back whole, then renamed over it.
    bool writePdf(QPrinter* target, const QString& fileName);
    void runReportScript();
    void processPage(QPrinter* printer, bool draw, int* pageIndex, bool firstPage);
    void beginNextPage(QPrinter* printer, int* y, bool draw, bool withTitle);
    void printPageHeader(int* y, bool draw);
    void printPageFooter(bool draw);
    void printReportTitle(int* y, bool draw);
    void printMasterHeader(int* y, int bandNo, bool draw, int* pageIndex);
    void printMasterFooter(QPrinter* printer, int* y, int bandNo, bool draw, int* pageIndex);
    void printReportSummary(QPrinter* printer, int* y, bool draw, int* pageIndex);
    void processBands(QPrinter* printer, int* y, bool draw, int* pageIndex);
    void processMasterData(QPrinter* printer, int* y, bool draw, int* pageIndex, int bandNo, const QList<int>& records);
    void collectBandValues(RepBand* band);
    void continueCrossTables(QPrinter* printer, int* y, bool draw, int* pageIndex, RepBand* masterData,
                             QVarLengthArray<int, 4> before);
    bool skipCrossTableBlocks(RepBand* band);
    void skipSheetCrossTableBlocks(RepBand* band);
    // Each run starts its script engines afresh: the engines stay (scriptEngine is one object for the report
    // engine's life), but nothing a formula or the report script defined, or changed in the standard objects
    // (Math, String.prototype, ...), in an earlier run is seen.
    void startFreshScriptEngines();
    bool inRange(bool draw) const;
    int available() const;
    int pageFooterHeight() const;
    // Starts a new sheet unless nothing but the sheet's fixed top is on it yet, so that a band taller than a
    // sheet gets one sheet to itself instead of a run of empty ones.
    void breakPageUnlessFresh(QPrinter* printer, int* y, bool draw);
    QScriptValue callFieldHook(RepFieldObject* field, const char* suffix, const QString& argument, bool withArgument);
    void paintCrossTab(RepFieldObject* field, int bandTop, bool draw);
    struct FittedText;
    // How a text field's printed text goes into its w by h device box (flags: its text flags), when fitting is on
    // and applies to the field; `fitted` false otherwise. The painter's font is the field's again afterwards.
    FittedText fitFieldText(RepFieldObject* field, const QString& text, int flags, int w, int h);
    void onPreviewDestroyed();
    // Asks for a viewer of the written file; `failure` is what is said when none can be started.
    void openInViewer(const QString& fileName, const QString& failure);
    void onViewerFinished(const QUrl& url, bool opened);
    void showPreviewNotice(const QString& text);

    bool m_textFitting = false;
    bool m_pageUsable = true;
    // The frame preparePage worked out for its page object, in device units of an unturned sheet.
    bool m_pageFramed = false;
    QRect m_pageFrame;
    QPen m_pageFramePen;
    // y right after the current sheet's page header (and repeated master header): the sheet holds nothing more.
    int m_sheetTop = 0;
    // A cross table in a page header or footer ran past its sheet: the page object adds sheets until it ends.
    bool m_crossTabPending = false;
    bool m_continuingCrossTab = false;
    bool m_runStopped = false;
    QPaintDevice* m_runDevice = nullptr;
    // The printer the run in progress lays out on (the engine's own, a preview's, or the HTML layout printer).
    QPrinter* m_runPrinter = nullptr;
    QString m_outputError;
    QString m_openError;
    // What to say, per file given to the viewer, should its viewer not start.
    QHash<QUrl, QString> m_viewerFailures;
    bool m_openingViewer = false;
    // The engine's printer writes the file of the last printToPdf.
    bool m_printerSetToPdf = false;
    QAction* m_actExpToPdf = nullptr;
    QAction* m_actExpToHtml = nullptr;

private:
    // The parts of a field text with its variables in and before any value goes in (literals with their
    // comparison escapes undone), cut once per distinct text: every row prints the same texts again.
    QList<RepExpression::Part> templateParts(const QString& text);
    QString referenceValue(const QString& name, bool collect);
    QString plainReferenceValues(const QString& text, bool collect, bool printed);
    QString evaluateFormulaTag(RepBand* band, const QString& tag, const QString& format, bool collect);
    QScriptValue evaluateCondition(const QString& condition);
    void freeDataSources(int pageIndex);
    void adoptDataSource(int pageIndex, RepDsAbstract*& slot, RepDsAbstract* source);

    // Formulas, conditions and highlighting rules, each on globals of its own.
    RepScriptEngine* m_formulaEngine = nullptr;
    RepEvaluationBudget m_budget;
    // The data sources made for each page object by the last readDataSources.
    QHash<int, QList<RepDsAbstract*>> m_dataSources;
    QHash<QString, QList<RepExpression::Part>> m_templateParts;
    // The characters of the stored texts and of their parts.
    int m_templatePartsCharacters = 0;
};
