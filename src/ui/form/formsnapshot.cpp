/*
 * Captures every control that the player sets under a root widget into five lists: key pickers,
 * line edits, check and radio buttons, free-standing scroll bars, and game choices. Each entry
 * holds a QPointer, so a control destroyed since it was taken is skipped rather than touched.
 * take() fills the lists and restore() replays them in a fixed order. restoreWhereUnchanged()
 * filters the entries by position against two later snapshots. toValues() and restoreValues() turn
 * the state into lists of strings keyed by object name, and restoreValues() goes through a fresh
 * take() and restore().
 */
#include "ui/form/formsnapshot.h"

#include "ui/form/gamechoice.h"
#include "ui/form/keypicker.h"
#include "ui/form/sensitivitybar.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>

namespace quorbind {
namespace {

// The bars of text areas and lists scroll their view; only a free-standing bar is a setting.
bool isSettingBar(const QScrollBar *bar) {
    // Every ancestor up to the top is checked, not just the direct parent, so a bar at any depth
    // below a scroll area or combo box is left out.
    for (const QWidget *widget = bar->parentWidget(); widget; widget = widget->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(widget) ||
            qobject_cast<const QComboBox *>(widget))
            return false;
    }
    // A bar with no such ancestor counts as a setting, and so does a bar with no parent at all.
    return true;
}

// The states of `before` whose control stands in `now` as in `since`; the three lists hold
// the same controls in the same order, having been taken of the same form.
template <class State>
QList<State> unchangedSince(const QList<State> &before, const QList<State> &since,
                            const QList<State> &now) {
    // Lists of different lengths cannot be paired by position, so nothing is restored for that
    // kind of control.
    if (since.size() != before.size() || now.size() != before.size())
        return {};
    QList<State> kept;
    for (qsizetype at = 0; at < before.size(); ++at) {
        // The defaulted == compares the whole state, pointer included. Example: a field reads "a"
        // before a command and "b" after it (`since`). If it still reads "b" now, "a" is kept. If
        // the player has typed "c", the field is dropped.
        if (now.at(at) == since.at(at))
            kept << before.at(at);
    }
    return kept;
}

} // namespace

// Within each list, entries follow findChildren order, which is the order that
// restoreWhereUnchanged() relies on.
FormSnapshot FormSnapshot::take(const QWidget *root) {
    FormSnapshot snapshot;
    for (KeyPicker *picker : root->findChildren<KeyPicker *>())
        snapshot.m_pickers << PickerState{picker, picker->currentIndex(), picker->currentText()};
    for (QLineEdit *field : root->findChildren<QLineEdit *>()) {
        // A picker's own edit field is its text, kept with the picker; a number box's is the
        // number, which follows the setting it shows.
        if (!qobject_cast<QComboBox *>(field->parentWidget()) &&
            !qobject_cast<QAbstractSpinBox *>(field->parentWidget()))
            snapshot.m_fields << FieldState{field, field->text(), field->isEnabled()};
    }
    // Only check boxes and radio buttons are taken; other buttons, such as push buttons, hold no
    // setting.
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))
            snapshot.m_buttons << ButtonState{button, button->isChecked()};
    }
    for (QScrollBar *bar : root->findChildren<QScrollBar *>()) {
        if (isSettingBar(bar)) {
            const auto *sensitivity = qobject_cast<SensitivityBar *>(bar);
            // Every bar other than a SensitivityBar counts as set; a SensitivityBar counts as set
            // only if isSet() says so.
            snapshot.m_bars << BarState{bar, bar->value(), !sensitivity || sensitivity->isSet()};
        }
    }
    for (GameChoice *game : root->findChildren<GameChoice *>())
        snapshot.m_games << GameState{game, game->version()};
    return snapshot;
}

namespace {

// Markers used in the values: a picker stores [Entry or Typed, text], a field [text, On or Off], a
// button [On or Off], a bar [number or empty], and a game [key].
const QString On = QStringLiteral("on");
const QString Off = QStringLiteral("off");
const QString Entry = QStringLiteral("entry");
const QString Typed = QStringLiteral("typed");

} // namespace

// Controls with no object name, or destroyed since, are left out. QMap::insert replaces, so if two
// controls share a name, the one written later wins: pickers first, then fields, buttons, bars and
// games.
QMap<QString, QStringList> FormSnapshot::toValues() const {
    QMap<QString, QStringList> values;
    for (const PickerState &state : m_pickers) {
        if (state.picker && !state.picker->objectName().isEmpty())
            values.insert(state.picker->objectName(),
                          {state.index >= 0 ? Entry : Typed, state.text});
    }
    for (const FieldState &state : m_fields) {
        if (state.field && !state.field->objectName().isEmpty())
            values.insert(state.field->objectName(), {state.text, state.enabled ? On : Off});
    }
    for (const ButtonState &state : m_buttons) {
        if (state.button && !state.button->objectName().isEmpty())
            values.insert(state.button->objectName(), {state.checked ? On : Off});
    }
    for (const BarState &state : m_bars) {
        if (state.bar && !state.bar->objectName().isEmpty())
            values.insert(state.bar->objectName(),
                          {state.set ? QString::number(state.value) : QString()});
    }
    for (const GameState &state : m_games) {
        if (state.game && !state.game->objectName().isEmpty())
            values.insert(state.game->objectName(),
                          {gameVersionInfo(state.version).key.toString()});
    }
    return values;
}

// Starting from the current state means a control that `values` does not name, or names with a
// value of the wrong shape, is put back exactly as it stands.
void FormSnapshot::restoreValues(const QWidget *root, const QMap<QString, QStringList> &values) {
    FormSnapshot snapshot = take(root);
    const auto valueOf = [&values](const QObject *control) {
        return control ? values.value(control->objectName()) : QStringList();
    };
    for (PickerState &state : snapshot.m_pickers) {
        const QStringList value = valueOf(state.picker);
        if (value.size() != 2)
            continue;
        state.text = value.at(1);
        // The entry is looked up by its text in the current list. If it is no longer listed,
        // findText gives -1 and the text comes back as typed text. Any first item other than Entry
        // also means typed.
        state.index = value.at(0) == Entry ? state.picker->findText(state.text) : -1;
    }
    for (FieldState &state : snapshot.m_fields) {
        const QStringList value = valueOf(state.field);
        if (value.size() != 2)
            continue;
        state.text = value.at(0);
        // Any second item other than On disables the field.
        state.enabled = value.at(1) == On;
    }
    for (ButtonState &state : snapshot.m_buttons) {
        const QStringList value = valueOf(state.button);
        // Only an exact On or Off is accepted; anything else leaves the check as it is.
        if (value.size() == 1 && (value.at(0) == On || value.at(0) == Off))
            state.checked = value.at(0) == On;
    }
    for (BarState &state : snapshot.m_bars) {
        const QStringList value = valueOf(state.bar);
        if (value.size() != 1)
            continue;
        bool number = false;
        // An empty or non-numeric value makes `number` false: the bar is then marked unset and
        // keeps its current value. A number outside the range is clamped, so "250" on a bar from 0
        // to 200 gives 200.
        const int read = value.at(0).toInt(&number);
        state.set = number;
        if (number)
            state.value = std::clamp(read, state.bar->minimum(), state.bar->maximum());
    }
    for (GameState &state : snapshot.m_games) {
        const QStringList value = valueOf(state.game);
        if (value.size() != 1)
            continue;
        // A key that does not parse leaves the current version in place.
        if (const std::optional<GameVersion> version = parseGameVersion(value.at(0)))
            state.version = *version;
    }
    snapshot.restore();
}

// `this` is the state to go back to, `since` is the state this snapshot's change led to, and `now`
// is the current form. Each kind of control is filtered on its own.
void FormSnapshot::restoreWhereUnchanged(const FormSnapshot &since, const FormSnapshot &now) const {
    FormSnapshot kept;
    kept.m_pickers = unchangedSince(m_pickers, since.m_pickers, now.m_pickers);
    kept.m_fields = unchangedSince(m_fields, since.m_fields, now.m_fields);
    kept.m_buttons = unchangedSince(m_buttons, since.m_buttons, now.m_buttons);
    kept.m_bars = unchangedSince(m_bars, since.m_bars, now.m_bars);
    kept.m_games = unchangedSince(m_games, since.m_games, now.m_games);
    kept.restore();
}

void FormSnapshot::restore() const {
    // The game version first: it shows and hides the pickers of the actions it has.
    for (const GameState &state : m_games) {
        // Entries whose control has been destroyed are skipped here and in every loop below.
        if (state.game)
            state.game->setVersion(state.version);
    }
    // Buttons next: the cycle mode relabels its fields. Fields then, through their change
    // handlers, and only then their enabled states, which those handlers also set.
    for (const ButtonState &state : m_buttons) {
        if (state.button)
            state.button->setChecked(state.checked);
    }
    for (const FieldState &state : m_fields) {
        if (state.field)
            state.field->setText(state.text);
    }
    // A second pass, after every text is set, so that an enabled state set by one field's change
    // handler is overwritten by the state that was taken.
    for (const FieldState &state : m_fields) {
        if (state.field)
            state.field->setEnabled(state.enabled);
    }
    for (const PickerState &state : m_pickers) {
        if (!state.picker)
            continue;
        // Setting index -1 leaves the edit text empty, which is why typed text is put back after
        // it.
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
