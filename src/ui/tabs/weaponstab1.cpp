/*
 * Lays out the first weapons tab when DeferredTab calls build(): a red heading over two columns,
 * with pistols and shotguns on the left and sub-machineguns and the info options on the right.
 * Each heading and group box goes through controls().captions.add under its own Caption key, which
 * hands the widget back for the layout. The action boxes get their rows from the arrays below,
 * together with the shared FormControls.
 */
#include "ui/tabs/weaponstab1.h"

#include "ui/form/formbuilder.h"
#include "ui/form/formcontrols.h"
#include "ui/widgets/namedwidgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

// The pistol rows given to actionGroupBox; the shotgun and sub-machinegun arrays below are used
// the same way.
constexpr Action PistolRows[] = {Action::BuyKmTactical, Action::BuySidearm, Action::BuyNightHawk,
                                 Action::BuyCompact228, Action::BuyEliteOrFiveSeven};

constexpr Action ShotgunRows[] = {Action::BuyLeone12, Action::BuyLeoneAuto};

constexpr Action SubMachinegunRows[] = {Action::BuyKmSubMachinegun, Action::BuyTmpOrMac10,
                                        Action::BuyC90, Action::BuyUmp45};

// The info options in the order the tab shows them.
constexpr InfoOption ShownInfoOptions[] = {InfoOption::MissionBriefing, InfoOption::LeftHand,
                                           InfoOption::AutoHelp, InfoOption::VguiMenus,
                                           InfoOption::ObserverCrosshair};

} // namespace

// Gives the tab its object name and the shared controls; no control is made until build().
WeaponsTab1::WeaponsTab1(FormControls &controls, QWidget *parent)
    : DeferredTab(u"TabSheet3"_s, controls, parent) {}

void WeaponsTab1::build() {
    auto *page = new QVBoxLayout(this);
    // Stretch 0 and centred alignment keep the heading at its own size in the middle of the top
    // row.
    page->addWidget(controls().captions.add(Caption::BuyWeaponsHeading1,
                                            makeHeading(this, u"Label36", u"Buy weapons", Qt::red)),
                    0, Qt::AlignHCenter);
    auto *columns = new QHBoxLayout;
    // Stretch 1 gives the columns all the height the heading does not need.
    page->addLayout(columns, 1);

    auto *left = new QVBoxLayout;
    left->addWidget(controls().captions.add(
        Caption::Pistols, actionGroupBox(this, u"GroupBox4", u"Pistols ", PistolRows, controls())));
    left->addWidget(
        controls().captions.add(Caption::Shotguns, actionGroupBox(this, u"GroupBox5", u"Shotguns ",
                                                                  ShotgunRows, controls())));
    // Keeps both boxes at the top of the column when the tab is taller than they are.
    left->addStretch();
    columns->addLayout(left);

    auto *right = new QVBoxLayout;
    right->addWidget(controls().captions.add(
        Caption::SubMachineguns,
        actionGroupBox(this, u"GroupBox6", u"Sub-machineguns ", SubMachinegunRows, controls())));
    // Made with makeGroupBox, not actionGroupBox, because it holds check boxes from
    // controls().addInfoBox instead of action rows.
    QGroupBox *info = controls().captions.add(Caption::InfoOptionsBox,
                                              makeGroupBox(this, u"GroupBox10", u"Info options "));
    // The layout is attached to the box itself, so the check boxes stack inside its frame.
    auto *column = new QVBoxLayout(info);
    for (const InfoOption option : ShownInfoOptions)
        column->addWidget(controls().addInfoBox(option, info));
    right->addWidget(info);
    right->addStretch();
    columns->addLayout(right);
}

} // namespace quorbind
