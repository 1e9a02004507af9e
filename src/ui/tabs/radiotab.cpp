#include "ui/tabs/radiotab.h"

#include "ui/form/formbuilder.h"
#include "ui/form/formcontrols.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quorbind {
namespace {

// The messages of the radio menus (the game's titles.txt RadioA, RadioB, RadioC), in the
// menus' order.
constexpr Action StandardRows[] = {Action::RadioCoverMe,      Action::RadioTakePoint,
                                   Action::RadioHoldPosition, Action::RadioRegroup,
                                   Action::RadioFollowMe,     Action::RadioTakingFire};

constexpr Action GroupRows[] = {Action::RadioGo,
                                Action::RadioFallBack,
                                Action::RadioStickTogether,
                                Action::RadioGetInPosition,
                                Action::RadioStormFront,
                                Action::RadioReportIn};

constexpr Action ReportRows[] = {
    Action::RadioRoger,       Action::RadioEnemySpotted, Action::RadioNeedBackup,
    Action::RadioSectorClear, Action::RadioInPosition,   Action::RadioReportingIn,
    Action::RadioGetOut,      Action::RadioNegative,     Action::RadioEnemyDown};

} // namespace

RadioTab::RadioTab(FormControls &controls, QWidget *parent)
    : DeferredTab(u"TabSheet9"_s, controls, parent) {}

void RadioTab::build() {
    // Two columns, so that the longest messages fit beside their pickers in every language:
    // the standard and group messages on the left, the reports on the right.
    auto *columns = new QHBoxLayout(this);
    const auto box = [this](const char16_t *name, const char16_t *caption, Caption captioned,
                            std::span<const Action> rows) {
        return controls().captions.add(captioned,
                                       actionGroupBox(this, name, caption, rows, controls()));
    };
    auto *left = new QVBoxLayout;
    left->addWidget(box(u"GroupBox14", u"Standard radio", Caption::RadioStandardBox, StandardRows));
    left->addWidget(box(u"GroupBox15", u"Group radio", Caption::RadioGroupBox, GroupRows));
    left->addStretch();
    columns->addLayout(left);
    auto *right = new QVBoxLayout;
    right->addWidget(box(u"GroupBox16", u"Report radio", Caption::RadioReportBox, ReportRows));
    right->addStretch();
    columns->addLayout(right);
}

} // namespace quorbind
