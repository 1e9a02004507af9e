#include "ui/form/formundo.h"

namespace quorbind {

FormUndo::FormUndo(QWidget *form, QObject *parent) : QObject(parent), m_form(form) {}

void FormUndo::run(const char *what, const std::function<void()> &command) {
    FormSnapshot before = FormSnapshot::take(m_form);
    command();
    m_before = std::move(before);
    m_after = FormSnapshot::take(m_form);
    m_what = what;
    Q_EMIT changed();
}

void FormUndo::undo() {
    if (!m_before || !m_after)
        return;
    const FormSnapshot before = *std::exchange(m_before, std::nullopt);
    const FormSnapshot after = *std::exchange(m_after, std::nullopt);
    m_what = nullptr;
    before.restoreWhereUnchanged(after, FormSnapshot::take(m_form));
    Q_EMIT changed();
}

} // namespace quorbind
