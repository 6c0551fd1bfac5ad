#include "RepScriptEngine.h"

#include "NumberToWords.h"
#include "RepActivity.h"
#include "RepAggregateStore.h"
#include "RepEngineTypes.h"
#include "RepExpressionText.h"
#include "RepPageObject.h"
#include "ReportEngine.h"

#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScriptValueIterator>
#include <QtMath>
#include <climits>
#include <cmath>

Q_LOGGING_CATEGORY(lcReportScript, "corvane.report.script", QtWarningMsg)

namespace {

// How often a running script lets the time limit be checked.
constexpr int processEventsIntervalMs = 20;

const QScriptEngine::QObjectWrapOptions wrapOptions =
    QScriptEngine::ExcludeChildObjects | QScriptEngine::ExcludeSuperClassContents | QScriptEngine::ExcludeDeleteLater;

// Installed on the application while a script runs: the events processed for the time limit must not act on user
// input (a click could otherwise close the window whose report is being evaluated).
class InputBlocker : public QObject
{
public:
    InputBlocker()
    {
        if (QCoreApplication* app = QCoreApplication::instance()) {
            app->installEventFilter(this);
        }
    }
    ~InputBlocker() override
    {
        if (QCoreApplication* app = QCoreApplication::instance()) {
            app->removeEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        Q_UNUSED(watched);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::Gesture:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        case QEvent::Close:
            if (event->spontaneous()) {
                event->ignore();
                return true;
            }
            return false;
        default:
            return false;
        }
    }
};

// A global through which a value is handed to a helper program: "\x01" and the word, a name no formula uses by
// chance.
QString handOverName(const char* word)
{
    return QString(QChar(1)) + QLatin1String(word);
}

double numberArgument(QScriptContext* context, int index)
{
    bool ok = false;
    const double value = context->argument(index).toString().toDouble(&ok);
    return ok ? value : 0.0;
}

// The 32-bit integer for a whole number computed in double precision: NaN gives 0, anything past the range its
// nearest bound.
int clampToInt(double value)
{
    if (qIsNaN(value)) {
        return 0;
    }
    if (value >= double(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= double(INT_MIN)) {
        return INT_MIN;
    }
    return int(value);
}

QScriptValue scriptAggregate(QScriptContext* context, QScriptEngine* engine)
{
    const int kind = context->argument(0).toInt32();
    QString name = context->argument(1).toString();
    name.remove(QLatin1Char('\''));

    const RepAggregateStore& store = RepAggregateStore::instance();
    const QScriptValue global = engine->globalObject();
    const QList<int>* group = nullptr;
    switch (global.property(QStringLiteral("groupLevel")).toInt32()) {
    case 0:
        group = &store.groupRecordsLevel0;
        break;
    case 1:
        group = &store.groupRecordsLevel1;
        break;
    case 2:
        group = &store.groupRecordsLevel2;
        break;
    default:
        break;
    }
    const bool groupMode = group && !group->isEmpty() && global.property(QStringLiteral("showInGroup")).toBool();

    double sum = 0.0;
    int count = 0;
    double maximum = 0.0;
    double minimum = 0.0;
    const auto fold = [&](const QVariant& value) {
        bool ok = false;
        double number = value.toString().toDouble(&ok);
        if (!ok) {
            number = 0.0;
        }
        sum += number;
        maximum = count == 0 ? number : qMax(maximum, number);
        minimum = count == 0 ? number : qMin(minimum, number);
        ++count;
    };
    for (const RepAggregateEntry& entry : store.aggregateEntries) {
        if (entry.paramName != name) {
            continue;
        }
        if (groupMode) {
            for (int recNo : *group) {
                if (recNo == entry.recNo) {
                    fold(entry.value);
                }
            }
        } else if (!entry.value.toString().isEmpty()) {
            fold(entry.value);
        }
    }
    switch (kind) {
    case 0:
        return QScriptValue(sum);
    case 1:
        return count > 0 ? QScriptValue(sum / count) : QScriptValue(0);
    case 2:
        return QScriptValue(count);
    case 3:
        return QScriptValue(maximum);
    case 4:
        return QScriptValue(minimum);
    default:
        return QScriptValue(0);
    }
}

QScriptValue scriptReplace(QScriptContext* context, QScriptEngine*)
{
    QString text = context->argument(0).toString();
    return QScriptValue(text.replace(context->argument(1).toString(), context->argument(2).toString()));
}

QScriptValue scriptToUpper(QScriptContext* context, QScriptEngine*)
{
    return QScriptValue(context->argument(0).toString().toUpper());
}

QScriptValue scriptToLower(QScriptContext* context, QScriptEngine*)
{
    return QScriptValue(context->argument(0).toString().toLower());
}

QScriptValue scriptNumberToWords(QScriptContext* context, QScriptEngine*)
{
    return QScriptValue(numberToWordsByLanguage(numberArgument(context, 1), context->argument(0).toString()));
}

// Hundredths of the fractional part, rounded: 0 to 100.
QScriptValue scriptFrac(QScriptContext* context, QScriptEngine*)
{
    const double x = numberArgument(context, 0);
    return QScriptValue(clampToInt(std::trunc((x - std::floor(x)) * 100.0 + 0.5)));
}

QScriptValue scriptFloor(QScriptContext* context, QScriptEngine*)
{
    return QScriptValue(clampToInt(std::floor(numberArgument(context, 0))));
}

QScriptValue scriptCeil(QScriptContext* context, QScriptEngine*)
{
    return QScriptValue(clampToInt(std::ceil(numberArgument(context, 0))));
}

// Halves upwards, also for negative numbers: Round(-2.5) is -2.
QScriptValue scriptRound(QScriptContext* context, QScriptEngine*)
{
    const double x = numberArgument(context, 0);
    if (x >= 0) {
        return QScriptValue(clampToInt(std::trunc(x + 0.5)));
    }
    const double n = std::trunc(x - 1.0);
    return QScriptValue(clampToInt(std::trunc(x - n + 0.5) + n));
}

// An error is written with its kind, message and line.
QScriptValue scriptDebug(QScriptContext* context, QScriptEngine*)
{
    const QScriptValue value = context->argument(0);
    QString text = value.toString();
    if (value.isError()) {
        const QScriptValue line = value.property(QStringLiteral("lineNumber"));
        if (line.isNumber()) {
            text += QStringLiteral(" at line ") + QString::number(line.toInt32());
        }
    }
    qCDebug(lcReportScript).noquote() << text;
    return QScriptValue(QString());
}

QScriptValue scriptColor(QScriptContext* context, QScriptEngine* engine)
{
    const auto component = [context](int index) { return qBound(0, context->argument(index).toInt32(), 255); };
    return engine->newVariant(QVariant::fromValue(QColor(component(0), component(1), component(2), 255)));
}

QScriptValue pageListToScript(QScriptEngine* engine, const PageList& pages)
{
    QScriptValue array = engine->newArray(uint(pages.size()));
    for (int i = 0; i < pages.size(); ++i) {
        array.setProperty(quint32(i), RepScriptEngine::wrap(engine, pages.at(i)));
    }
    return array;
}

// The property is read-only: nothing is ever converted back.
void pageListFromScript(const QScriptValue&, PageList&) {}

} // namespace

RepScriptEngine::RepScriptEngine(QObject* parent)
    : QScriptEngine(parent)
{
    static const struct
    {
        const char* name;
        QScriptEngine::FunctionSignature function;
    } functions[] = {{"SUM", scriptAggregate},
                     {"Replace", scriptReplace},
                     {"ToUpper", scriptToUpper},
                     {"ToLower", scriptToLower},
                     {"NumberToWords", scriptNumberToWords},
                     {"Frac", scriptFrac},
                     {"Floor", scriptFloor},
                     {"Ceil", scriptCeil},
                     {"Round", scriptRound},
                     {"debug", scriptDebug},
                     {"QColor", scriptColor}};
    QScriptValue global = globalObject();
    for (const auto& row : functions) {
        global.setProperty(QLatin1String(row.name), newFunction(row.function, 0), QScriptValue::KeepExistingFlags);
    }
    qScriptRegisterMetaType<PageList>(this, pageListToScript, pageListFromScript);
    m_standardGlobal = global;
    m_errorConstructor = global.property(QStringLiteral("Error"));

    if (auto* engine = qobject_cast<ReportEngine*>(parent)) {
        m_budget = engine->evaluationBudget();
    }
    if (parent) {
        exposeToScript(parent);
    }
    guardDefinitions();
    protectStandardObjects();
    recordStandardObjects();

    setProcessEventsInterval(processEventsIntervalMs);
    m_limitTimer.setSingleShot(true);
    connect(&m_limitTimer, &QTimer::timeout, this, [this]() {
        if (isEvaluating()) {
            m_timedOut = true;
            abortEvaluation();
        }
    });
}

QScriptValue RepScriptEngine::wrap(QScriptEngine* engine, QObject* object)
{
    QScriptValue wrapper = engine->newQObject(object, QScriptEngine::QtOwnership, wrapOptions);
    // The default prototype of wrapped objects offers findChild and findChildren, which would reach child objects
    // after all; an empty object stands in for it.
    wrapper.setPrototype(engine->newObject());
    return wrapper;
}

void RepScriptEngine::exposeToScript(QObject* object)
{
    const QString name = qobject_cast<ReportEngine*>(object) ? QStringLiteral("ReportEngine") : object->objectName();
    globalObject().setProperty(name, wrap(this, object), QScriptValue::KeepExistingFlags);
}

// Qt Script cannot delete a member that a script made non-configurable, so the scripts' Object.defineProperty and
// Object.defineProperties keep whatever they define on a standard object one that the next run can take back: a
// member they add or redefine is configurable, and of a non-configurable member only the value may change (it stays
// writable when it was). On any other object they are the standard functions.
void RepScriptEngine::guardDefinitions()
{
    QScriptValue object = m_standardGlobal.property(QStringLiteral("Object"));
    m_defineProperty = object.property(QStringLiteral("defineProperty"));
    m_defineProperties = object.property(QStringLiteral("defineProperties"));
    object.setProperty(QStringLiteral("defineProperty"), newFunction(defineProperty, 3),
                       QScriptValue::KeepExistingFlags);
    object.setProperty(QStringLiteral("defineProperties"), newFunction(defineProperties, 2),
                       QScriptValue::KeepExistingFlags);
}

QScriptValue RepScriptEngine::restorableDescriptor(const QScriptValue& object, const QString& name,
                                                   const QScriptValue& descriptor)
{
    if (!descriptor.isObject()) {
        return descriptor; // the standard function throws its TypeError
    }
    // Without a prototype: nothing a script added to Object.prototype becomes part of the copy.
    QScriptValue copy = newObject();
    copy.setPrototype(QScriptValue(QScriptValue::NullValue));
    for (const char* field : {"value", "writable", "get", "set", "enumerable", "configurable"}) {
        const QScriptValue value = descriptor.property(QLatin1String(field));
        if (value.isValid()) {
            copy.setProperty(QLatin1String(field), value);
        }
    }
    const QScriptValue::PropertyFlags flags = object.propertyFlags(name);
    if (!(flags & QScriptValue::Undeletable)) {
        copy.setProperty(QStringLiteral("configurable"), QScriptValue(true));
    } else if (!(flags & QScriptValue::ReadOnly) && copy.property(QStringLiteral("writable")).isValid()) {
        copy.setProperty(QStringLiteral("writable"), QScriptValue(true));
    }
    return copy;
}

QScriptValue RepScriptEngine::defineProperty(QScriptContext* context, QScriptEngine* engine)
{
    auto* self = static_cast<RepScriptEngine*>(engine);
    QScriptValueList arguments = {context->argument(0), context->argument(1), context->argument(2)};
    if (self->isStandardObject(arguments.at(0))) {
        const QString name = arguments.at(1).toString();
        arguments[1] = QScriptValue(name);
        arguments[2] = self->restorableDescriptor(arguments.at(0), name, arguments.at(2));
    }
    return self->m_defineProperty.call(context->thisObject(), arguments);
}

QScriptValue RepScriptEngine::defineProperties(QScriptContext* context, QScriptEngine* engine)
{
    auto* self = static_cast<RepScriptEngine*>(engine);
    QScriptValueList arguments = {context->argument(0), context->argument(1)};
    if (self->isStandardObject(arguments.at(0)) && arguments.at(1).isObject()) {
        QScriptValue members = engine->newObject();
        QScriptValueIterator it(arguments.at(1));
        while (it.hasNext()) {
            it.next();
            if (!(it.flags() & QScriptValue::SkipInEnumeration)) {
                members.setProperty(it.name(), self->restorableDescriptor(arguments.at(0), it.name(), it.value()));
            }
        }
        arguments[1] = members;
    }
    return self->m_defineProperties.call(context->thisObject(), arguments);
}

// Evaluations share this engine, so what one formula changed in the standard objects would be seen by the next.
// Every member they have now (the constructors, their prototypes, Math and JSON) becomes read-only, and fresh
// globals inherit from a read-only copy of the global object's members (the global object itself ignores property
// flags). The engine has no Object.freeze, so members a script adds to these objects are not prevented; they last
// until the next run starts (restoreStandardObjects).
void RepScriptEngine::protectStandardObjects()
{
    m_library = newObject();
    QList<QScriptValue> targets;
    QScriptValueIterator globals(m_standardGlobal);
    while (globals.hasNext()) {
        globals.next();
        const QScriptValue value = globals.value();
        m_library.setProperty(globals.scriptName(), value, QScriptValue::ReadOnly | QScriptValue::Undeletable);
        if (value.isObject() && !value.isQObject()) {
            targets.append(value);
            const QScriptValue prototype = value.property(QStringLiteral("prototype"));
            if (prototype.isObject()) {
                targets.append(prototype);
            }
        }
    }
    for (QScriptValue target : qAsConst(targets)) {
        QScriptValueIterator it(target);
        while (it.hasNext()) {
            it.next();
            target.setProperty(it.scriptName(), it.value(),
                               it.flags() | QScriptValue::ReadOnly | QScriptValue::Undeletable);
        }
    }
}

// The objects reachable from the library through members and prototypes, and what standard objects hold besides
// their members: RegExp's last match (RegExp.$1 and the like), which an empty match resets, and the time value of
// Date.prototype, which its own setters change. The members of a wrapped QObject are its properties and functions,
// never followed (reading them would run its code); its prototype is.
void RepScriptEngine::recordStandardObjects()
{
    QList<QScriptValue> pending = {m_library};
    while (!pending.isEmpty()) {
        const QScriptValue object = pending.takeLast();
        if (!object.isObject() || m_standardIds.contains(object.objectId())) {
            continue;
        }
        m_standardIds.insert(object.objectId());
        StandardObject standard{object, object.prototype(), {}, {}};
        pending.append(standard.prototype);
        QScriptValueIterator it(object);
        while (it.hasNext()) {
            it.next();
            standard.names.insert(it.name());
            if (object.isQObject() || (it.flags() & (QScriptValue::PropertyGetter | QScriptValue::PropertySetter))) {
                continue;
            }
            pending.append(it.value());
            if (!(it.flags() & QScriptValue::ReadOnly)) {
                standard.writable.append({it.name(), it.value()});
            }
        }
        m_standardObjects.append(standard);
    }

    const QScriptValue regExpExec = m_standardGlobal.property(QStringLiteral("RegExp"))
                                        .property(QStringLiteral("prototype"))
                                        .property(QStringLiteral("exec"));
    const QScriptValue datePrototype =
        m_standardGlobal.property(QStringLiteral("Date")).property(QStringLiteral("prototype"));
    m_stateResets = {{regExpExec, newRegExp(QStringLiteral("(?:)"), QString()), {QScriptValue(QString())}},
                     {datePrototype.property(QStringLiteral("setTime")), datePrototype, {QScriptValue(qQNaN())}}};
}

bool RepScriptEngine::isStandardObject(const QScriptValue& value) const
{
    return value.isObject() && m_standardIds.contains(value.objectId());
}

// Members a script added go (accessors too: both flags delete whatever the member is), replaced prototypes come
// back, the writable members get their first values again.
void RepScriptEngine::restoreStandardObjects()
{
    for (StandardObject& standard : m_standardObjects) {
        QStringList added;
        QScriptValueIterator it(standard.object);
        while (it.hasNext()) {
            it.next();
            if (!standard.names.contains(it.name())) {
                added.append(it.name());
            }
        }
        for (const QString& name : qAsConst(added)) {
            standard.object.setProperty(name, QScriptValue(),
                                        QScriptValue::PropertyGetter | QScriptValue::PropertySetter);
        }
        if (!standard.object.prototype().strictlyEquals(standard.prototype)) {
            standard.object.setPrototype(standard.prototype);
        }
    }
    for (StateReset& reset : m_stateResets) {
        reset.function.call(reset.thisObject, reset.arguments);
    }
    for (StandardObject& standard : m_standardObjects) {
        for (const auto& member : qAsConst(standard.writable)) {
            standard.object.setProperty(member.first, member.second);
        }
    }
}

QScriptValue RepScriptEngine::freshGlobal()
{
    QScriptValue fresh = newObject();
    fresh.setPrototype(m_library);
    if (auto* engine = qobject_cast<ReportEngine*>(parent())) {
        fresh.setProperty(QStringLiteral("ReportEngine"), wrap(this, engine));
    }
    return fresh;
}

void RepScriptEngine::startCleanGlobals()
{
    restoreStandardObjects();
    setGlobalObject(freshGlobal());
}

QScriptValue RepScriptEngine::makeError(const QString& message)
{
    clearExceptions();
    return m_errorConstructor.construct(QScriptValueList() << QScriptValue(message));
}

QScriptValue RepScriptEngine::evaluateIsolated(const QString& program, const QString& shownText, const Globals& globals)
{
    if (RepActivity::evaluationInProgress()) {
        qCDebug(lcReportScript).noquote() << "evaluation refused inside another one:" << shownText;
        return makeError(ReportEngine::tr("公式不能在另一公式运行时计算"));
    }
    QScriptValue fresh = freshGlobal();
    for (const auto& global : globals) {
        fresh.setProperty(global.first, global.second);
    }
    setGlobalObject(fresh);
    const QScriptValue value = evaluateScript(program, QString(), 1, shownText);
    setGlobalObject(m_standardGlobal);
    return value;
}

QScriptValue RepScriptEngine::callScriptFunction(const QString& name, const QScriptValueList& arguments)
{
    // Even looking the function up may run script code (a getter), so that happens inside the evaluation too. Most
    // names (a hook for every field of every row) are no function at all: where no getter or setter stands in the
    // way, the value is read here without running script code, and anything but a function answers at once.
    QScriptValue global = globalObject();
    const QScriptValue::PropertyFlags flags = global.propertyFlags(name);
    if (!(flags & (QScriptValue::PropertyGetter | QScriptValue::PropertySetter)) &&
        !global.property(name).isFunction()) {
        return QScriptValue(QScriptValue::UndefinedValue);
    }
    const QString hidden = handOverName("arguments");
    QScriptValue list = newArray(uint(arguments.size()));
    for (int i = 0; i < arguments.size(); ++i) {
        list.setProperty(quint32(i), arguments.at(i));
    }
    global.setProperty(hidden, list);
    const QString function = QStringLiteral("this[") + RepExpression::scriptLiteral(name) + QLatin1Char(']');
    const QString program = QStringLiteral("typeof ") + function + QStringLiteral(" === 'function' ? ") + function +
                            QStringLiteral(".apply(this, this['\\x01arguments']) : undefined");
    const QScriptValue value = evaluateScript(program, QString(), 1, name + QStringLiteral("()"));
    global.setProperty(hidden, QScriptValue());
    return value;
}

// An object's text may come from script code (its own toString), so it is taken inside an evaluation, where the
// time limit holds, and handed back as a plain text.
QScriptValue RepScriptEngine::textOfObject(const QScriptValue& object)
{
    const QString hidden = handOverName("result");
    static const QString program = QStringLiteral("(function (v) {"
                                                  "  var text = 'Error';"
                                                  "  try { text = String(v); } catch (e) {}"
                                                  "  return text;"
                                                  "})(this['\\x01result'])");
    QScriptValue global = globalObject();
    global.setProperty(hidden, object);
    const QScriptValue text = evaluate(program);
    global.setProperty(hidden, QScriptValue());
    clearExceptions();
    return QScriptValue(text.toString());
}

QScriptValue RepScriptEngine::evaluateScript(const QString& program, const QString& fileName, int lineNumber,
                                             const QString& shownText)
{
    Q_UNUSED(fileName);
    Q_UNUSED(lineNumber);
    const QString shown = shownText.isNull() ? program : shownText;
    RepActivity::EvaluationScope scope;
    if (!scope.acquired()) {
        qCDebug(lcReportScript).noquote() << "evaluation refused inside another one:" << shown;
        return makeError(ReportEngine::tr("公式不能在另一公式运行时计算"));
    }
    if (m_budget->isSpent()) {
        qCDebug(lcReportScript).noquote() << "time budget of the run spent, not evaluated:" << shown;
        return makeError(ReportEngine::tr("报表的脚本运行时间已用完"));
    }

    const qint64 allowed = qMin<qint64>(m_budget->perEvaluationMs, m_budget->perRunMs - m_budget->spentMs);
    QScriptValue value;
    bool threw = false;
    int line = 0;
    {
        InputBlocker blocker;
        m_timedOut = false;
        QElapsedTimer clock;
        clock.start();
        if (QCoreApplication::instance()) {
            m_limitTimer.start(int(qMax<qint64>(allowed, 0)));
        }
        value = evaluate(program, QString(), 1);
        threw = hasUncaughtException();
        line = threw ? uncaughtExceptionLineNumber() : 0;
        if (!m_timedOut && value.isObject()) {
            value = textOfObject(value);
        }
        m_limitTimer.stop();
        m_budget->spentMs += clock.elapsed();
    }

    qCDebug(lcReportScript).noquote() << shown;
    if (m_timedOut) {
        qCDebug(lcReportScript).noquote() << "formulaStr: " + shown;
        qCDebug(lcReportScript).noquote() << "evaluation ended at its time limit of" << allowed << "ms";
        return makeError(ReportEngine::tr("公式运行超过时间限制"));
    }
    if (threw) {
        // The error's text is its kind and message (a thrown value other than an error: its own text).
        qCDebug(lcReportScript).noquote() << "formulaStr: " + shown;
        qCDebug(lcReportScript).noquote()
            << "uncaught exception at line" << QString::number(line) + QLatin1Char(':') << value.toString();
    }
    return value;
}
