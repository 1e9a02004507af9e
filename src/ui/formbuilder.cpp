/*
 * Builds the form's widgets and grids. Each maker creates a child of the given parent, sets its
 * object name and hands any caption to setCaption. The row helpers append below whatever a grid
 * already holds, so rows placed by hand and rows added here can share one grid. A PickerRow
 * becomes a caption label, with an optional second label stacked under it, and a KeyPicker over
 * the row's entries in the second column.
 */
#include "ui/formbuilder.h"

#include "ui/captions.h"
#include "ui/fonts.h"
#include "ui/keypicker.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace quorbind {
namespace {

// An empty grid gives row 0 whatever rowCount reports for it; after that rowCount is one past the
// last row in use, so with a widget at row 0 the next call returns 1.
int nextRow(const QGridLayout *grid) {
    return grid->count() == 0 ? 0 : grid->rowCount();
}

} // namespace

QLabel *makeLabel(QWidget *parent, QStringView name, QStringView caption) {
    auto *label = new QLabel(parent);
    label->setObjectName(name.toString());
    setCaption(label, caption.toString());
    return label;
}

QLabel *makeHeading(QWidget *parent, QStringView name, QStringView caption, const QColor &colour,
                    int pointSize) {
    QLabel *label = makeLabel(parent, name, caption);
    label->setFont(scriptFont(pointSize, true, true));
    // The heading's colour goes into its own palette copy under WindowText, so other labels keep
    // theirs.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QGroupBox *makeGroupBox(QWidget *parent, QStringView name, QStringView caption) {
    auto *box = new QGroupBox(parent);
    box->setObjectName(name.toString());
    setCaption(box, caption.toString());
    return box;
}

QCheckBox *makeCheckBox(QWidget *parent, QStringView name, QStringView caption) {
    auto *box = new QCheckBox(parent);
    box->setObjectName(name.toString());
    setCaption(box, caption.toString());
    return box;
}

QLineEdit *makeEdit(QWidget *parent, QStringView name) {
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name.toString());
    return edit;
}

QLabel *makePicture(QWidget *parent, QStringView name, QStringView resource) {
    auto *picture = new QLabel(parent);
    picture->setObjectName(name.toString());
    const QPixmap pixmap(resource.toString());
    picture->setPixmap(pixmap);
    // The label is fixed to the image's size, so a layout neither stretches nor squeezes the
    // picture.
    picture->setFixedSize(pixmap.size());
    return picture;
}

void addLabelledRow(QGridLayout *grid, QLabel *label, QWidget *control) {
    const int row = nextRow(grid);
    grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1);
}

void addPickerRows(QGridLayout *grid, QWidget *parent, std::span<const PickerRow> rows) {
    for (const PickerRow &row : rows) {
        const int at = nextRow(grid);
        QLabel *label = makeLabel(parent, row.label, row.caption);
        if (row.label2.isEmpty()) {
            grid->addWidget(label, at, 0);
        } else {
            // Two captions share one cell, stacked with no spacing, beside a single picker.
            auto *labels = new QVBoxLayout;
            labels->setSpacing(0);
            labels->addWidget(label);
            labels->addWidget(makeLabel(parent, row.label2, row.caption2));
            grid->addLayout(labels, at, 0);
        }
        grid->addWidget(new KeyPicker(row.picker.toString(), row.entries(), parent), at, 1);
    }
}

QGridLayout *pickerGrid(QWidget *box, std::span<const PickerRow> rows) {
    // Made with box as parent, the grid becomes box's layout; the rows go in after.
    auto *grid = new QGridLayout(box);
    grid->setVerticalSpacing(3);
    addPickerRows(grid, box, rows);
    return grid;
}

QGroupBox *pickerGroupBox(QWidget *parent, QStringView name, QStringView caption,
                          std::span<const PickerRow> rows) {
    QGroupBox *box = makeGroupBox(parent, name, caption);
    pickerGrid(box, rows);
    return box;
}

void addCheckBoxes(QWidget *parent, std::span<const NamedCaption> boxes) {
    // The column becomes parent's layout, one check box to a line in the order given.
    auto *column = new QVBoxLayout(parent);
    for (const NamedCaption &box : boxes)
        column->addWidget(makeCheckBox(parent, box.name, box.caption));
}

} // namespace quorbind
