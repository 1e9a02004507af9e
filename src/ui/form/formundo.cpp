/*
 * Records each command as a snapshot before and after it. m_done splits the steps into done and
 * undone. Undo and redo restore one snapshot wherever the current form still matches the other.
 */
#include "ui/form/formundo.h"

namespace quorbind {

FormUndo::FormUndo(QWidget *form, QObject *parent) : QObject(parent), m_form(form) {}

void FormUndo::run(const char *what, const std::function<void()> &command) {
    FormSnapshot before = FormSnapshot::take(m_form);
    command();
    // Drops the undone steps beyond m_done, so a new command ends any redo.
    m_steps.resize(m_done);
    m_steps.append(Step{std::move(before), FormSnapshot::take(m_form), what});
    if (m_steps.size() > MaxSteps)
        m_steps.removeFirst();
    m_done = m_steps.size();
    Q_EMIT changed();
}

void FormUndo::undo() {
    if (!canUndo())
        return;
    const Step &step = m_steps.at(--m_done);
    step.before.restoreWhereUnchanged(step.after, FormSnapshot::take(m_form));
    Q_EMIT changed();
}

void FormUndo::redo() {
    if (!canRedo())
        return;
    const Step &step = m_steps.at(m_done++);
    step.after.restoreWhereUnchanged(step.before, FormSnapshot::take(m_form));
    Q_EMIT changed();
}

} // namespace quorbind
