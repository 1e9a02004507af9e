#include "ui/clearall.h"

#include "ui/keypicker.h"
#include "ui/mainwindow.h"

#include <QCheckBox>
#include <QLineEdit>

namespace quorbind {
namespace {

// The controls in the order they are reset. Emptying N1..N11 runs their change handlers, so
// the order of the cycle fields decides which of them end up enabled.
constexpr const char16_t *ResetOrder[] = {
    // Main Controls
    u"ComboSlot1",
    u"ComboSlot2",
    u"ComboSlot3",
    u"ComboSlot4",
    u"ComboSlot5",
    u"ComboSlot6",
    u"ComboSlot7",
    u"ComboSlot8",
    u"ComboSlot9",
    u"ComboSlot10",
    u"ComboForward",
    u"ComboBack",
    u"ComboLeft",
    u"ComboRight",
    u"ComboJump",
    u"ComboJD",
    u"ComboDuck",
    u"ComboAt",
    u"ComboAt2",
    // General Controls
    u"ComboBuy",
    u"ComboPAmmo",
    u"ComboSAmmo",
    u"ComboEquip",
    u"ComboNextW",
    u"ComboPrevW",
    u"ComboLUW",
    u"ComboRPS",
    u"ComboUse",
    u"ComboDrop",
    u"ComboReload",
    u"Edit1",
    u"Edit2",
    u"ComboChT",
    u"ComboVS",
    u"ComboNV",
    u"ComboCR",
    // first Weapons tab
    u"ComboP11",
    u"ComboP12",
    u"ComboP13",
    u"ComboP14",
    u"ComboP1516",
    u"ComboSh21",
    u"ComboSh22",
    u"ComboS31",
    u"ComboS3234",
    u"ComboS33",
    u"ComboS35",
    u"cbMission",
    u"cbLeftH",
    u"cbHelp",
    u"cbVGUI",
    u"cbCross",
    // second Weapons tab
    u"ComboR4143",
    u"ComboR4244",
    u"ComboR45",
    u"ComboR46",
    u"ComboR4748",
    u"ComboM51",
    u"ComboHE",
    u"ComboFB",
    u"ComboSG",
    u"ComboCVH",
    u"ComboCV",
    u"ComboDK",
    u"ComboNVG",
    // aliases
    u"AlName",
    u"ComboPW",
    u"ComboSW",
    u"ComboArmor",
    u"ComboAB",
    u"ComboPC",
    u"ComboSC",
    u"ComboFlash",
    u"CheckHE",
    u"CheckSG",
    u"CheckDK",
    u"CheckNVG",
    // Cycle aliases
    u"N1",
    u"N2",
    u"N3",
    u"N4",
    u"N5",
    u"N6",
    u"N7",
    u"N8",
    u"N9",
    u"N10",
    u"N11",
    u"N12",
    u"FwdKey",
    u"BwdKey",
    // Chat && other
    u"ComboSay",
    u"ComboSayTeam",
    u"ComboVoice",
    u"ComboRadio1",
    u"ComboRadio2",
    u"ComboRadio3",
    u"ComboGUI",
    u"ComboMB",
    u"ComboFL",
    u"ComboLogo",
    u"MsgText",
    u"CheckTeam",
    u"ComboMsgKey",
};

void reset(QObject *control) {
    if (auto *picker = qobject_cast<KeyPicker *>(control))
        picker->deselect();
    else if (auto *field = qobject_cast<QLineEdit *>(control))
        field->setText(QString());
    else if (auto *box = qobject_cast<QCheckBox *>(control))
        box->setChecked(false);
}

} // namespace

void clearAll(MainWindow &form) {
    for (const char16_t *name : ResetOrder) {
        QObject *control = form.findChild<QObject *>(QString::fromUtf16(name));
        Q_ASSERT_X(control, "clearAll", "every control it resets exists");
        reset(control);
    }
}

} // namespace quorbind
