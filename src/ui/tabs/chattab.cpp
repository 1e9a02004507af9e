#include "ui/tabs/chattab.h"

#include "ui/form/formbuilder.h"
#include "ui/form/formcontrols.h"
#include "ui/form/keypicker.h"
#include "ui/widgets/namedwidgets.h"
#include "ui/widgets/standardbuttons.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

constexpr Action ChatRows[] = {Action::SayToAll,      Action::SayToTeam,  Action::Voice,
                               Action::RadioStandard, Action::RadioGroup, Action::RadioReport,
                               Action::CommandMenu};

constexpr Action OtherRows[] = {Action::MissionBriefing, Action::Flashlight, Action::SprayLogo};

constexpr Action MessageKeyRows[] = {Action::ChatMessageKey};

} // namespace

ChatTab::ChatTab(FormControls &controls, QWidget *parent)
    : DeferredTab(u"TabSheet8"_s, controls, parent) {}

void ChatTab::build() {
    auto *columns = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    left->addWidget(controls().captions.add(
        Caption::ChatBox, actionGroupBox(this, u"GroupBox12", u"Chat", ChatRows, controls())));
    left->addStretch();
    columns->addLayout(left);

    auto *right = new QVBoxLayout;
    right->addWidget(controls().captions.add(
        Caption::OtherBox, actionGroupBox(this, u"GroupBox13", u"Other", OtherRows, controls())));
    right->addSpacing(12);
    right->addWidget(controls().captions.add(Caption::MessageTextLabel,
                                             makeLabel(this, u"Label110", u"Message text:")));
    messageText = makeEdit(this, u"MsgText");
    right->addWidget(messageText);
    teamMessage = controls().captions.add(Caption::TeamMessageBox,
                                          makeCheckBox(this, u"CheckTeam", u"Team message"));
    right->addWidget(teamMessage);
    controls().addOtherInput(messageText);
    controls().addOtherInput(teamMessage);
    auto *keyRow = new QGridLayout;
    addActionRows(keyRow, this, MessageKeyRows, controls());
    right->addLayout(keyRow);
    insertButton = controls().captions.add(
        Caption::InsertScriptButton,
        makeStandardButton(this, u"bbSay"_s, ButtonKind::OK, u"Insert script"_s));
    right->addWidget(insertButton, 0, Qt::AlignLeft);
    right->addStretch();
    columns->addLayout(right);
    messageKey = controls().picker(Action::ChatMessageKey);
}

} // namespace quorbind
