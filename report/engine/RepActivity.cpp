/*
 * Keeps two process-wide flags, one for a run and one for a script evaluation, which RAII scopes
 * set and clear. A run scope is acquired only when neither flag is set, while an evaluation scope
 * only requires that no evaluation is set, so an evaluation may start during a run. A scope that
 * was not acquired clears nothing when it is destroyed, so the holder's flag stays set.
 */
#include "RepActivity.h"

namespace {

bool s_run = false;
bool s_evaluation = false;

} // namespace

bool RepActivity::runInProgress()
{
    return s_run;
}

bool RepActivity::evaluationInProgress()
{
    return s_evaluation;
}

bool RepActivity::busy()
{
    return s_run || s_evaluation;
}

RepActivity::RunScope::RunScope()
    : m_acquired(!busy())
{
    if (m_acquired) {
        s_run = true;
    }
}

RepActivity::RunScope::~RunScope()
{
    if (m_acquired) {
        s_run = false;
    }
}

RepActivity::EvaluationScope::EvaluationScope()
    : m_acquired(!s_evaluation)
{
    if (m_acquired) {
        s_evaluation = true;
    }
}

RepActivity::EvaluationScope::~EvaluationScope()
{
    if (m_acquired) {
        s_evaluation = false;
    }
}
