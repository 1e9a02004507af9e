#pragma once

#include <QObject>

#include <array>

namespace quorbind {

// Every caption of the window, its tabs, its menu and its windows that follows the language
// and is not an action's label or an info option (those come from the model's tables).
enum class Caption {
    // Headings, group boxes, labels, check boxes and buttons of the tabs.
    MainControlsHeading,
    SlotBinding,
    MovementButtons,
    BuyButtons,
    GeneralControlsHeading,
    WeaponControls,
    OtherButtons,
    SensitivityLabel,
    NameLabel,
    BuyWeaponsHeading1,
    Pistols,
    Shotguns,
    SubMachineguns,
    BuyWeaponsHeading2,
    Rifles,
    Machineguns,
    Equipment,
    InfoOptionsBox,
    CompoundAliasesHeading,
    AliasNameLabel,
    PrimaryWeaponLabel,
    SecondaryWeaponLabel,
    PrimaryClipsLabel,
    SecondaryClipsLabel,
    ArmorLabel,
    FlashbangsLabel,
    HeGrenadeBox,
    SmokeGrenadeBox,
    DefusalKitBox,
    NightvisionBox,
    GenerateBindButton,
    ClearFieldButton,
    CycleNamesHeading,
    NamesMode,
    SensitivityMode,
    NamesBox,
    GenerateCycleButton,
    ChatBox,
    OtherBox,
    MessageTextLabel,
    TeamMessageBox,
    InsertScriptButton,
    RadioStandardBox,
    RadioGroupBox,
    RadioReportBox,
    CreateButton,
    ClearButton,
    InsertAliasButton,
    CheckButton,
    ReadButton,
    // The buttons on the right.
    ExitButton,
    ClearAllButton,
    AboutButton,
    // The tabs, by their pages.
    MainControlsTab,
    GeneralControlsTab,
    WeaponsTab1,
    WeaponsTab2,
    ConfigTab,
    AliasesTab,
    CycleAliasesTab,
    ChatTab,
    RadioTab,
    // The menu.
    FileMenu,
    OpenItem,
    SaveItem,
    SaveAsItem,
    CheckScriptItem,
    KeyboardPictureItem,
    ExportKeyboardPictureItem,
    ExitItem,
    EditMenu,
    PresetsMenu,
    GameDefaultsItem,
    HelpMenu,
    HelpItem,
    AboutItem,
    // Tooltips.
    EncodingButtonTip,
    // The About and help windows.
    AboutWindowTitle,
    AboutCredit,
    HelpCloseButton,
};
inline constexpr int CaptionCount = int(Caption::HelpCloseButton) + 1;

// Writes a caption in the current language on its control: a label, a button, a box, a menu,
// a menu command, a window (its title) or a tab's page (the tab's title).
void writeCaption(Caption caption, QObject *control);

// Which control shows each caption, filled as the controls are made; a caption whose control
// is not made yet (a tab built after the first paint) has none.
class CaptionedControls {
  public:
    // Keeps the control of a caption and writes the caption on it.
    template <class Control> Control *add(Caption caption, Control *control) {
        m_controls[size_t(caption)] = control;
        writeCaption(caption, control);
        return control;
    }
    QObject *control(Caption caption) const { return m_controls[size_t(caption)]; }

  private:
    std::array<QObject *, CaptionCount> m_controls = {};
};

} // namespace quorbind
