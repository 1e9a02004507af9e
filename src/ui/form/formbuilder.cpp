#include "ui/form/formbuilder.h"

#include "ui/form/formcontrols.h"
#include "ui/form/keypicker.h"
#include "ui/widgets/namedwidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace quorbind {
namespace {

int nextRow(const QGridLayout *grid) {
    return grid->count() == 0 ? 0 : grid->rowCount();
}

} // namespace

void addLabelledRow(QGridLayout *grid, QLabel *label, QWidget *control) {
    const int row = nextRow(grid);
    grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1);
}

namespace {

struct RowLabels {
    int row;
    QLabel *label;
    QLabel *label2;
};

// The label, or two labels one over the other, in column 0 of the grid's next row.
RowLabels addRowLabels(QGridLayout *grid, QWidget *parent, const PickerRow &row) {
    const int at = nextRow(grid);
    QLabel *label = makeLabel(parent, row.label, row.caption);
    if (row.label2.isEmpty()) {
        grid->addWidget(label, at, 0);
        return {at, label, nullptr};
    }
    auto *labels = new QVBoxLayout;
    labels->setSpacing(0);
    labels->addWidget(label);
    QLabel *label2 = makeLabel(parent, row.label2, row.caption2);
    labels->addWidget(label2);
    grid->addLayout(labels, at, 0);
    return {at, label, label2};
}

} // namespace

QList<KeyPicker *> addPickerRows(QGridLayout *grid, QWidget *parent,
                                 std::span<const PickerRow> rows) {
    QList<KeyPicker *> pickers;
    for (const PickerRow &row : rows) {
        const RowLabels made = addRowLabels(grid, parent, row);
        const int at = made.row;
        pickers << new KeyPicker(row.picker.toString(), row.entries(), parent);
        pickers.last()->setCaptionLabels(made.label, made.label2);
        grid->addWidget(pickers.last(), at, 1);
    }
    return pickers;
}

void addActionRows(QGridLayout *grid, QWidget *parent, std::span<const Action> actions,
                   FormControls &controls) {
    for (const Action action : actions) {
        const ActionControlNames &names = actionControlNames(action);
        const ActionCaption &caption = actionInfo(action).caption;
        const QString text = caption.text();
        const QString text2 = caption.text2();
        const PickerRow labels = {names.label, text, names.picker, names.label2, text2};
        const RowLabels made = addRowLabels(grid, parent, labels);
        controls.setLabels(action, made.label, made.label2);
        grid->addWidget(controls.addPicker(action, parent), made.row, 1);
    }
}

QGridLayout *actionGrid(QWidget *box, std::span<const Action> actions, FormControls &controls) {
    auto *grid = new QGridLayout(box);
    grid->setVerticalSpacing(3);
    addActionRows(grid, box, actions, controls);
    return grid;
}

QGroupBox *actionGroupBox(QWidget *parent, QStringView name, QStringView caption,
                          std::span<const Action> actions, FormControls &controls) {
    QGroupBox *box = makeGroupBox(parent, name, caption);
    actionGrid(box, actions, controls);
    return box;
}

} // namespace quorbind
