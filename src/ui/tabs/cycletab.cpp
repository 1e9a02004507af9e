#include "ui/tabs/cycletab.h"

#include "tools/cyclealiases.h"
#include "ui/form/formcontrols.h"
#include "ui/form/keypicker.h"
#include "ui/widgets/namedwidgets.h"
#include "ui/widgets/standardbuttons.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

constexpr int RowsPerColumn = 6;

QLabel *actionLabel(QWidget *parent, Action action, FormControls &controls) {
    QLabel *label =
        makeLabel(parent, actionControlNames(action).label, actionInfo(action).caption.text());
    controls.setLabels(action, label);
    return label;
}

} // namespace

CycleTab::CycleTab(FormControls &controls, QWidget *parent)
    : DeferredTab(u"TabSheet7"_s, controls, parent) {}

void CycleTab::build() {
    auto *page = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    modeBox = makeGroupBox(this, u"RadioGroup1", u"");
    namesMode = controls().captions.add(Caption::NamesMode, new QRadioButton(u"Names "_s, modeBox));
    namesMode->setObjectName(u"RadioButton1"_s);
    namesMode->setChecked(true);
    sensitivityMode = controls().captions.add(Caption::SensitivityMode,
                                              new QRadioButton(u"Sensitivity"_s, modeBox));
    sensitivityMode->setObjectName(u"RadioButton2"_s);
    auto *modes = new QHBoxLayout(modeBox);
    modes->addWidget(namesMode);
    modes->addWidget(sensitivityMode);
    top->addWidget(modeBox);
    top->addStretch();
    heading = controls().captions.add(Caption::CycleNamesHeading,
                                      makeHeading(this, u"Label85", u"Cycle names ", Qt::red));
    top->addWidget(heading);
    top->addStretch();
    page->addLayout(top);

    valuesBox =
        controls().captions.add(Caption::NamesBox, makeGroupBox(this, u"GroupBox11", u"Names "));
    auto *grid = new QGridLayout(valuesBox);
    grid->setVerticalSpacing(6);
    grid->setHorizontalSpacing(8);
    for (int i = 0; i < CycleFieldCount; ++i) {
        const QString number = QString::number(i + 1);
        QLabel *label = makeLabel(valuesBox, QString(u"Label"_s + QString::number(86 + i)),
                                  QString(u"Name "_s + number + u' '));
        QLineEdit *field = makeEdit(valuesBox, QString(u"N"_s + number));
        field->setEnabled(i == 0);
        const int column = (i / RowsPerColumn) * 2;
        grid->addWidget(label, i % RowsPerColumn, column);
        grid->addWidget(field, i % RowsPerColumn, column + 1);
        fieldLabels << label;
        fields << field;
        controls().addOtherInput(field);
    }
    grid->setColumnMinimumWidth(2, 0);

    auto *keys = new QHBoxLayout;
    // The grid's gap between a label and its field, which a nested row does not inherit
    // (the grid's two spacings differ); without it the labels touch their pickers.
    keys->setSpacing(grid->horizontalSpacing());
    keys->addWidget(actionLabel(valuesBox, Action::CycleForward, controls()));
    nextKey = controls().addPicker(Action::CycleForward, valuesBox);
    keys->addWidget(nextKey);
    keys->addSpacing(16);
    keys->addWidget(actionLabel(valuesBox, Action::CycleBack, controls()));
    previousKey = controls().addPicker(Action::CycleBack, valuesBox);
    keys->addWidget(previousKey);
    keys->addStretch();
    generateButton = controls().captions.add(
        Caption::GenerateCycleButton,
        makeStandardButton(valuesBox, u"bbNames"_s, ButtonKind::All, u"Generate"_s));
    keys->addWidget(generateButton);
    grid->addLayout(keys, RowsPerColumn, 0, 1, 4);
    page->addWidget(valuesBox);
    page->addStretch();
}

} // namespace quorbind
