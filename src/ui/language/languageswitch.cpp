#include "ui/language/languageswitch.h"

#include "ui/form/formcontrols.h"
#include "ui/language/captionedcontrols.h"
#include "ui/language/captions.h"
#include "ui/language/language.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>

#include <array>

namespace quorbind {

namespace {

// Where a caption goes on its control.
enum class CaptionPlace { Text, ToolTip };

// A source text of the translation context "Caption" and what tells it from the same words
// elsewhere (two controls with one English caption and two Russian ones).
struct CaptionSource {
    const char *text;
    const char *disambiguation = nullptr;
};

// A caption other than an action's label or an info option: its source text in caption
// notation ("&&" shows one ampersand), as the window is first laid out.
struct CaptionRow {
    Caption caption;
    CaptionSource source;
    CaptionPlace place = CaptionPlace::Text;
};

constexpr CaptionRow Captions[] = {
    {Caption::MainControlsHeading, QT_TRANSLATE_NOOP3("Caption", "Main Controls", "heading")},
    {Caption::SlotBinding, {QT_TRANSLATE_NOOP("Caption", "Slot binding")}},
    {Caption::MovementButtons, {QT_TRANSLATE_NOOP("Caption", "Movement buttons")}},
    {Caption::BuyButtons, {QT_TRANSLATE_NOOP("Caption", "Buy buttons")}},
    {Caption::GeneralControlsHeading, QT_TRANSLATE_NOOP3("Caption", "General Controls", "heading")},
    {Caption::WeaponControls, {QT_TRANSLATE_NOOP("Caption", "Weapon controls")}},
    {Caption::OtherButtons, {QT_TRANSLATE_NOOP("Caption", "Other buttons")}},
    {Caption::SensitivityLabel, {QT_TRANSLATE_NOOP("Caption", "Sensitivity ")}},
    {Caption::NameLabel, {QT_TRANSLATE_NOOP("Caption", "Name ")}},
    {Caption::BuyWeaponsHeading1,
     QT_TRANSLATE_NOOP3("Caption", "Buy weapons", "heading of the first weapons tab")},
    {Caption::Pistols, {QT_TRANSLATE_NOOP("Caption", "Pistols ")}},
    {Caption::Shotguns, {QT_TRANSLATE_NOOP("Caption", "Shotguns ")}},
    {Caption::SubMachineguns, {QT_TRANSLATE_NOOP("Caption", "Sub-machineguns ")}},
    {Caption::BuyWeaponsHeading2,
     QT_TRANSLATE_NOOP3("Caption", "Buy weapons", "heading of the second weapons tab")},
    {Caption::Rifles, {QT_TRANSLATE_NOOP("Caption", "Rifles ")}},
    {Caption::Machineguns, {QT_TRANSLATE_NOOP("Caption", "Machineguns ")}},
    {Caption::Equipment, {QT_TRANSLATE_NOOP("Caption", "Equipment ")}},
    {Caption::CompoundAliasesHeading, {QT_TRANSLATE_NOOP("Caption", "Compound aliases ")}},
    {Caption::AliasNameLabel, {QT_TRANSLATE_NOOP("Caption", "Alias name ")}},
    {Caption::PrimaryWeaponLabel, {QT_TRANSLATE_NOOP("Caption", "Primary weapon")}},
    {Caption::SecondaryWeaponLabel, {QT_TRANSLATE_NOOP("Caption", "Secondary weapon ")}},
    {Caption::PrimaryClipsLabel, {QT_TRANSLATE_NOOP("Caption", "Primary clips ")}},
    {Caption::SecondaryClipsLabel, {QT_TRANSLATE_NOOP("Caption", "Secondary clips")}},
    {Caption::ArmorLabel, {QT_TRANSLATE_NOOP("Caption", "Armor")}},
    {Caption::FlashbangsLabel, {QT_TRANSLATE_NOOP("Caption", "Flashbangs")}},
    {Caption::InfoOptionsBox, {QT_TRANSLATE_NOOP("Caption", "Info options ")}},
    {Caption::HeGrenadeBox, {QT_TRANSLATE_NOOP("Caption", "HE grenade")}},
    {Caption::SmokeGrenadeBox, {QT_TRANSLATE_NOOP("Caption", "Smoke grenade")}},
    {Caption::DefusalKitBox, {QT_TRANSLATE_NOOP("Caption", "Defusal kit")}},
    {Caption::NightvisionBox, {QT_TRANSLATE_NOOP("Caption", "Nightvision goggles")}},
    {Caption::GenerateBindButton, {QT_TRANSLATE_NOOP("Caption", "Generate bind")}},
    {Caption::ClearFieldButton, {QT_TRANSLATE_NOOP("Caption", "Clear field")}},
    // A close-kind button: it shows the kind's own caption until the language is switched.
    {Caption::ExitButton, QT_TRANSLATE_NOOP3("Caption", "&Close", "the right panel's button")},
    {Caption::CreateButton, {QT_TRANSLATE_NOOP("Caption", "Create")}},
    {Caption::ClearButton, {QT_TRANSLATE_NOOP("Caption", "Clear")}},
    {Caption::CycleNamesHeading, {QT_TRANSLATE_NOOP("Caption", "Cycle names ")}},
    {Caption::ChatBox, {QT_TRANSLATE_NOOP("Caption", "Chat")}},
    {Caption::OtherBox, {QT_TRANSLATE_NOOP("Caption", "Other")}},
    {Caption::MessageTextLabel, {QT_TRANSLATE_NOOP("Caption", "Message text:")}},
    {Caption::TeamMessageBox, {QT_TRANSLATE_NOOP("Caption", "Team message")}},
    {Caption::InsertScriptButton, {QT_TRANSLATE_NOOP("Caption", "Insert script")}},
    {Caption::RadioStandardBox, {QT_TRANSLATE_NOOP("Caption", "Standard radio")}},
    {Caption::RadioGroupBox, {QT_TRANSLATE_NOOP("Caption", "Group radio")}},
    {Caption::RadioReportBox, {QT_TRANSLATE_NOOP("Caption", "Report radio")}},
    {Caption::CheckButton, {QT_TRANSLATE_NOOP("Caption", "Check")}},
    {Caption::InsertAliasButton, {QT_TRANSLATE_NOOP("Caption", "Insert alias")}},
    {Caption::ClearAllButton, {QT_TRANSLATE_NOOP("Caption", "Clear all")}},
    {Caption::AboutButton, {QT_TRANSLATE_NOOP("Caption", "About")}},
    {Caption::NamesMode, {QT_TRANSLATE_NOOP("Caption", "Names ")}},
    {Caption::SensitivityMode, {QT_TRANSLATE_NOOP("Caption", "Sensitivity")}},
    {Caption::NamesBox, {QT_TRANSLATE_NOOP("Caption", "Names ")}},
    {Caption::GenerateCycleButton, {QT_TRANSLATE_NOOP("Caption", "Generate")}},
    // The tabs, by their pages.
    {Caption::MainControlsTab, QT_TRANSLATE_NOOP3("Caption", "Main Controls", "tab")},
    {Caption::GeneralControlsTab, QT_TRANSLATE_NOOP3("Caption", "General Controls", "tab")},
    {Caption::WeaponsTab1, {QT_TRANSLATE_NOOP("Caption", "Weapons")}},
    {Caption::WeaponsTab2, {QT_TRANSLATE_NOOP("Caption", "Weapons")}},
    {Caption::ConfigTab, {QT_TRANSLATE_NOOP("Caption", "Config")}},
    {Caption::AliasesTab, {QT_TRANSLATE_NOOP("Caption", "aliases")}},
    {Caption::CycleAliasesTab, {QT_TRANSLATE_NOOP("Caption", "Cycle aliases")}},
    {Caption::ChatTab, {QT_TRANSLATE_NOOP("Caption", "Chat && other")}},
    {Caption::RadioTab, {QT_TRANSLATE_NOOP("Caption", "Radio")}},
    // The menu.
    {Caption::FileMenu, {QT_TRANSLATE_NOOP("Caption", "&File")}},
    {Caption::OpenItem, {QT_TRANSLATE_NOOP("Caption", "&Open")}},
    {Caption::SaveItem, {QT_TRANSLATE_NOOP("Caption", "&Save")}},
    {Caption::SaveAsItem, {QT_TRANSLATE_NOOP("Caption", "Save &As")}},
    {Caption::CheckScriptItem, {QT_TRANSLATE_NOOP("Caption", "&Check script")}},
    {Caption::KeyboardPictureItem, {QT_TRANSLATE_NOOP("Caption", "&Keyboard picture")}},
    {Caption::ExportKeyboardPictureItem,
     {QT_TRANSLATE_NOOP("Caption", "Export keyboard picture…")}},
    {Caption::ExitItem, {QT_TRANSLATE_NOOP("Caption", "&Exit")}},
    {Caption::HelpMenu, {QT_TRANSLATE_NOOP("Caption", "&Help")}},
    {Caption::HelpItem, {QT_TRANSLATE_NOOP("Caption", "Help")}},
    {Caption::AboutItem, {QT_TRANSLATE_NOOP("Caption", "&About...")}},
    {Caption::ReadButton, {QT_TRANSLATE_NOOP("Caption", "Read")}},
    {Caption::EditMenu, {QT_TRANSLATE_NOOP("Caption", "&Edit")}},
    {Caption::PresetsMenu, {QT_TRANSLATE_NOOP("Caption", "&Presets")}},
    {Caption::GameDefaultsItem, {QT_TRANSLATE_NOOP("Caption", "Game defaults")}},
    {Caption::EncodingButtonTip,
     {QT_TRANSLATE_NOOP("Caption", "The encoding the script is saved in")},
     CaptionPlace::ToolTip},
    // The About and help windows; a window's caption is its title.
    {Caption::AboutWindowTitle, {QT_TRANSLATE_NOOP("Caption", "About")}},
    {Caption::AboutCredit,
     {QT_TRANSLATE_NOOP("Caption", "Quorbind created by Old Dalvorenk (Oldie)")}},
    {Caption::HelpCloseButton, {QT_TRANSLATE_NOOP("Caption", "&Close")}},
};

constexpr bool everyCaptionOnce() {
    std::array<int, CaptionCount> seen = {};
    for (const CaptionRow &entry : Captions)
        ++seen[size_t(entry.caption)];
    for (const int times : seen) {
        if (times != 1)
            return false;
    }
    return true;
}
static_assert(everyCaptionOnce(), "each caption has one row");

// Writes a caption on a control, a menu, a menu command, a window (its title) or a tab's page
// (the tab's title).
void writeCaptionText(QObject *target, const QString &caption) {
    if (auto *action = qobject_cast<QAction *>(target)) {
        action->setText(caption);
    } else if (auto *menu = qobject_cast<QMenu *>(target)) {
        menu->setTitle(caption);
    } else if (auto *window = qobject_cast<QWidget *>(target); window && window->isWindow()) {
        window->setWindowTitle(caption);
    } else if (auto *widget = qobject_cast<QWidget *>(target)) {
        // A tab's page sits in the tab widget's stack; its caption is the tab's title.
        QWidget *stack = widget->parentWidget();
        auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
        if (tabs && tabs->indexOf(widget) >= 0)
            tabs->setTabText(tabs->indexOf(widget), caption);
        else
            setCaption(widget, caption);
    }
}

const CaptionRow &captionRow(Caption caption) {
    for (const CaptionRow &row : Captions) {
        if (row.caption == caption)
            return row;
    }
    return Captions[0];
}

void writeCaptions(const CaptionedControls &captions) {
    for (const CaptionRow &entry : Captions) {
        if (QObject *control = captions.control(entry.caption))
            writeCaption(entry.caption, control);
    }
}

} // namespace

void writeCaption(Caption caption, QObject *control) {
    const CaptionRow &row = captionRow(caption);
    const QString text =
        QCoreApplication::translate("Caption", row.source.text, row.source.disambiguation);
    if (row.place == CaptionPlace::ToolTip) {
        if (auto *widget = qobject_cast<QWidget *>(control))
            widget->setToolTip(text);
    } else {
        writeCaptionText(control, text);
    }
}

void followLanguage(QObject *owner, const CaptionedControls &captions,
                    const WindowLanguage &language) {
    QObject::connect(&language, &WindowLanguage::changed, owner,
                     [&captions] { writeCaptions(captions); });
}

LanguageCaptions::LanguageCaptions(const CaptionedControls &captions, const FormControls &controls,
                                   WindowLanguage &language)
    : QObject(&language), m_captions(captions), m_controls(controls) {
    connect(&language, &WindowLanguage::changed, this, &LanguageCaptions::writeAll);
}

void LanguageCaptions::writeAll() {
    for (const ActionInfo &action : actions()) {
        if (QLabel *label = m_controls.label(action.id, 0))
            setCaption(label, action.caption.text());
        if (QLabel *label = m_controls.label(action.id, 1))
            setCaption(label, action.caption.text2());
    }
    for (const InfoOptionInfo &option : InfoOptions) {
        if (QCheckBox *box = m_controls.infoBox(option.id))
            setCaption(box, option.text());
    }
    writeCaptions(m_captions);
    // Selecting names mode relabels the cycle tab only when the mode changes; its heading
    // then takes the new language.
    if (auto *names = qobject_cast<QRadioButton *>(m_captions.control(Caption::NamesMode)))
        names->setChecked(true);
}

} // namespace quorbind
