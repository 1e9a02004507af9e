#include "ui/aliasestab.h"

#include "ui/formbuilder.h"
#include "ui/keypicker.h"
#include "ui/standardbuttons.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorbind {
namespace {

constexpr PickerRow LeftRows[] = {
    {u"Label77", u"Primary weapon", u"ComboPW", {}, {}, &PrimaryWeaponOptions},
    {u"Label78", u"Secondary weapon ", u"ComboSW", {}, {}, &SecondaryWeaponOptions},
    {u"Label81", u"Armor", u"ComboArmor", {}, {}, &ArmorOptions},
};

constexpr PickerRow RightRows[] = {
    {u"Label83", u"Alias button", u"ComboAB"},
    {u"Label79", u"Primary clips ", u"ComboPC", {}, {}, &ClipOptions},
    {u"Label80", u"Secondary clips", u"ComboSC", {}, {}, &ClipOptions},
    {u"Label82", u"Flashbangs", u"ComboFlash", {}, {}, &FlashbangOptions},
};

constexpr NamedCaption Extras[] = {
    {u"CheckHE", u"HE grenade"},
    {u"CheckSG", u"Smoke grenade"},
    {u"CheckDK", u"Defusal kit"},
    {u"CheckNVG", u"Nightvision goggles"},
};

} // namespace

AliasesTab::AliasesTab(QWidget *parent) : QWidget(parent) {
    setObjectName(u"TabSheet6"_qs);
}

void AliasesTab::build() {
    auto *page = new QVBoxLayout(this);
    page->addWidget(makeHeading(this, u"Label75", u"Compound aliases ", QColor(0, 128, 128)), 0,
                    Qt::AlignHCenter);

    auto *columns = new QHBoxLayout;
    auto *left = new QGridLayout;
    left->setVerticalSpacing(3);
    QLabel *nameLabel = makeLabel(this, u"Label76", u"Alias name ");
    AlName = makeEdit(this, u"AlName");
    addLabelledRow(left, nameLabel, AlName);
    addPickerRows(left, this, LeftRows);
    columns->addLayout(left);
    columns->addSpacing(24);
    auto *right = new QGridLayout;
    right->setVerticalSpacing(3);
    addPickerRows(right, this, RightRows);
    columns->addLayout(right);
    page->addLayout(columns);

    auto *checks = new QHBoxLayout;
    for (const NamedCaption &box : Extras)
        checks->addWidget(makeCheckBox(this, box.name, box.caption));
    checks->addStretch();
    page->addLayout(checks);

    bbGen = makeStandardButton(this, u"bbGen"_qs, ButtonKind::Yes, u"Generate bind"_qs);
    bbErase = makeStandardButton(this, u"bbErase"_qs, ButtonKind::Abort, u"Clear field"_qs);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(bbGen);
    buttons->addWidget(bbErase);
    buttons->addStretch();
    page->addLayout(buttons);

    AliasWnd = new QPlainTextEdit(this);
    AliasWnd->setObjectName(u"AliasWnd"_qs);
    AliasWnd->setFixedSize(665, 97);
    AliasWnd->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AliasWnd->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AliasWnd->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    page->addStretch();
    page->addWidget(AliasWnd);

    const auto find = [this](const QString &name) { return findChild<KeyPicker *>(name); };
    ComboPW = find(u"ComboPW"_qs);
    ComboSW = find(u"ComboSW"_qs);
    ComboPC = find(u"ComboPC"_qs);
    ComboSC = find(u"ComboSC"_qs);
    ComboArmor = find(u"ComboArmor"_qs);
    ComboFlash = find(u"ComboFlash"_qs);
    ComboAB = find(u"ComboAB"_qs);
    CheckHE = findChild<QCheckBox *>(u"CheckHE"_qs);
    CheckSG = findChild<QCheckBox *>(u"CheckSG"_qs);
    CheckDK = findChild<QCheckBox *>(u"CheckDK"_qs);
    CheckNVG = findChild<QCheckBox *>(u"CheckNVG"_qs);
}

} // namespace quorbind
