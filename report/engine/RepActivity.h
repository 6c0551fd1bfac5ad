#pragma once

// What the report engines of this process are doing. The aggregate store is process-wide, so at most one run is in
// progress in the whole process, and nothing that replaces a template or starts a run may happen while a run or a
// script evaluation is in progress (an evaluation processes events, so a timer or a host slot could try). Used on
// the GUI thread only.
class RepActivity
{
public:
    static bool runInProgress();
    static bool evaluationInProgress();
    // True while a run or an evaluation is in progress: no template load or run may start.
    static bool busy();

    // Marks a run for its lifetime; acquired() is false (and nothing is marked) when the process was busy.
    class RunScope
    {
    public:
        RunScope();
        ~RunScope();
        RunScope(const RunScope&) = delete;
        RunScope& operator=(const RunScope&) = delete;
        bool acquired() const { return m_acquired; }

    private:
        bool m_acquired = false;
    };

    // Marks an evaluation for its lifetime; acquired() is false when an evaluation was already in progress.
    class EvaluationScope
    {
    public:
        EvaluationScope();
        ~EvaluationScope();
        EvaluationScope(const EvaluationScope&) = delete;
        EvaluationScope& operator=(const EvaluationScope&) = delete;
        bool acquired() const { return m_acquired; }

    private:
        bool m_acquired = false;
    };
};
