#include "ui/tabs/aliasestab.h"

#include "ui/form/formbuilder.h"
#include "ui/form/formcontrols.h"
#include "ui/form/keypicker.h"
#include "ui/widgets/namedwidgets.h"
#include "ui/widgets/standardbuttons.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

constexpr PickerRow LeftRows[] = {
    {u"Label77", u"Primary weapon", u"ComboPW", {}, {}, &PrimaryWeaponOptions},
    {u"Label78", u"Secondary weapon ", u"ComboSW", {}, {}, &SecondaryWeaponOptions},
    {u"Label81", u"Armor", u"ComboArmor", {}, {}, &ArmorOptions},
};

constexpr PickerRow RightRows[] = {
    {u"Label79", u"Primary clips ", u"ComboPC", {}, {}, &ClipOptions},
    {u"Label80", u"Secondary clips", u"ComboSC", {}, {}, &ClipOptions},
    {u"Label82", u"Flashbangs", u"ComboFlash", {}, {}, &FlashbangOptions},
};

// The captions of the rows' labels, in row order.
constexpr Caption LeftCaptions[] = {Caption::PrimaryWeaponLabel, Caption::SecondaryWeaponLabel,
                                    Caption::ArmorLabel};
constexpr Caption RightCaptions[] = {Caption::PrimaryClipsLabel, Caption::SecondaryClipsLabel,
                                     Caption::FlashbangsLabel};

struct ExtraBox {
    QStringView name;
    QStringView caption;
    Caption captioned;
};

constexpr ExtraBox Extras[] = {
    {u"CheckHE", u"HE grenade", Caption::HeGrenadeBox},
    {u"CheckSG", u"Smoke grenade", Caption::SmokeGrenadeBox},
    {u"CheckDK", u"Defusal kit", Caption::DefusalKitBox},
    {u"CheckNVG", u"Nightvision goggles", Caption::NightvisionBox},
};

void addCaptions(CaptionedControls &captions, const QList<KeyPicker *> &pickers,
                 std::span<const Caption> captioned) {
    for (qsizetype at = 0; at < pickers.size(); ++at)
        captions.add(captioned[size_t(at)], pickers[at]->captionLabel());
}

} // namespace

AliasesTab::AliasesTab(FormControls &controls, QWidget *parent)
    : DeferredTab(u"TabSheet6"_s, controls, parent) {}

void AliasesTab::build() {
    auto *page = new QVBoxLayout(this);
    page->addWidget(controls().captions.add(
                        Caption::CompoundAliasesHeading,
                        makeHeading(this, u"Label75", u"Compound aliases ", QColor(0, 128, 128))),
                    0, Qt::AlignHCenter);

    auto *columns = new QHBoxLayout;
    auto *left = new QGridLayout;
    left->setVerticalSpacing(3);
    QLabel *nameLabel = controls().captions.add(Caption::AliasNameLabel,
                                                makeLabel(this, u"Label76", u"Alias name "));
    aliasName = makeEdit(this, u"AlName");
    addLabelledRow(left, nameLabel, aliasName);
    const QList<KeyPicker *> options = addPickerRows(left, this, LeftRows);
    addCaptions(controls().captions, options, LeftCaptions);
    columns->addLayout(left);
    columns->addSpacing(24);
    auto *right = new QGridLayout;
    right->setVerticalSpacing(3);
    constexpr Action KeyRow[] = {Action::CompoundAliasKey};
    addActionRows(right, this, KeyRow, controls());
    const QList<KeyPicker *> amounts = addPickerRows(right, this, RightRows);
    addCaptions(controls().captions, amounts, RightCaptions);
    columns->addLayout(right);
    page->addLayout(columns);

    auto *checks = new QHBoxLayout;
    QList<QCheckBox *> extras;
    for (const ExtraBox &box : Extras) {
        extras << controls().captions.add(box.captioned, makeCheckBox(this, box.name, box.caption));
        checks->addWidget(extras.last());
    }
    checks->addStretch();
    page->addLayout(checks);

    generateButton = controls().captions.add(
        Caption::GenerateBindButton,
        makeStandardButton(this, u"bbGen"_s, ButtonKind::Yes, u"Generate bind"_s));
    clearFieldButton = controls().captions.add(
        Caption::ClearFieldButton,
        makeStandardButton(this, u"bbErase"_s, ButtonKind::Abort, u"Clear field"_s));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(generateButton);
    buttons->addWidget(clearFieldButton);
    buttons->addStretch();
    page->addLayout(buttons);

    aliasArea = new QPlainTextEdit(this);
    aliasArea->setObjectName(u"AliasWnd"_s);
    aliasArea->setFixedSize(665, 97);
    aliasArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    aliasArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    aliasArea->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    page->addStretch();
    page->addWidget(aliasArea);

    primaryWeapon = options[0];
    secondaryWeapon = options[1];
    armor = options[2];
    primaryClips = amounts[0];
    secondaryClips = amounts[1];
    flashbangs = amounts[2];
    aliasKey = controls().picker(Action::CompoundAliasKey);
    heGrenade = extras[0];
    smokeGrenade = extras[1];
    defusalKit = extras[2];
    nightVision = extras[3];
    for (QWidget *input : std::initializer_list<QWidget *>{
             aliasName, primaryWeapon, secondaryWeapon, armor, primaryClips, secondaryClips,
             flashbangs, heGrenade, smokeGrenade, defusalKit, nightVision})
        controls().addOtherInput(input);
}

} // namespace quorbind
