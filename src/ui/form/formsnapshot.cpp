#include "ui/form/formsnapshot.h"

#include "ui/form/keypicker.h"
#include "ui/form/sensitivitybar.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

namespace quorbind {
namespace {

// The bars of text areas and lists scroll their view; only a free-standing bar is a setting.
bool isSettingBar(const QScrollBar *bar) {
    for (const QWidget *widget = bar->parentWidget(); widget; widget = widget->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(widget) ||
            qobject_cast<const QComboBox *>(widget))
            return false;
    }
    return true;
}

// The states of `before` whose control stands in `now` as in `since`; the three lists hold
// the same controls in the same order, having been taken of the same form.
template <class State>
QList<State> unchangedSince(const QList<State> &before, const QList<State> &since,
                            const QList<State> &now) {
    if (since.size() != before.size() || now.size() != before.size())
        return {};
    QList<State> kept;
    for (qsizetype at = 0; at < before.size(); ++at) {
        if (now.at(at) == since.at(at))
            kept << before.at(at);
    }
    return kept;
}

} // namespace

FormSnapshot FormSnapshot::take(const QWidget *root) {
    FormSnapshot snapshot;
    for (KeyPicker *picker : root->findChildren<KeyPicker *>())
        snapshot.m_pickers << PickerState{picker, picker->currentIndex(), picker->currentText()};
    for (QLineEdit *field : root->findChildren<QLineEdit *>()) {
        // A picker's own edit field is its text, kept with the picker.
        if (!qobject_cast<QComboBox *>(field->parentWidget()))
            snapshot.m_fields << FieldState{field, field->text(), field->isEnabled()};
    }
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))
            snapshot.m_buttons << ButtonState{button, button->isChecked()};
    }
    for (QScrollBar *bar : root->findChildren<QScrollBar *>()) {
        if (isSettingBar(bar)) {
            const auto *sensitivity = qobject_cast<SensitivityBar *>(bar);
            snapshot.m_bars << BarState{bar, bar->value(), !sensitivity || sensitivity->isSet()};
        }
    }
    return snapshot;
}

void FormSnapshot::restoreWhereUnchanged(const FormSnapshot &since, const FormSnapshot &now) const {
    FormSnapshot kept;
    kept.m_pickers = unchangedSince(m_pickers, since.m_pickers, now.m_pickers);
    kept.m_fields = unchangedSince(m_fields, since.m_fields, now.m_fields);
    kept.m_buttons = unchangedSince(m_buttons, since.m_buttons, now.m_buttons);
    kept.m_bars = unchangedSince(m_bars, since.m_bars, now.m_bars);
    kept.restore();
}

void FormSnapshot::restore() const {
    // Buttons first: the cycle mode relabels its fields. Fields next, through their change
    // handlers, and only then their enabled states, which those handlers also set.
    for (const ButtonState &state : m_buttons) {
        if (state.button)
            state.button->setChecked(state.checked);
    }
    for (const FieldState &state : m_fields) {
        if (state.field)
            state.field->setText(state.text);
    }
    for (const FieldState &state : m_fields) {
        if (state.field)
            state.field->setEnabled(state.enabled);
    }
    for (const PickerState &state : m_pickers) {
        if (!state.picker)
            continue;
        state.picker->setCurrentIndex(state.index);
        // Text typed without selecting an entry comes back as it was, still no value.
        if (state.index < 0)
            state.picker->setEditText(state.text);
    }
    for (const BarState &state : m_bars) {
        if (!state.bar)
            continue;
        // The sensitivity bar comes back "never moved" if it was.
        if (auto *sensitivity = qobject_cast<SensitivityBar *>(state.bar.data()))
            sensitivity->setTenths(state.set ? std::optional<int>(state.value) : std::nullopt);
        else
            state.bar->setValue(state.value);
    }
}

} // namespace quorbind
