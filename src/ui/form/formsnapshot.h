#pragma once

#include "model/gameversion.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QLineEdit;
class QScrollBar;
class QWidget;

namespace quorbind {

class GameChoice;
class KeyPicker;

// Every control of the form that the player sets, as it stands: each picker's selection and
// the text typed in it, each single-line field's text and whether it is enabled (the cycle
// fields enable one another), each check box and radio button, the sensitivity bar, the
// game version (GameChoice). Text
// areas, the language and the shown tab are not part of the form.
class FormSnapshot {
  public:
    // The controls under root (the window's tabs), which must all be built.
    static FormSnapshot take(const QWidget *root);
    // Puts every control back as it was taken. Controls that no longer exist are skipped.
    void restore() const;
    // The same for the controls that stand in `now` as they stood in `since`, both taken of
    // the same controls later: a control changed in between keeps its change.
    void restoreWhereUnchanged(const FormSnapshot &since, const FormSnapshot &now) const;

    // The named controls' states as text, by object name, to keep between runs: a picker's
    // entry or the text typed in it, a field's text and whether it is enabled, a button's
    // check, the bar's value or "" for never moved, the game version's key ("1.6").
    QMap<QString, QStringList> toValues() const;
    // The controls under root that values names, set as toValues() gave them; a control it
    // does not name, and a name or value no control takes, are left as they are.
    static void restoreValues(const QWidget *root, const QMap<QString, QStringList> &values);

  private:
    struct PickerState {
        QPointer<KeyPicker> picker;
        int index;
        QString text;
        bool operator==(const PickerState &) const = default;
    };
    struct FieldState {
        QPointer<QLineEdit> field;
        QString text;
        bool enabled;
        bool operator==(const FieldState &) const = default;
    };
    struct ButtonState {
        QPointer<QAbstractButton> button;
        bool checked;
        bool operator==(const ButtonState &) const = default;
    };
    struct BarState {
        QPointer<QScrollBar> bar;
        int value;
        bool set; // false: the sensitivity bar had never been moved
        bool operator==(const BarState &) const = default;
    };

    struct GameState {
        QPointer<GameChoice> game;
        GameVersion version;
        bool operator==(const GameState &) const = default;
    };

    QList<PickerState> m_pickers;
    QList<FieldState> m_fields;
    QList<ButtonState> m_buttons;
    QList<BarState> m_bars;
    QList<GameState> m_games;
};

} // namespace quorbind
