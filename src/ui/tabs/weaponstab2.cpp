/*
 * Lays out the second weapons tab when DeferredTab calls build(): a red heading over a left column
 * of rifles and a right column with the machinegun and equipment boxes. Every box comes from
 * actionGroupBox with one of the arrays below, and each heading and box is registered with
 * controls().captions under its own Caption key.
 */
#include "ui/tabs/weaponstab2.h"

#include "ui/form/formbuilder.h"
#include "ui/form/formcontrols.h"
#include "ui/widgets/namedwidgets.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

// The Galil/FAMAS and the shield show only for the versions that sell them.
constexpr Action RifleRows[] = {Action::BuyGalilOrFamas, Action::BuyAk47OrM4a1,
                                Action::BuySg552OrAug,   Action::BuyScout,
                                Action::BuyMagnum,       Action::BuyG3sg1OrSg550};

// A single row, still kept as an array so that the same helper takes it.
constexpr Action MachinegunRows[] = {Action::BuyM249};

constexpr Action EquipmentRows[] = {
    Action::BuyHeGrenade, Action::BuyFlashbang,  Action::BuySmokeGrenade, Action::BuyVestAndHelmet,
    Action::BuyVest,      Action::BuyDefusalKit, Action::BuyNightVision,  Action::BuyShield};

} // namespace

// Passes the object name and the shared controls; build() makes the controls.
WeaponsTab2::WeaponsTab2(FormControls &controls, QWidget *parent)
    : DeferredTab(u"TabSheet4"_s, controls, parent) {}

void WeaponsTab2::build() {
    auto *page = new QVBoxLayout(this);
    // BuyWeaponsHeading2, not the first tab's key, so each heading has its own caption entry.
    page->addWidget(controls().captions.add(Caption::BuyWeaponsHeading2,
                                            makeHeading(this, u"Label50", u"Buy weapons", Qt::red)),
                    0, Qt::AlignHCenter);
    auto *columns = new QHBoxLayout;
    page->addLayout(columns, 1);

    auto *left = new QVBoxLayout;
    left->addWidget(controls().captions.add(
        Caption::Rifles, actionGroupBox(this, u"GroupBox7", u"Rifles ", RifleRows, controls())));
    left->addStretch();
    columns->addLayout(left);

    auto *right = new QVBoxLayout;
    right->addWidget(controls().captions.add(
        Caption::Machineguns,
        actionGroupBox(this, u"GroupBox8", u"Machineguns ", MachinegunRows, controls())));
    right->addWidget(controls().captions.add(
        Caption::Equipment,
        actionGroupBox(this, u"GroupBox9", u"Equipment ", EquipmentRows, controls())));
    // Keeps the two boxes at the top of the right column.
    right->addStretch();
    columns->addLayout(right);
}

} // namespace quorbind
