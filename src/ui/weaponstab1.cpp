/*
 * Lays out the first weapons tab from static tables when build() is called: a red heading over two
 * columns, with pistols and shotguns on the left and sub-machineguns and the info check boxes on
 * the right. pickerGroupBox turns the PickerRow tables into boxes of labels and combos.
 * addCheckBoxes turns the NamedCaption pairs of object name and caption into check boxes.
 */
#include "ui/weaponstab1.h"

#include "ui/formbuilder.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quorbind {
namespace {

// A row with five fields names a second label and caption beside its single combo, as Label42 does
// in the last row.
constexpr PickerRow PistolRows[] = {
    {u"Label37", u"K&& M .45 Tactical ", u"ComboP11"},
    {u"Label38", u"9X19mm Sidearm ", u"ComboP12"},
    {u"Label39", u"Night Hawk .50C ", u"ComboP13"},
    {u"Label40", u"228 Compact ", u"ComboP14"},
    {u"Label41", u".40 Dual Elites ", u"ComboP1516", u"Label42", u"ES Five-Seven "},
};

constexpr PickerRow ShotgunRows[] = {
    {u"Label43", u"Leone 12 Gauge Super ", u"ComboSh21"},
    {u"Label44", u"Leone YG1265 Auto Shotgun ", u"ComboSh22"},
};

constexpr PickerRow SubMachinegunRows[] = {
    {u"Label45", u"K&&M Sub-machinegun ", u"ComboS31"},
    {u"Label46", u"Schmidt Machine Pistol ", u"ComboS3234", u"Label47", u"Ingram MAC-10 "},
    {u"Label48", u"ES C90 ", u"ComboS33"},
    {u"Label49", u"K&&M UMP45 ", u"ComboS35"},
};

// Pairs of object name and caption, one check box each.
constexpr NamedCaption InfoOptions[] = {
    {u"cbMission", u"Mission briefing "},
    {u"cbLeftH", u"Left hand"},
    {u"cbHelp", u"Auto help"},
    {u"cbVGUI", u"VGUI menus"},
    {u"cbCross", u"Observer crosshair "},
};

} // namespace

// Sets only the object name; the controls come from build().
WeaponsTab1::WeaponsTab1(QWidget *parent) : QWidget(parent) {
    setObjectName(u"TabSheet3"_qs);
}

void WeaponsTab1::build() {
    auto *page = new QVBoxLayout(this);
    page->addWidget(makeHeading(this, u"Label36", u"Buy weapons", Qt::red), 0, Qt::AlignHCenter);
    auto *columns = new QHBoxLayout;
    // Stretch 1 gives the columns the height the heading does not use.
    page->addLayout(columns, 1);

    auto *left = new QVBoxLayout;
    left->addWidget(pickerGroupBox(this, u"GroupBox4", u"Pistols ", PistolRows));
    left->addWidget(pickerGroupBox(this, u"GroupBox5", u"Shotguns ", ShotgunRows));
    left->addStretch();
    columns->addLayout(left);

    auto *right = new QVBoxLayout;
    right->addWidget(pickerGroupBox(this, u"GroupBox6", u"Sub-machineguns ", SubMachinegunRows));
    // Filled by addCheckBoxes from InfoOptions rather than from picker rows.
    QGroupBox *info = makeGroupBox(this, u"GroupBox10", u"Info options ");
    addCheckBoxes(info, InfoOptions);
    right->addWidget(info);
    right->addStretch();
    columns->addLayout(right);
}

} // namespace quorbind
