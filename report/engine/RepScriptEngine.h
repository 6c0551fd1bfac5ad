#pragma once

#include <QLoggingCategory>
#include <QPair>
#include <QScriptEngine>
#include <QSet>
#include <QTimer>

Q_DECLARE_LOGGING_CATEGORY(lcReportScript)

// How long scripts may run: each evaluation ends with an error value after perEvaluationMs, and once the
// evaluations since the last reset (a run) have taken perRunMs together, every later one answers an error at once.
struct RepEvaluationBudget
{
    int perEvaluationMs = 1000;
    int perRunMs = 20000;
    qint64 spentMs = 0;

    bool isSpent() const { return spentMs >= perRunMs; }
};

// The report engine's script engine: the report functions (SUM, Replace, ToUpper, ToLower, NumberToWords, Frac,
// Floor, Ceil, Round, debug, QColor) and the report engine object as "ReportEngine" on its standard global object.
// Objects are published without deleteLater, without their child objects and without QObject's own members.
//
// No evaluation ever starts inside another one (it answers an error value instead), none outlives its time limit,
// and while one runs, the events it processes for its time limit deliver no user input.
class RepScriptEngine : public QScriptEngine
{
    Q_OBJECT

public:
    typedef QList<QPair<QString, QScriptValue>> Globals;

    // `parent` is the report engine object; its budget is used when it is one, else the engine's own.
    explicit RepScriptEngine(QObject* parent);

    // Evaluates `program` on the current global object. The result is the program's value, an object's as its
    // text (taken under the same limit, since a toString may be script code), or an error value: the program's
    // uncaught exception, the time limit, the spent budget, or an evaluation already in progress. The debug lines
    // show `shownText` in place of the program when it is given (a formula as the template has it, without the
    // values put into it) and of an uncaught exception its line and text (kind and message). The file name and line
    // number are not used.
    QScriptValue evaluateScript(const QString& program, const QString& fileName = QString(), int lineNumber = 1,
                                const QString& shownText = QString());
    // One evaluation on a global object of its own that inherits the standard global object's members, holding
    // `globals` and a fresh "ReportEngine": nothing the program sets is seen by a later evaluation.
    QScriptValue evaluateIsolated(const QString& program, const QString& shownText, const Globals& globals = {});

    // Calls the global function `name` with `arguments` as one evaluation, under the same limits (a function
    // called directly from C++ could not be stopped); undefined when there is no such function.
    QScriptValue callScriptFunction(const QString& name, const QScriptValueList& arguments = {});

    // Publishes `object` as a global property: a report engine as "ReportEngine", anything else under its object
    // name.
    void exposeToScript(QObject* object);
    // Starts a run on this engine: takes back what scripts did to the standard objects since the engine was made
    // and replaces the global object by a fresh one that inherits the standard global object's members, so that
    // what one run's report script, hooks, formulas and published fields define is gone in the next.
    void startCleanGlobals();

    // A wrapper of `object` with the restricted reach described above.
    static QScriptValue wrap(QScriptEngine* engine, QObject* object);

    RepEvaluationBudget* budget() const { return m_budget; }

private:
    // A standard object as the engine made it: the names of its own members, its prototype, and the values of
    // the members that stay writable.
    struct StandardObject
    {
        QScriptValue object;
        QScriptValue prototype;
        QSet<QString> names;
        QList<QPair<QString, QScriptValue>> writable;
    };
    // A call that puts back state of a standard object that no member shows.
    struct StateReset
    {
        QScriptValue function;
        QScriptValue thisObject;
        QScriptValueList arguments;
    };

    QScriptValue makeError(const QString& message);
    QScriptValue textOfObject(const QScriptValue& object);
    void guardDefinitions();
    void protectStandardObjects();
    void recordStandardObjects();
    void restoreStandardObjects();
    bool isStandardObject(const QScriptValue& value) const;
    QScriptValue restorableDescriptor(const QScriptValue& object, const QString& name, const QScriptValue& descriptor);
    static QScriptValue defineProperty(QScriptContext* context, QScriptEngine* engine);
    static QScriptValue defineProperties(QScriptContext* context, QScriptEngine* engine);
    QScriptValue freshGlobal();

    QScriptValue m_standardGlobal;
    // The standard Error constructor, kept before any script could replace it.
    QScriptValue m_errorConstructor;
    // What fresh global objects inherit: the standard global object's members, read-only.
    QScriptValue m_library;
    // Every object reachable from m_library when the engine was made, as it was then (objectId for the look-up).
    QList<StandardObject> m_standardObjects;
    QSet<qint64> m_standardIds;
    QList<StateReset> m_stateResets;
    // The standard Object.defineProperty and Object.defineProperties, which the scripts see only through
    // defineProperty and defineProperties.
    QScriptValue m_defineProperty;
    QScriptValue m_defineProperties;
    RepEvaluationBudget m_ownBudget;
    RepEvaluationBudget* m_budget = &m_ownBudget;
    QTimer m_limitTimer;
    bool m_timedOut = false;
};
