#include "ui/chattab.h"

#include "ui/formbuilder.h"
#include "ui/keypicker.h"
#include "ui/standardbuttons.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorbind {
namespace {

constexpr PickerRow ChatRows[] = {
    {u"Label100", u"Say to all", u"ComboSay"},
    {u"Label101", u"Say to teammates", u"ComboSayTeam"},
    {u"Label102", u"Use voice communication", u"ComboVoice"},
    {u"Label103", u"Standard Radio Messages", u"ComboRadio1"},
    {u"Label104", u"Group Radio Messages", u"ComboRadio2"},
    {u"Label105", u"Report Radio Messages", u"ComboRadio3"},
    {u"Label106", u"Activate in-game GUI", u"ComboGUI"},
};

constexpr PickerRow OtherRows[] = {
    {u"Label107", u"Mission briefing", u"ComboMB"},
    {u"Label108", u"FlashLight on/off", u"ComboFL"},
    {u"Label109", u"Spray logo", u"ComboLogo"},
};

constexpr PickerRow MessageKeyRows[] = {
    {u"Label111", u"Bounded key", u"ComboMsgKey"},
};

} // namespace

ChatTab::ChatTab(QWidget *parent) : QWidget(parent) {
    setObjectName(u"TabSheet8"_qs);
}

void ChatTab::build() {
    auto *columns = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    left->addWidget(pickerGroupBox(this, u"GroupBox12", u"Chat", ChatRows));
    left->addStretch();
    columns->addLayout(left);

    auto *right = new QVBoxLayout;
    right->addWidget(pickerGroupBox(this, u"GroupBox13", u"Other", OtherRows));
    right->addSpacing(12);
    right->addWidget(makeLabel(this, u"Label110", u"Message text:"));
    MsgText = makeEdit(this, u"MsgText");
    right->addWidget(MsgText);
    CheckTeam = makeCheckBox(this, u"CheckTeam", u"Team message");
    right->addWidget(CheckTeam);
    auto *keyRow = new QGridLayout;
    addPickerRows(keyRow, this, MessageKeyRows);
    right->addLayout(keyRow);
    bbSay = makeStandardButton(this, u"bbSay"_qs, ButtonKind::OK, u"Insert script"_qs);
    right->addWidget(bbSay, 0, Qt::AlignLeft);
    right->addStretch();
    columns->addLayout(right);
    ComboMsgKey = findChild<KeyPicker *>(u"ComboMsgKey"_qs);
}

} // namespace quorbind
