#include "ui/tabs/generalcontrolstab.h"

#include "ui/form/formbuilder.h"
#include "ui/form/formcontrols.h"
#include "ui/form/sensitivitybar.h"
#include "ui/language/language.h"
#include "ui/widgets/namedwidgets.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

// Autobuy and rebuy show only for the versions that have them.
constexpr Action BuyRows[] = {Action::BuyMenu,          Action::PrimaryAmmo, Action::SecondaryAmmo,
                              Action::BuyEquipmentMenu, Action::Autobuy,     Action::Rebuy};

constexpr Action WeaponRows[] = {Action::NextWeapon, Action::PreviousWeapon, Action::LastWeapon,
                                 Action::RiflePistolSwitch};

constexpr Action OtherRows[] = {Action::Use, Action::Drop, Action::Reload};

// What the sensitivity shows before the bar is first moved.
constexpr const char *NotSet = QT_TRANSLATE_NOOP("quorbind::GeneralControlsTab", "not set");

constexpr Action TeamRows[] = {Action::ChooseTeam, Action::ShowScores, Action::NightVision,
                               Action::CancelReload};

} // namespace

void GeneralControlsTab::retranslate() {
    if (sensitivityBox)
        sensitivityBox->setSpecialValueText(tr(NotSet));
    showSensitivity();
}

void GeneralControlsTab::showSensitivity() {
    if (!sensitivityValue)
        return;
    const std::optional<int> tenths = sensitivityBar->tenths();
    // The general format with 15 significant digits: "3", "2.5" or "2,5" by the locale.
    sensitivityValue->setText(tenths ? QLocale().toString(*tenths / 10.0, 'g', 15) : tr(NotSet));
    // The box takes the bar's value unless it holds it already: while the player types "2.",
    // the box's text stays as typed.
    const int boxTenths = qRound(sensitivityBox->value() * 10);
    if (boxTenths != tenths.value_or(-1)) {
        const QSignalBlocker quiet(sensitivityBox);
        sensitivityBox->setValue(tenths ? *tenths / 10.0 : sensitivityBox->minimum());
    }
}

void GeneralControlsTab::takeTypedSensitivity(double value) {
    const int tenths = qRound(value * 10);
    sensitivityBar->setTenths(tenths < 0 ? std::nullopt : std::optional<int>(tenths));
}

GeneralControlsTab::GeneralControlsTab(FormControls &controls, QWidget *parent)
    : DeferredTab(u"TabSheet2"_s, controls, parent) {}

void GeneralControlsTab::build() {
    auto *page = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(controls().captions.add(
        Caption::GeneralControlsHeading,
        makeHeading(this, u"Label25", u"General Controls", QColor(0, 128, 128))));
    top->addStretch();
    unusedField = makeEdit(this, u"Edit1");
    unusedField->setVisible(false);
    controls().addOtherInput(unusedField);
    top->addWidget(unusedField);
    page->addLayout(top);

    auto *columns = new QHBoxLayout;
    page->addLayout(columns, 1);
    auto *left = new QVBoxLayout;
    left->addWidget(controls().captions.add(
        Caption::BuyButtons,
        actionGroupBox(this, u"GroupBox1", u"Buy buttons", BuyRows, controls())));
    left->addWidget(controls().captions.add(
        Caption::WeaponControls,
        actionGroupBox(this, u"GroupBox2", u"Weapon controls", WeaponRows, controls())));
    left->addStretch();
    columns->addLayout(left);

    auto *right = new QVBoxLayout;
    right->addWidget(controls().captions.add(
        Caption::OtherButtons,
        actionGroupBox(this, u"GroupBox3", u"Other buttons", OtherRows, controls())));
    auto *rows = new QGridLayout;
    rows->setContentsMargins(11, 4, 11, 0);
    rows->setVerticalSpacing(3);

    QLabel *sensitivityLabel = controls().captions.add(
        Caption::SensitivityLabel, makeLabel(this, u"Label34", u"Sensitivity "));
    sensitivityBar = new SensitivityBar(this);
    sensitivityValue = new QLabel(this);
    sensitivityValue->setObjectName(u"Label112"_s);
    // Room for the widest value in every language, so that the bar never moves.
    int widest = sensitivityValue->fontMetrics().horizontalAdvance(u"30,0"_s);
    for (const QString &notSet : inEveryLanguage("quorbind::GeneralControlsTab", NotSet))
        widest = std::max(widest, sensitivityValue->fontMetrics().horizontalAdvance(notSet));
    sensitivityValue->setMinimumWidth(widest + 4);
    sensitivityValue->setVisible(false);
    // The number box beside the bar, in the bar's steps; one step below 0 is "not set", as the
    // bar is before it is first moved.
    sensitivityBox = new QDoubleSpinBox(this);
    sensitivityBox->setObjectName(u"SensitivityValue"_s);
    sensitivityBox->setDecimals(1);
    sensitivityBox->setSingleStep(0.1);
    sensitivityBox->setRange(-0.1, sensitivityBar->maximum() / 10.0);
    sensitivityBox->setValue(sensitivityBox->minimum());
    sensitivityBox->setSpecialValueText(tr(NotSet));
    sensitivityBox->setAccelerated(true);
    auto *sensitivity = new QHBoxLayout;
    sensitivity->addWidget(sensitivityBar, 1);
    sensitivity->addWidget(sensitivityValue);
    sensitivity->addWidget(sensitivityBox);
    connect(sensitivityBar, &SensitivityBar::shownValueChanged, this,
            &GeneralControlsTab::showSensitivity);
    connect(sensitivityBox, &QDoubleSpinBox::valueChanged, this,
            &GeneralControlsTab::takeTypedSensitivity);
    showSensitivity();
    rows->addWidget(sensitivityLabel, 0, 0);
    rows->addLayout(sensitivity, 0, 1);

    playerName = makeEdit(this, u"Edit2");
    controls().sensitivity = sensitivityBar;
    controls().playerName = playerName;
    addLabelledRow(
        rows, controls().captions.add(Caption::NameLabel, makeLabel(this, u"Label35", u"Name ")),
        playerName);
    addActionRows(rows, this, TeamRows, controls());
    right->addLayout(rows);
    right->addStretch();
    columns->addLayout(right);
}

} // namespace quorbind
