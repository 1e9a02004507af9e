/*
 * Lays out the second weapons tab when build() is called: a red heading over a left column of
 * rifles and a right column with the machinegun and the equipment. Each box is a pickerGroupBox
 * made from one of the PickerRow tables below.
 */
#include "ui/weaponstab2.h"

#include "ui/formbuilder.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quorbind {
namespace {

// Three of the five rows carry a second label and caption beside one combo, such as Label52 with
// ComboR4143.
constexpr PickerRow RifleRows[] = {
    {u"Label51", u"CV-47 ", u"ComboR4143", u"Label52", u"Maverick M4A1 Carbine "},
    {u"Label53", u"Krieg 552 Commando ", u"ComboR4244", u"Label54", u"Bullpup "},
    {u"Label55", u"Schmidt Scout ", u"ComboR45"},
    {u"Label56", u"Magnum Sniper Rifle ", u"ComboR46"},
    {u"Label57", u"D3/AU-1 Semi-Auto Sniper Rifle ", u"ComboR4748", u"Label58",
     u"Krieg 550 Commando "},
};

// One row, kept as an array so that pickerGroupBox takes it like the rest.
constexpr PickerRow MachinegunRows[] = {
    {u"Label59", u"ES M249 Para ", u"ComboM51"},
};

constexpr PickerRow EquipmentRows[] = {
    {u"Label60", u"HE Grenade ", u"ComboHE"},
    {u"Label61", u"FB Grenade ", u"ComboFB"},
    {u"Label62", u"Smoke Grenade", u"ComboSG"},
    {u"Label63", u"Kevlar Vest&&Helmet ", u"ComboCVH"},
    {u"Label64", u"Kevlar Vest ", u"ComboCV"},
    {u"Label65", u"Defusal Kit ", u"ComboDK"},
    {u"Label66", u"NightVision Goggles ", u"ComboNVG"},
};

} // namespace

// Sets only the object name; build() makes the controls.
WeaponsTab2::WeaponsTab2(QWidget *parent) : QWidget(parent) {
    setObjectName(u"TabSheet4"_qs);
}

void WeaponsTab2::build() {
    auto *page = new QVBoxLayout(this);
    page->addWidget(makeHeading(this, u"Label50", u"Buy weapons", Qt::red), 0, Qt::AlignHCenter);
    auto *columns = new QHBoxLayout;
    // Stretch 1 gives the columns the height the heading does not use.
    page->addLayout(columns, 1);

    auto *left = new QVBoxLayout;
    left->addWidget(pickerGroupBox(this, u"GroupBox7", u"Rifles ", RifleRows));
    left->addStretch();
    columns->addLayout(left);

    auto *right = new QVBoxLayout;
    right->addWidget(pickerGroupBox(this, u"GroupBox8", u"Machineguns ", MachinegunRows));
    right->addWidget(pickerGroupBox(this, u"GroupBox9", u"Equipment ", EquipmentRows));
    right->addStretch();
    columns->addLayout(right);
}

} // namespace quorbind
