#include "ui/form/formcontrols.h"

#include "model/enumtable.h"
#include "model/keynames.h"
#include "ui/form/gamechoice.h"
#include "ui/form/keypicker.h"
#include "ui/form/sensitivitybar.h"
#include "ui/widgets/namedwidgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace quorbind {
namespace {

using enum Action;

struct NamedAction {
    Action action;
    ActionControlNames names;
};

constexpr NamedAction ControlNames[] = {
    {ShowScores, {u"ComboVS", u"Label68"}},
    {Slot1, {u"ComboSlot1", u"Label3"}},
    {Slot2, {u"ComboSlot2", u"Label4"}},
    {Slot3, {u"ComboSlot3", u"Label5"}},
    {Slot4, {u"ComboSlot4", u"Label6"}},
    {Slot5, {u"ComboSlot5", u"Label7"}},
    {Slot6, {u"ComboSlot6", u"Label8"}},
    {Slot7, {u"ComboSlot7", u"Label9"}},
    {Slot8, {u"ComboSlot8", u"Label10"}},
    {Slot9, {u"ComboSlot9", u"Label11"}},
    {Slot10, {u"ComboSlot10", u"Label12"}},
    {Forward, {u"ComboForward", u"Label14"}},
    {Back, {u"ComboBack", u"Label15"}},
    {MoveLeft, {u"ComboLeft", u"Label16"}},
    {MoveRight, {u"ComboRight", u"Label17"}},
    {Jump, {u"ComboJump", u"Label18"}},
    {JumpAndDuck, {u"ComboJD", u"Label19"}},
    {Attack, {u"ComboAt", u"Label69"}},
    {SpecialAttack, {u"ComboAt2", u"Label70"}},
    {CancelReload, {u"ComboCR", u"Label72"}},
    {Duck, {u"ComboDuck", u"Label20"}},
    {BuyMenu, {u"ComboBuy", u"Label21"}},
    {PrimaryAmmo, {u"ComboPAmmo", u"Label22"}},
    {SecondaryAmmo, {u"ComboSAmmo", u"Label23"}},
    {BuyEquipmentMenu, {u"ComboEquip", u"Label24"}},
    {ChooseTeam, {u"ComboChT", u"Label67"}},
    {NextWeapon, {u"ComboNextW", u"Label26"}},
    {PreviousWeapon, {u"ComboPrevW", u"Label27"}},
    {LastWeapon, {u"ComboLUW", u"Label28"}},
    {RiflePistolSwitch, {u"ComboRPS", u"Label29", u"Label30"}},
    {Use, {u"ComboUse", u"Label31"}},
    {Drop, {u"ComboDrop", u"Label32"}},
    {Reload, {u"ComboReload", u"Label33"}},
    {NightVision, {u"ComboNV", u"Label71"}},
    {SayToAll, {u"ComboSay", u"Label100"}},
    {SayToTeam, {u"ComboSayTeam", u"Label101"}},
    {Voice, {u"ComboVoice", u"Label102"}},
    {RadioStandard, {u"ComboRadio1", u"Label103"}},
    {RadioGroup, {u"ComboRadio2", u"Label104"}},
    {RadioReport, {u"ComboRadio3", u"Label105"}},
    {CommandMenu, {u"ComboGUI", u"Label106"}},
    {MissionBriefing, {u"ComboMB", u"Label107"}},
    {Flashlight, {u"ComboFL", u"Label108"}},
    {SprayLogo, {u"ComboLogo", u"Label109"}},
    // The commands of 1.6 and later.
    {Autobuy, {u"ComboAutobuy", u"LabelAutobuy"}},
    {Rebuy, {u"ComboRebuy", u"LabelRebuy"}},
    {RadioCoverMe, {u"ComboCoverMe", u"LabelCoverMe"}},
    {RadioTakePoint, {u"ComboTakePoint", u"LabelTakePoint"}},
    {RadioHoldPosition, {u"ComboHoldPos", u"LabelHoldPos"}},
    {RadioRegroup, {u"ComboRegroup", u"LabelRegroup"}},
    {RadioFollowMe, {u"ComboFollowMe", u"LabelFollowMe"}},
    {RadioTakingFire, {u"ComboTakingFire", u"LabelTakingFire"}},
    {RadioGo, {u"ComboGo", u"LabelGo"}},
    {RadioFallBack, {u"ComboFallBack", u"LabelFallBack"}},
    {RadioStickTogether, {u"ComboStickTog", u"LabelStickTog"}},
    {RadioGetInPosition, {u"ComboGetInPos", u"LabelGetInPos"}},
    {RadioStormFront, {u"ComboStormFront", u"LabelStormFront"}},
    {RadioReportIn, {u"ComboReport", u"LabelReport"}},
    {RadioRoger, {u"ComboRoger", u"LabelRoger"}},
    {RadioEnemySpotted, {u"ComboEnemySpot", u"LabelEnemySpot"}},
    {RadioNeedBackup, {u"ComboNeedBackup", u"LabelNeedBackup"}},
    {RadioSectorClear, {u"ComboSectorClear", u"LabelSectorClear"}},
    {RadioInPosition, {u"ComboInPosition", u"LabelInPosition"}},
    {RadioReportingIn, {u"ComboReportingIn", u"LabelReportingIn"}},
    {RadioGetOut, {u"ComboGetOut", u"LabelGetOut"}},
    {RadioNegative, {u"ComboNegative", u"LabelNegative"}},
    {RadioEnemyDown, {u"ComboEnemyDown", u"LabelEnemyDown"}},
    {BuyKmTactical, {u"ComboP11", u"Label37"}},
    {BuySidearm, {u"ComboP12", u"Label38"}},
    {BuyNightHawk, {u"ComboP13", u"Label39"}},
    {BuyCompact228, {u"ComboP14", u"Label40"}},
    {BuyEliteOrFiveSeven, {u"ComboP1516", u"Label41", u"Label42"}},
    {BuyLeone12, {u"ComboSh21", u"Label43"}},
    {BuyLeoneAuto, {u"ComboSh22", u"Label44"}},
    {BuyKmSubMachinegun, {u"ComboS31", u"Label45"}},
    {BuyTmpOrMac10, {u"ComboS3234", u"Label46", u"Label47"}},
    {BuyC90, {u"ComboS33", u"Label48"}},
    {BuyUmp45, {u"ComboS35", u"Label49"}},
    {BuyGalilOrFamas, {u"ComboR41", u"LabelR41", u"LabelR41b"}},
    {BuyAk47OrM4a1, {u"ComboR4143", u"Label51", u"Label52"}},
    {BuySg552OrAug, {u"ComboR4244", u"Label53", u"Label54"}},
    {BuyScout, {u"ComboR45", u"Label55"}},
    {BuyMagnum, {u"ComboR46", u"Label56"}},
    {BuyG3sg1OrSg550, {u"ComboR4748", u"Label57", u"Label58"}},
    {BuyM249, {u"ComboM51", u"Label59"}},
    {BuyHeGrenade, {u"ComboHE", u"Label60"}},
    {BuyFlashbang, {u"ComboFB", u"Label61"}},
    {BuySmokeGrenade, {u"ComboSG", u"Label62"}},
    {BuyVestAndHelmet, {u"ComboCVH", u"Label63"}},
    {BuyVest, {u"ComboCV", u"Label64"}},
    {BuyDefusalKit, {u"ComboDK", u"Label65"}},
    {BuyNightVision, {u"ComboNVG", u"Label66"}},
    {BuyShield, {u"ComboShield", u"LabelShield"}},
    {CompoundAliasKey, {u"ComboAB", u"Label83"}},
    {CycleForward, {u"FwdKey", u"Label98"}},
    {CycleBack, {u"BwdKey", u"Label99"}},
    {ChatMessageKey, {u"ComboMsgKey", u"Label111"}},
};

static_assert(rowsFollowEnumeration(ControlNames, &NamedAction::action, ActionCount),
              "every action has its control names, in action order");

constexpr QStringView InfoBoxNames[] = {u"cbHelp", u"cbLeftH", u"cbMission", u"cbVGUI", u"cbCross"};
static_assert(std::size(InfoBoxNames) == InfoOptions.size());

} // namespace

const ActionControlNames &actionControlNames(Action action) {
    return ControlNames[static_cast<int>(action)].names;
}

QStringView infoOptionBoxName(InfoOption option) {
    return InfoBoxNames[static_cast<int>(option)];
}

KeyPicker *FormControls::addPicker(Action action, QWidget *parent) {
    auto *picker = new KeyPicker(actionControlNames(action).picker.toString(), KeyNames(), parent);
    m_pickers[static_cast<int>(action)] = picker;
    picker->enableKeyCapture();
    const auto &labels = m_labels[static_cast<int>(action)];
    picker->setCaptionLabels(labels[0], labels[1]);
    return picker;
}

void FormControls::showActionsOf(GameVersion version) {
    for (const ActionInfo &action : actions()) {
        const bool shown = isAvailable(action, version);
        if (KeyPicker *made = picker(action.id)) {
            made->setVisible(shown);
            made->setEnabled(shown);
        }
        for (QLabel *label : m_labels[static_cast<int>(action.id)])
            if (label)
                label->setVisible(shown);
    }
}

void FormControls::setLabels(Action action, QLabel *label, QLabel *label2) {
    m_labels[static_cast<int>(action)] = {label, label2};
    if (KeyPicker *made = picker(action))
        made->setCaptionLabels(label, label2);
}

QCheckBox *FormControls::addInfoBox(InfoOption option, QWidget *parent) {
    const InfoOptionInfo &info = InfoOptions[static_cast<int>(option)];
    QCheckBox *box = makeCheckBox(parent, infoOptionBoxName(option), info.text());
    m_infoBoxes[static_cast<int>(option)] = box;
    return box;
}

Settings readSettings(const FormControls &controls) {
    Settings settings;
    if (controls.game)
        settings.game = controls.game->version();
    for (const Action action : allActions()) {
        const KeyPicker *picker = controls.picker(action);
        Q_ASSERT_X(picker, "readSettings", "every action has its picker once the tabs are built");
        // What the game version lacks is not written, whatever its hidden picker holds.
        if (picker && isAvailable(actionInfo(action), settings.game) &&
            !picker->keyValue().isEmpty())
            settings.keys.insert(action, picker->keyValue());
    }
    for (const InfoOptionInfo &option : InfoOptions) {
        const QCheckBox *box = controls.infoBox(option.id);
        if (box && box->isChecked())
            settings.ticked.insert(option.id);
    }
    if (controls.sensitivity)
        settings.sensitivityTenths = controls.sensitivity->tenths();
    if (controls.playerName)
        settings.playerName = controls.playerName->text();
    return settings;
}

void applySettings(const Settings &settings, FormControls &controls) {
    if (controls.game)
        controls.game->setVersion(settings.game);
    for (const Action action : allActions()) {
        KeyPicker *picker = controls.picker(action);
        Q_ASSERT_X(picker, "applySettings", "every action has its picker once the tabs are built");
        if (picker)
            picker->setKeyValue(settings.key(action));
    }
    for (const InfoOptionInfo &option : InfoOptions) {
        if (QCheckBox *box = controls.infoBox(option.id))
            box->setChecked(settings.isTicked(option.id));
    }
    if (controls.sensitivity && controls.sensitivity->tenths() != settings.sensitivityTenths)
        controls.sensitivity->setTenths(settings.sensitivityTenths);
    // Setting the same text would still move the caret and forget the field's own undo.
    if (controls.playerName && controls.playerName->text() != settings.playerName)
        controls.playerName->setText(settings.playerName);
}

} // namespace quorbind
