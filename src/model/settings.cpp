#include "model/settings.h"

namespace quorbind {

const QStringList &KeyPickerNames() {
    static const QStringList names = {
        // Main Controls
        u"ComboSlot1"_qs, u"ComboSlot2"_qs, u"ComboSlot3"_qs, u"ComboSlot4"_qs, u"ComboSlot5"_qs,
        u"ComboSlot6"_qs, u"ComboSlot7"_qs, u"ComboSlot8"_qs, u"ComboSlot9"_qs, u"ComboSlot10"_qs,
        u"ComboForward"_qs, u"ComboBack"_qs, u"ComboLeft"_qs, u"ComboRight"_qs, u"ComboJump"_qs,
        u"ComboJD"_qs, u"ComboDuck"_qs, u"ComboAt"_qs, u"ComboAt2"_qs,
        // General Controls
        u"ComboBuy"_qs, u"ComboPAmmo"_qs, u"ComboSAmmo"_qs, u"ComboEquip"_qs, u"ComboNextW"_qs,
        u"ComboPrevW"_qs, u"ComboLUW"_qs, u"ComboRPS"_qs, u"ComboUse"_qs, u"ComboDrop"_qs,
        u"ComboReload"_qs, u"ComboChT"_qs, u"ComboVS"_qs, u"ComboNV"_qs, u"ComboCR"_qs,
        // first Weapons tab
        u"ComboP11"_qs, u"ComboP12"_qs, u"ComboP13"_qs, u"ComboP14"_qs, u"ComboP1516"_qs,
        u"ComboSh21"_qs, u"ComboSh22"_qs, u"ComboS31"_qs, u"ComboS3234"_qs, u"ComboS33"_qs,
        u"ComboS35"_qs,
        // second Weapons tab
        u"ComboR4143"_qs, u"ComboR4244"_qs, u"ComboR45"_qs, u"ComboR46"_qs, u"ComboR4748"_qs,
        u"ComboM51"_qs, u"ComboHE"_qs, u"ComboFB"_qs, u"ComboSG"_qs, u"ComboCVH"_qs, u"ComboCV"_qs,
        u"ComboDK"_qs, u"ComboNVG"_qs,
        // aliases
        u"ComboAB"_qs,
        // Cycle aliases
        u"FwdKey"_qs, u"BwdKey"_qs,
        // Chat && other
        u"ComboSay"_qs, u"ComboSayTeam"_qs, u"ComboVoice"_qs, u"ComboRadio1"_qs, u"ComboRadio2"_qs,
        u"ComboRadio3"_qs, u"ComboGUI"_qs, u"ComboMB"_qs, u"ComboFL"_qs, u"ComboLogo"_qs,
        u"ComboMsgKey"_qs,
    };
    return names;
}

} // namespace quorbind
