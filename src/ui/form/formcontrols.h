#pragma once

#include "model/actions.h"
#include "model/settings.h"
#include "ui/language/captionedcontrols.h"

#include <QList>
#include <QStringView>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace quorbind {

class GameChoice;
class KeyPicker;
class SensitivityBar;

// The object names of an action's picker and of the label (or two labels) beside it. They
// are the window's public interface, which tests and tools find the controls by.
struct ActionControlNames {
    QStringView picker;
    QStringView label;
    QStringView label2 = {};
};
const ActionControlNames &actionControlNames(Action action);

// The object name of an info option's check box.
QStringView infoOptionBoxName(InfoOption option);

// The controls that "Create" reads, by what they stand for. Filled as the tabs build them.
class FormControls {
  public:
    KeyPicker *picker(Action action) const { return m_pickers[static_cast<int>(action)]; }
    // Every action's picker, in action order.
    QList<KeyPicker *> pickers() const { return {m_pickers.begin(), m_pickers.end()}; }
    QCheckBox *infoBox(InfoOption option) const { return m_infoBoxes[static_cast<int>(option)]; }
    // The action's label, or its second label (line 1); null where it has none.
    QLabel *label(Action action, int line = 0) const {
        return m_labels[static_cast<int>(action)][line];
    }

    // Creates the action's picker over the key names, named as the window's interface says.
    KeyPicker *addPicker(Action action, QWidget *parent);
    // Shows the pickers and labels of the actions the version has, and hides and disables the
    // others; a disabled picker is not read.
    void showActionsOf(GameVersion version);
    // Records the labels made for the action's row.
    void setLabels(Action action, QLabel *label, QLabel *label2 = nullptr);
    // Creates the option's check box with its caption as first shown.
    QCheckBox *addInfoBox(InfoOption option, QWidget *parent);

    // The inputs outside Settings that "Clear all" empties along with the settings, in the
    // order of the tabs: the General Controls tab's hidden field, the buy alias's name, option
    // pickers and boxes, the cycle fields N1..N12 and the chat message with its team box.
    const QList<QWidget *> &otherInputs() const { return m_otherInputs; }
    void addOtherInput(QWidget *input) { m_otherInputs << input; }

    SensitivityBar *sensitivity = nullptr;
    QLineEdit *playerName = nullptr;
    // The game version the form is for (the Game menu).
    GameChoice *game = nullptr;
    // The other captions that follow the language, by what they say.
    CaptionedControls captions;

  private:
    std::array<KeyPicker *, ActionCount> m_pickers = {};
    std::array<QCheckBox *, InfoOptions.size()> m_infoBoxes = {};
    std::array<std::array<QLabel *, 2>, ActionCount> m_labels = {};
    QList<QWidget *> m_otherInputs;
};

// The settings snapshot that "Create" builds from, for the form's game version: the keys of
// the actions that version lacks (their pickers hidden) are not in it.
Settings readSettings(const FormControls &controls);

// The other way: the form shows the settings. The game version is the settings' one, each
// action's picker holds its key, or none (KeyPicker::setKeyValue), hidden pickers too, each
// info box is ticked as the settings say, the sensitivity bar takes the tenths or goes back
// to never moved, and the name field takes the name. A control that shows its setting already
// is left as it is, so applySettings(readSettings(form), form) changes nothing but the hidden
// pickers, which it empties, and readSettings(form) after applySettings(settings, form) is
// settings for keys the pickers offer and the version has. The other inputs are not touched.
void applySettings(const Settings &settings, FormControls &controls);

} // namespace quorbind
