/*
 * Loads a report template from XML into pages and a report script, builds each page's data sources
 * on request, and turns field texts into printed text. A field text goes through expandVariables,
 * then templateParts cuts it into literal parts, marks, references and formula tags. fieldValue
 * reads references from the page's SQL or inline source, or asks the host through the setValue
 * signal. Formula tags and conditions run on the formula script engine, each in an isolated
 * evaluation. The current report page, record number and sheet number (reportPage, recNo, curPage)
 * are shared state that these methods read but never set. Both script engines are made with this
 * object as parent, which per RepScriptEngine gives them this object's evaluation budget.
 */
#include "ReportEngine.h"

#include "RepActivity.h"
#include "RepAggregateStore.h"
#include "RepBand.h"
#include "RepDsInline.h"
#include "RepDsPlugin.h"
#include "RepFieldObject.h"
#include "RepPageObject.h"
#include "RepSql.h"
#include "RepTemplateFormat.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QTime>

Q_LOGGING_CATEGORY(lcReport, "corvane.report")

using RepExpression::Part;

ReportEngine::ReportEngine(QObject* parent)
    : QObject(parent)
    , templateDoc(QStringLiteral("Reports"))
{
    // The two types are registered by name so that they can travel in QVariant and in queued
    // signals.
    qRegisterMetaType<DataSetInfo>("DataSetInfo");
    qRegisterMetaType<PageList>("PageList");
    // Both engines are children of this object, so Qt deletes them with it; m_formulaEngine
    // evaluates the formula tags and conditions in this file.
    scriptEngine = new RepScriptEngine(this);
    m_formulaEngine = new RepScriptEngine(this);
}

ReportEngine::~ReportEngine()
{
    // Pages are owned here, and painter and printer are deleted too, so a printer accepted by
    // setPrinter belongs to the engine from then on.
    qDeleteAll(pageList);
    pageList.clear();
    delete painter;
    delete printer;
}

bool ReportEngine::setPrinter(QPrinter* printer_)
{
    // Only the first printer is taken: while one is set, another is refused and stays the
    // caller's.
    if (printer) {
        return false;
    }
    printer = printer_;
    return true;
}

// ---- Loading ----

bool ReportEngine::openTemplate(const QString& fileName)
{
    // Replacing the template frees the pages and data sources, which a run or evaluation in
    // progress would still be using.
    if (RepActivity::busy()) {
        qCDebug(lcReport) << "Template not loaded while a run or an evaluation is in progress";
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QDomDocument document;
    // Parsed without namespace processing; on failure the previous template stays in place.
    if (!document.setContent(&file, false)) {
        qCWarning(lcReport) << "Report file not found";
        return false;
    }
    file.close();
    // Collected aggregates belong to the previous template and are dropped before the new one is
    // read.
    RepAggregateStore::instance().clearCollected();
    templateDoc = document;
    readTemplate();
    return true;
}

void ReportEngine::readTemplate()
{
    // Sources are freed while pageList still holds the pages, because freeDataSources clears the
    // page pointers to them; deleting the pages first would leave those pointers uncleared.
    const QList<int> sourcePages = m_dataSources.keys();
    for (int page : sourcePages) {
        freeDataSources(page);
    }
    qDeleteAll(pageList);
    pageList.clear();
    script.clear();
    const QDomElement root = templateDoc.documentElement();
    // Only direct children of the root are read: each Report becomes a page in document order, and
    // the script comes from a Script element whose first child is a CDATA section, the last such
    // element winning.
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (element.tagName() == QLatin1String("Report")) {
            auto* page = new RepPageObject;
            page->readXml(this, element);
            pageList.append(page);
        } else if (element.tagName() == QLatin1String("Script")) {
            const QDomNode first = element.firstChild();
            if (first.isCDATASection()) {
                script = first.toCDATASection().data();
            }
        }
    }
}

void ReportEngine::freeDataSources(int pageIndex)
{
    // take removes the page's entry, so a second call finds nothing and deletes nothing twice.
    const QList<RepDsAbstract*> sources = m_dataSources.take(pageIndex);
    // A page pointer that still names one of these sources would dangle after the deletion below.
    if (RepPageObject* page = pageList.value(pageIndex)) {
        if (sources.contains(page->sqlSource)) {
            page->sqlSource = nullptr;
        }
        if (sources.contains(page->dataSource)) {
            page->dataSource = nullptr;
        }
    }
    qDeleteAll(sources);
}

void ReportEngine::readDataSources(int pageIndex)
{
    freeDataSources(pageIndex);
    RepPageObject* page = pageList.value(pageIndex);
    if (!page) {
        return;
    }
    const QDomElement report = templateDoc.elementsByTagName(QStringLiteral("Report")).item(pageIndex).toElement();
    QList<RepDsAbstract*>& made = m_dataSources[pageIndex];
    // A source that a later element of the page supersedes is freed at once.
    const auto replace = [&made](auto*& slot, auto* source) {
        // Only a source this page made is deleted; a pointer set from elsewhere is just
        // overwritten.
        if (slot && made.contains(slot)) {
            made.removeAll(slot);
            delete slot;
        }
        slot = source;
        made.append(source);
    };
    for (QDomNode node = report.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (element.tagName() != QLatin1String("DataSource")) {
            continue;
        }
        const QString type = element.attribute(QStringLiteral("type"));
        // An SQL source is counted only when its database opens: the count goes to the entry with
        // its name, else to data set 1 of the page, else to a new entry as data set 1.
        if (type == QLatin1String("SQL")) {
            auto* sql = new RepSql(this);
            sql->loadXML(element);
            replace(page->sqlSource, sql);
            if (sql->openDb()) {
                const int count = sql->getRecordCount();
                const QString name = sql->name();
                if (!setDataSetRecordCountByName(pageIndex, name, count) &&
                    !setDataSetRecordCount(pageIndex, 1, count)) {
                    dataSetInfoList.append(DataSetInfo{name, pageIndex, 1, count});
                }
            }
        } else if (type == QLatin1String("INLINE")) {
            // An inline source is always counted, under its name or as a new data set 1; a plugin
            // attribute picks RepDsPlugin, and a later DataSource of the same kind replaces an
            // earlier one.
            RepDsAbstract* source = nullptr;
            if (element.attribute(QStringLiteral("plugin")).isEmpty()) {
                source = new RepDsInline(this);
            } else {
                source = new RepDsPlugin(this);
            }
            source->loadXML(element);
            const int count = source->getRecordCount();
            if (!setDataSetRecordCountByName(pageIndex, source->name(), count)) {
                dataSetInfoList.append(DataSetInfo{source->name(), pageIndex, 1, count});
            }
            replace(page->dataSource, source);
        }
    }
}

// ---- Record counts ----

int ReportEngine::dataSetRecordCount(int page, int dataSetNo) const
{
    // The last matching entry wins; 0 when none matches.
    int count = 0;
    for (const DataSetInfo& info : dataSetInfoList) {
        if (info.reportPage == page && info.dataSetNo == dataSetNo) {
            count = info.recordCount;
        }
    }
    return count;
}

int ReportEngine::dataSetRecordCountByName(int page, const QString& name) const
{
    // Matched by name instead, again the last match; 0 when none matches.
    int count = 0;
    for (const DataSetInfo& info : dataSetInfoList) {
        if (info.reportPage == page && info.dataSetName == name) {
            count = info.recordCount;
        }
    }
    return count;
}

bool ReportEngine::setDataSetRecordCount(int page, int dataSetNo, int count)
{
    // Every matching entry is updated; false tells the caller that no entry exists yet.
    bool matched = false;
    for (DataSetInfo& info : dataSetInfoList) {
        if (info.reportPage == page && info.dataSetNo == dataSetNo) {
            info.recordCount = count;
            matched = true;
        }
    }
    return matched;
}

bool ReportEngine::setDataSetRecordCountByName(int page, const QString& name, int count)
{
    bool matched = false;
    for (DataSetInfo& info : dataSetInfoList) {
        if (info.reportPage == page && info.dataSetName == name) {
            info.recordCount = count;
            matched = true;
        }
    }
    return matched;
}

// ---- Field expressions ----

QString ReportEngine::expandFieldExpression(RepBand* band, const QString& text, bool richText, bool collect,
                                            const QString& format)
{
    QString result;
    // The format is applied once to the whole joined text, after every part is in place.
    for (const Part& part : expandFieldParts(band, text, richText, collect, format)) {
        result += part.text;
    }
    return formatNumber(result, format);
}

QList<Part> ReportEngine::expandFieldParts(RepBand* band, const QString& text, bool richText, bool collect,
                                           const QString& format)
{
    // The template's own text is cut into parts before any value goes in, so no value is ever read as a
    // reference, a mark or a formula. What a value brings in, directly or through a formula, prints as it reads
    // (printedValue); the template's own text prints as written, its alternative texts included.
    QList<Part> result;
    const auto literal = [&result](const QString& printed) {
        Part part;
        part.text = printed;
        result.append(part);
    };
    const QList<Part> parts = templateParts(expandVariables(text, format));
    for (const Part& part : parts) {
        switch (part.kind) {
        // A mark switches the rest of this text to rich text, so later tags print as text with
        // their references filled in instead of being evaluated.
        case Part::Mark:
            richText = true;
            result.append(part);
            break;
        case Part::Reference:
            // The brackets are cut off: "[a.b]" asks for "a.b".
            literal(RepExpression::printedValue(referenceValue(part.text.mid(1, part.text.size() - 2), collect)));
            break;
        case Part::Tag:
            if (!richText) {
                literal(RepExpression::printedValue(evaluateFormulaTag(band, part.text, format, collect)));
            } else {
                literal(plainReferenceValues(part.text, collect, true));
            }
            break;
        case Part::Literal:
            result.append(part);
            break;
        }
    }
    return result;
}

QList<Part> ReportEngine::templateParts(const QString& text)
{
    // Keyed by the text after variable expansion, so the same field text on every row is cut only
    // once.
    const auto found = m_templateParts.constFind(text);
    if (found != m_templateParts.constEnd()) {
        return found.value();
    }
    QList<Part> parts = RepExpression::splitFieldText(RepExpression::escapeIfConditions(text));
    // The cost counts the text once as key and each part's text once: a 10-character text cut into
    // parts totalling 10 characters costs 20.
    int characters = text.size();
    for (Part& part : parts) {
        if (part.kind == Part::Literal) {
            // Only literal parts have their comparison escapes undone; tags keep them until
            // evaluateFormulaTag has removed the angle brackets.
            part.text = RepExpression::undoComparisonEscapes(part.text);
        }
        characters += part.text.size();
    }
    // Texts with a page number, the time or a line number in them are new on every sheet or row, and such a text
    // can be long: the store is bounded by the number of texts and by the characters it holds, and starts again
    // when either bound is reached. A text longer than the whole store is cut again each time.
    constexpr int maxTexts = 4096;
    constexpr int maxCharacters = 1 << 20;
    if (characters > maxCharacters) {
        return parts;
    }
    if (m_templateParts.size() >= maxTexts || m_templatePartsCharacters + characters > maxCharacters) {
        m_templateParts.clear();
        m_templatePartsCharacters = 0;
    }
    m_templateParts.insert(text, parts);
    m_templatePartsCharacters += characters;
    return parts;
}

QString ReportEngine::referenceValue(const QString& name, bool collect)
{
    // -1 reads the current record.
    const QString value = fieldValue(name, -1);
    if (collect) {
        RepAggregateEntry entry;
        entry.paramName = name;
        // The collected name has every bracket removed.
        entry.paramName.remove(QLatin1Char('['));
        entry.paramName.remove(QLatin1Char(']'));
        entry.value = value;
        entry.recNo = recNo;
        entry.reportPage = reportPage;
        // A value already collected is not added again.
        RepAggregateStore::instance().aggregateEntries.appendUnlessPresent(entry);
    }
    return value;
}

// The references of `text` replaced by their values as plain text; with `printed` the rest is a tag printed as
// text (after a rich-text mark), whose comparison escapes are undone, and the values are as printed.
QString ReportEngine::plainReferenceValues(const QString& text, bool collect, bool printed)
{
    // With printed, only the template's own text between references has its escapes undone; values
    // are never unescaped.
    const auto own = [printed](const QString& part) {
        return printed ? RepExpression::undoComparisonEscapes(part) : part;
    };
    // A reference is an opening bracket followed by a non-digit, up to the nearest closing
    // bracket, across lines too: "[x]" matches and "[1]" does not.
    static const QRegularExpression reference(QStringLiteral("\\[\\D.*?]"),
                                              QRegularExpression::DotMatchesEverythingOption);
    QString result;
    int done = 0;
    QRegularExpressionMatchIterator it = reference.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += own(text.mid(done, match.capturedStart(0) - done));
        const QString found = match.captured(0);
        const QString value = referenceValue(found.mid(1, found.size() - 2), collect);
        result += printed ? RepExpression::printedValue(value) : value;
        done = match.capturedEnd(0);
    }
    result += own(text.mid(done));
    return result;
}

QString ReportEngine::evaluateFormulaTag(RepBand* band, const QString& tag, const QString& format, bool collect)
{
    QString formula = tag;
    // The angle brackets are removed before the escapes are undone, so the comparison signs that
    // the escapes stand for survive in the formula.
    formula.remove(QLatin1Char('<'));
    formula.remove(QLatin1Char('>'));
    formula = RepExpression::undoComparisonEscapes(formula);
    // Aggregates are rewritten first, then references get their values, which are collected for
    // aggregates when collect is set.
    const QString program = RepExpression::insertReferenceValues(
        RepExpression::rewriteAggregates(formula),
        [this, collect](const QString& name) { return referenceValue(name, collect); });
    // Without a band, showInGroup is false and groupLevel is 0.
    const RepScriptEngine::Globals globals = {
        {QStringLiteral("showInGroup"), QScriptValue(band ? band->showInGroup : false)},
        {QStringLiteral("groupLevel"), QScriptValue(band ? band->groupLevel : 0)}};
    // The formula without its values is what the debug lines show; the result's text is formatted
    // like any other field.
    return formatNumber(m_formulaEngine->evaluateIsolated(program, formula, globals).toString(), format);
}

QStringList ReportEngine::findFieldRefs(const QString& text)
{
    return RepExpression::findReferences(text);
}

QString ReportEngine::fieldValue(const QString& reference, int recNo_)
{
    QString name = reference;
    name.remove(QLatin1Char('['));
    name.remove(QLatin1Char(']'));
    // A negative record number means the current record.
    const int record = recNo_ < 0 ? recNo : recNo_;
    if (RepPageObject* page = pageList.value(reportPage)) {
        // The SQL source is tried before the inline or plugin one; a source matches when its name
        // appears anywhere in the reference, and its "name." prefix is removed before the look-up.
        for (RepDsAbstract* source : {static_cast<RepDsAbstract*>(page->sqlSource), page->dataSource}) {
            if (source && name.contains(source->name())) {
                name.remove(source->name() + QLatin1Char('.'));
                return source->getValue(name, record);
            }
        }
    }
    // Otherwise the host answers by filling answer through the setValue signal; when nothing fills
    // it, the invalid QVariant gives empty text.
    QVariant answer;
    emit setValue(record, name, answer, reportPage);
    return answer.toString();
}

QString ReportEngine::substituteFieldRefs(const QString& text, bool quoteText)
{
    const auto valueOf = [this](const QString& name) { return fieldValue(name, -1); };
    // With quoteText the values go in the way insertReferenceValues puts them into formulas;
    // otherwise they go in as plain text.
    if (quoteText) {
        return RepExpression::insertReferenceValues(text, valueOf);
    }
    return plainReferenceValues(text, false, false);
}

QString ReportEngine::scriptWithValues(const QString& scriptText)
{
    // Variables are expanded with no format, so a date takes the locale's short form.
    return RepExpression::insertReferenceValues(RepExpression::rewriteAggregates(expandVariables(scriptText, {})),
                                                [this](const QString& name) { return fieldValue(name, -1); });
}

QImage ReportEngine::hostImage(const QString& reference)
{
    QString name = reference;
    name.remove(QLatin1Char('['));
    name.remove(QLatin1Char(']'));
    QImage image;
    // The image is whatever a receiver of the signal fills in; it stays a null image when none
    // does.
    emit setValueImage(recNo, name, image, reportPage);
    return image;
}

QImage ReportEngine::dataSourceImage(const QString& reference)
{
    RepPageObject* page = pageList.value(reportPage);
    // Only the SQL source supplies images, and the prefix removed is that source's object name.
    if (!page || !page->sqlSource) {
        return QImage();
    }
    QString name = reference;
    name.remove(QLatin1Char('['));
    name.remove(QLatin1Char(']'));
    name.remove(page->sqlSource->objectName() + QLatin1Char('.'));
    return page->sqlSource->fieldImage(name, recNo);
}

QString ReportEngine::formatNumber(const QString& value, const QString& format)
{
    return RepExpression::formatNumber(value, format);
}

// ---- Variables ----

QString ReportEngine::expandVariables(const QString& text, const QString& format)
{
    // Every variable is written in angle brackets.
    if (!text.contains(QLatin1Char('<'))) {
        return text;
    }
    QString result = text;
    // Each written form is replaced wherever it occurs; Date and Time take the field's format, the
    // line variables none.
    static const char* const names[] = {"Date", "Time", "Page", "TotalPages", "LineNo", "LineCount"};
    for (const char* name : names) {
        const QString written = QLatin1Char('<') + QLatin1String(name) + QLatin1Char('>');
        if (!result.contains(written)) {
            continue;
        }
        const QLatin1String variable(name);
        QString value;
        if (variable == QLatin1String("Page")) {
            value = QString::number(curPage);
        } else if (variable == QLatin1String("TotalPages")) {
            value = QString::number(totalPages);
        } else if (variable == QLatin1String("Date") || variable == QLatin1String("Time")) {
            value = variableValue(variable, format).toString();
        } else {
            value = variableValue(variable, QString()).toString();
        }
        result.replace(written, value);
    }
    return result;
}

QVariant ReportEngine::variableValue(const QString& name, const QString& format)
{
    if (name == QLatin1String("Date")) {
        QString pattern;
        if (format.isEmpty()) {
            // An empty format uses the locale's short date, and a format starting with D drops the
            // D: "Ddd.MM.yyyy" gives the pattern "dd.MM.yyyy".
            pattern = QLocale().dateFormat(QLocale::ShortFormat);
        } else if (format.startsWith(QLatin1Char('D'))) {
            pattern = format.mid(1);
        } else {
            pattern = format;
        }
        QString date = QLocale().toString(QDate::currentDate(), pattern);
        if (!date.isEmpty()) {
            // The first letter is upper-cased, which matters for patterns that begin with a day or
            // month name.
            date[0] = date.at(0).toUpper();
        }
        return date;
    }
    if (name == QLatin1String("Time")) {
        return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    }
    if (name == QLatin1String("LineNo")) {
        // Without level-0 groups the line is the record number counted from 1 (record 4 prints 5);
        // with them it is lineNo.
        const int line = RepAggregateStore::instance().groupRecordsLevel0.isEmpty() ? recNo + 1 : lineNo;
        return QString::number(line);
    }
    if (name == QLatin1String("LineCount")) {
        // The highest record collected for this page plus one: records 0 to 9 give 10, and no
        // records give 1.
        int highest = -1;
        for (const RepAggregateEntry& entry : RepAggregateStore::instance().aggregateEntries) {
            if (entry.reportPage == reportPage) {
                highest = qMax(highest, entry.recNo);
            }
        }
        return highest + 1 > 0 ? highest + 1 : 1;
    }
    // An unknown name gives an invalid QVariant, whose text is empty.
    return QVariant();
}

// ---- Conditions and highlighting ----

QScriptValue ReportEngine::evaluateCondition(const QString& condition)
{
    // References are filled in as they are for formulas, and the condition runs isolated on the
    // formula engine, so nothing it sets reaches later conditions.
    return m_formulaEngine->evaluateIsolated(substituteFieldRefs(condition, true), condition);
}

bool ReportEngine::evaluateFormula(RepFieldObject* field)
{
    // A printing text of at most one character is a flag: "1" prints, while "0", "x" and empty do
    // not; longer text is a condition.
    if (field->printing.size() <= 1) {
        bool ok = false;
        const int flag = field->printing.toInt(&ok, 10);
        return ok && flag != 0;
    }
    return evaluateCondition(field->printing).toBool();
}

QVariant ReportEngine::applyHighlighting(RepFieldObject* field, HighlightKind kind)
{
    if (field->highlighting.isEmpty()) {
        switch (kind) {
        case Bold:
            // On Qt 5's weight scale Medium is 57 and DemiBold 63, so DemiBold and heavier count
            // as bold.
            return field->font.weight() > 57;
        case Italic:
            return field->font.style() != QFont::StyleNormal;
        case Underline:
            return field->font.underline();
        case StrikeOut:
            return field->font.strikeOut();
        case FontColor:
            return colorToRgbaText(field->savedFontColor);
        case BackgroundColor:
            return colorToRgbaText(field->savedBackgroundColor);
        }
    }
    // With rules present but none for this colour, the saved colour is used; the other kinds
    // without a rule give an invalid QVariant below.
    if (kind == FontColor && !field->highlighting.contains(QLatin1String("fontColor"))) {
        return colorToRgbaText(field->savedFontColor);
    }
    if (kind == BackgroundColor && !field->highlighting.contains(QLatin1String("backgroundColor"))) {
        return colorToRgbaText(field->savedBackgroundColor);
    }

    // Indexed by kind, so the order must follow HighlightKind from Bold to BackgroundColor.
    static const char* const words[] = {"bold", "italic", "underline", "strikeout", "fontColor", "backgroundColor"};
    const QString word = QLatin1String(words[kind]);
    // The first part is the condition and each later ';'-separated part is a rule; the first rule
    // that contains the word decides.
    const QStringList parts = field->highlighting.split(QLatin1Char(';'));
    const QString condition = parts.first();
    for (int i = 1; i < parts.size(); ++i) {
        QString rule = parts.at(i);
        if (rule.isEmpty() || !rule.contains(word)) {
            continue;
        }
        rule.remove(word + QLatin1Char('='));
        if (kind == FontColor || kind == BackgroundColor) {
            const QColor saved = kind == FontColor ? field->savedFontColor : field->savedBackgroundColor;
            // A quote after the rule's first character, with the saved colour as the other branch,
            // makes a choice between two texts: condition "[x]>5" with "fontColor=?#ff0000"
            // becomes "[x]>5?'#ff0000':'" plus the saved colour's text plus "'".
            rule.insert(1, QLatin1Char('\''));
            const QString expression =
                condition + rule + QStringLiteral("':'") + colorToRgbaText(saved) + QLatin1Char('\'');
            return evaluateCondition(expression).toString();
        }
        // For the font flags the rule is appended as written and the result is read as an integer.
        return evaluateCondition(condition + rule).toInt32();
    }
    return QVariant();
}

void ReportEngine::setEvaluationLimits(int perEvaluationMs, int perRunMs)
{
    // These limits live in the budget that both script engines share.
    m_budget.perEvaluationMs = perEvaluationMs;
    m_budget.perRunMs = perRunMs;
}

void ReportEngine::resetEvaluationBudget()
{
    // Clearing the spent time starts a new run, so a budget used up by the previous run no longer
    // blocks evaluations.
    m_budget.spentMs = 0;
}
