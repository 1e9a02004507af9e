/*
 * Keeps one form snapshot: record replaces it with the present form, undo restores it once and
 * clears it, and both emit changed.
 */
#include "ui/formundo.h"

namespace quorbind {

FormUndo::FormUndo(QWidget *form, QObject *parent) : QObject(parent), m_form(form) {}

void FormUndo::record(const CommandName &what) {
    m_before = FormSnapshot::take(m_form);
    m_what = what;
    Q_EMIT changed();
}

void FormUndo::undo() {
    if (!m_before)
        return;
    const FormSnapshot before = *std::exchange(m_before, std::nullopt);
    m_what = {};
    before.restore();
    Q_EMIT changed();
}

} // namespace quorbind
