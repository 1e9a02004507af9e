#include "ui/maincontrolstab.h"

#include "ui/formbuilder.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quorbind {
namespace {

constexpr PickerRow SlotRows[] = {
    {u"Label3", u"Slot 1", u"ComboSlot1"},  {u"Label4", u"Slot 2", u"ComboSlot2"},
    {u"Label5", u"Slot 3", u"ComboSlot3"},  {u"Label6", u"Slot 4", u"ComboSlot4"},
    {u"Label7", u"Slot 5", u"ComboSlot5"},  {u"Label8", u"Slot 6", u"ComboSlot6"},
    {u"Label9", u"Slot 7", u"ComboSlot7"},  {u"Label10", u"Slot 8", u"ComboSlot8"},
    {u"Label11", u"Slot 9", u"ComboSlot9"}, {u"Label12", u"Slot 10", u"ComboSlot10"},
};

constexpr PickerRow MovementRows[] = {
    {u"Label14", u"Move forward ", u"ComboForward"},
    {u"Label15", u"Move Backward ", u"ComboBack"},
    {u"Label16", u"Strafe Left ", u"ComboLeft"},
    {u"Label17", u"Strafe right ", u"ComboRight"},
    {u"Label18", u"Jump ", u"ComboJump"},
    {u"Label19", u"Jump && duck ", u"ComboJD"},
    {u"Label20", u"Duck ", u"ComboDuck"},
};

constexpr PickerRow AttackRows[] = {
    {u"Label69", u"Attack ", u"ComboAt"},
    {u"Label70", u"Special Attack ", u"ComboAt2"},
};

// A sunken panel with a heading over its rows of pickers.
QFrame *headedPanel(QWidget *parent, QStringView name, QStringView heading, QStringView caption,
                    std::span<const PickerRow> rows) {
    auto *panel = new QFrame(parent);
    panel->setObjectName(name.toString());
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto *grid = new QGridLayout(panel);
    grid->setVerticalSpacing(3);
    QLabel *title = makeHeading(panel, heading, caption, QColor(0, 128, 128), 11);
    grid->addWidget(title, 0, 0, 1, 2, Qt::AlignHCenter);
    addPickerRows(grid, panel, rows);
    return panel;
}

} // namespace

MainControlsTab::MainControlsTab(QWidget *parent) : QWidget(parent) {
    setObjectName(u"TabSheet1"_qs);
}

void MainControlsTab::build() {
    auto *page = new QVBoxLayout(this);
    page->addWidget(makeHeading(this, u"Label1", u"Main Controls", Qt::red), 0, Qt::AlignHCenter);

    auto *columns = new QHBoxLayout;
    page->addLayout(columns, 1);
    auto *left = new QVBoxLayout;
    left->addWidget(headedPanel(this, u"Panel1", u"Label2", u"Slot binding", SlotRows));
    left->addStretch();
    columns->addLayout(left);

    auto *right = new QVBoxLayout;
    right->addWidget(headedPanel(this, u"Panel2", u"Label13", u"Movement buttons", MovementRows));
    auto *attacks = new QGridLayout;
    attacks->setContentsMargins(11, 4, 11, 0);
    attacks->setVerticalSpacing(3);
    addPickerRows(attacks, this, AttackRows);
    right->addLayout(attacks);
    right->addStretch();
    right->addWidget(makePicture(this, u"Image4", u":/images/tab-main.png"), 0, Qt::AlignRight);
    columns->addLayout(right);
}

} // namespace quorbind
