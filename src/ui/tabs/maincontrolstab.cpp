#include "ui/tabs/maincontrolstab.h"

#include "ui/form/formbuilder.h"
#include "ui/form/formcontrols.h"
#include "ui/widgets/namedwidgets.h"
#include "ui/widgets/pictures.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

constexpr Action SlotRows[] = {Action::Slot1, Action::Slot2, Action::Slot3, Action::Slot4,
                               Action::Slot5, Action::Slot6, Action::Slot7, Action::Slot8,
                               Action::Slot9, Action::Slot10};

constexpr Action MovementRows[] = {Action::Forward,   Action::Back, Action::MoveLeft,
                                   Action::MoveRight, Action::Jump, Action::JumpAndDuck,
                                   Action::Duck};

constexpr Action AttackRows[] = {Action::Attack, Action::SpecialAttack};

// A sunken panel with a heading over its rows of pickers.
QFrame *headedPanel(QWidget *parent, QStringView name, QStringView heading, QStringView caption,
                    Caption captioned, std::span<const Action> rows, FormControls &controls) {
    auto *panel = new QFrame(parent);
    panel->setObjectName(name.toString());
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto *grid = new QGridLayout(panel);
    grid->setVerticalSpacing(3);
    QLabel *title = controls.captions.add(
        captioned, makeHeading(panel, heading, caption, QColor(0, 128, 128), 11));
    grid->addWidget(title, 0, 0, 1, 2, Qt::AlignHCenter);
    addActionRows(grid, panel, rows, controls);
    return panel;
}

} // namespace

MainControlsTab::MainControlsTab(FormControls &controls, QWidget *parent)
    : DeferredTab(u"TabSheet1"_s, controls, parent) {}

void MainControlsTab::build() {
    auto *page = new QVBoxLayout(this);
    page->addWidget(
        controls().captions.add(Caption::MainControlsHeading,
                                makeHeading(this, u"Label1", u"Main Controls", Qt::red)),
        0, Qt::AlignHCenter);

    auto *columns = new QHBoxLayout;
    page->addLayout(columns, 1);
    auto *left = new QVBoxLayout;
    left->addWidget(headedPanel(this, u"Panel1", u"Label2", u"Slot binding", Caption::SlotBinding,
                                SlotRows, controls()));
    left->addStretch();
    columns->addLayout(left);

    auto *right = new QVBoxLayout;
    right->addWidget(headedPanel(this, u"Panel2", u"Label13", u"Movement buttons",
                                 Caption::MovementButtons, MovementRows, controls()));
    auto *attacks = new QGridLayout;
    attacks->setContentsMargins(11, 4, 11, 0);
    attacks->setVerticalSpacing(3);
    addActionRows(attacks, this, AttackRows, controls());
    right->addLayout(attacks);
    right->addStretch();
    right->addWidget(makePicture(this, u"Image4", pictures::MainTab), 0, Qt::AlignRight);
    columns->addLayout(right);
}

} // namespace quorbind
