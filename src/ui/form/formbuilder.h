#pragma once

#include "model/actions.h"
#include "model/keynames.h"

#include <QList>
#include <QStringView>

#include <span>

class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace quorbind {

class FormControls;
class KeyPicker;

// One row of a tab that is not an action: the label (or two labels, one over the other) left
// of a picker over a fixed list. Captions are in caption notation, as first shown.
struct PickerRow {
    QStringView label;
    QStringView caption;
    QStringView picker;
    QStringView label2 = {};
    QStringView caption2 = {};
    const QStringList &(*entries)() = &KeyNames;
};

// Lays out rows of pickers under the rows the grid holds already, label in column 0 and
// picker in column 1; the controls become children of parent.
// Returns the pickers made, in row order.
QList<KeyPicker *> addPickerRows(QGridLayout *grid, QWidget *parent,
                                 std::span<const PickerRow> rows);
// The same for actions: each action's label (or labels) with its first caption, and its
// picker, registered in controls.
void addActionRows(QGridLayout *grid, QWidget *parent, std::span<const Action> actions,
                   FormControls &controls);
// A grid of action rows filling the widget (a group box or a panel).
QGridLayout *actionGrid(QWidget *box, std::span<const Action> actions, FormControls &controls);
// A group box holding a grid of action rows.
QGroupBox *actionGroupBox(QWidget *parent, QStringView name, QStringView caption,
                          std::span<const Action> actions, FormControls &controls);
// Adds a labelled control of another kind (an edit, a scroll bar) as the grid's next row.
void addLabelledRow(QGridLayout *grid, QLabel *label, QWidget *control);

} // namespace quorbind
