/*
 * Builds the General Controls tab: a centred heading over two columns. The left column holds the
 * buy and weapon picker boxes. The right holds the other-buttons box and a grid with the
 * sensitivity bar and its number label, the name field and the team pickers. The constructor only
 * names the tab; build makes every control.
 */
#include "ui/generalcontrolstab.h"

#include "ui/formbuilder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace quorbind {
namespace {

// Each row gives its caption label, the caption and the picker; a row may add a second label and
// caption stacked under the first, as the rifle-pistol row does.
constexpr PickerRow BuyRows[] = {
    {u"Label21", u"Buy menu", u"ComboBuy"},
    {u"Label22", u"Primary ammo", u"ComboPAmmo"},
    {u"Label23", u"Secondary ammo", u"ComboSAmmo"},
    {u"Label24", u"Buy equipment", u"ComboEquip"},
};

constexpr PickerRow WeaponRows[] = {
    {u"Label26", u"Next weapon", u"ComboNextW"},
    {u"Label27", u"Previous weapon", u"ComboPrevW"},
    {u"Label28", u"Last used weapon", u"ComboLUW"},
    {u"Label29", u"Rifle - pistol", u"ComboRPS", u"Label30", u"switch"},
};

constexpr PickerRow OtherRows[] = {
    {u"Label31", u"Use", u"ComboUse"},
    {u"Label32", u"Drop weapon", u"ComboDrop"},
    {u"Label33", u"Reload", u"ComboReload"},
};

constexpr PickerRow TeamRows[] = {
    {u"Label67", u"Choose team", u"ComboChT"},
    {u"Label68", u"View scores", u"ComboVS"},
    {u"Label71", u"Nightvision on/off", u"ComboNV"},
    {u"Label72", u"Cancel reload ", u"ComboCR"},
};

} // namespace

GeneralControlsTab::GeneralControlsTab(QWidget *parent) : QWidget(parent) {
    setObjectName(u"TabSheet2"_qs);
}

void GeneralControlsTab::build() {
    auto *page = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(makeHeading(this, u"Label25", u"General Controls", QColor(0, 128, 128)));
    top->addStretch();
    Edit1 = makeEdit(this, u"Edit1");
    Edit1->setVisible(false);
    top->addWidget(Edit1);
    page->addLayout(top);

    auto *columns = new QHBoxLayout;
    // Stretch factor 1 gives the columns the height the page has to spare; the stretches at the
    // foot of each column keep the boxes at the top.
    page->addLayout(columns, 1);
    auto *left = new QVBoxLayout;
    left->addWidget(pickerGroupBox(this, u"GroupBox1", u"Buy buttons", BuyRows));
    left->addWidget(pickerGroupBox(this, u"GroupBox2", u"Weapon controls", WeaponRows));
    left->addStretch();
    columns->addLayout(left);

    auto *right = new QVBoxLayout;
    right->addWidget(pickerGroupBox(this, u"GroupBox3", u"Other buttons", OtherRows));
    auto *rows = new QGridLayout;
    rows->setContentsMargins(11, 4, 11, 0);
    rows->setVerticalSpacing(3);

    QLabel *sensitivityLabel = makeLabel(this, u"Label34", u"Sensitivity ");
    ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar1->setObjectName(u"ScrollBar1"_qs);
    ScrollBar1->setRange(0, 300);
    ScrollBar1->setSingleStep(1);
    ScrollBar1->setPageStep(1);
    Label112 = new QLabel(this);
    Label112->setObjectName(u"Label112"_qs);
    // Measured on "30,0", 300 tenths written with one decimal, plus 4 pixels of room.
    Label112->setMinimumWidth(Label112->fontMetrics().horizontalAdvance(u"30,0"_qs) + 4);
    auto *sensitivity = new QHBoxLayout;
    sensitivity->addWidget(ScrollBar1, 1);
    sensitivity->addWidget(Label112);
    // The sensitivity row is placed at row 0 by hand; nextRow then puts the name at row 1 and the
    // four team pickers at rows 2 to 5.
    rows->addWidget(sensitivityLabel, 0, 0);
    rows->addLayout(sensitivity, 0, 1);

    Edit2 = makeEdit(this, u"Edit2");
    addLabelledRow(rows, makeLabel(this, u"Label35", u"Name "), Edit2);
    addPickerRows(rows, this, TeamRows);
    right->addLayout(rows);
    right->addStretch();
    columns->addLayout(right);
}

} // namespace quorbind
