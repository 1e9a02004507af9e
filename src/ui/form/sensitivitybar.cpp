#include "ui/form/sensitivitybar.h"

#include <QSignalBlocker>

namespace quorbind {

SensitivityBar::SensitivityBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent) {
    setObjectName(QStringLiteral("ScrollBar1"));
    setRange(0, 300);
    setSingleStep(1);
    setPageStep(1);
    // A scroll bar takes no focus by default; this one is a control of the form.
    setFocusPolicy(Qt::StrongFocus);
    // A scroll bar turns its keys round for scrolling a page (Left adds); this one is a value:
    // Right and the wheel turned up raise it.
    setInvertedControls(false);
    connect(this, &QScrollBar::valueChanged, this, &SensitivityBar::markSet);
    // An arrow pressed at 0 moves nothing, yet the player has chosen 0.
    connect(this, &QScrollBar::actionTriggered, this, &SensitivityBar::markSet);
}

std::optional<int> SensitivityBar::tenths() const {
    if (!m_set)
        return std::nullopt;
    return value();
}

void SensitivityBar::setTenths(std::optional<int> tenths) {
    if (tenths) {
        setValue(*tenths);
        markSet();
        return;
    }
    {
        const QSignalBlocker quiet(this);
        setValue(0);
    }
    m_set = false;
    Q_EMIT shownValueChanged();
}

void SensitivityBar::markSet() {
    m_set = true;
    Q_EMIT shownValueChanged();
}

} // namespace quorbind
