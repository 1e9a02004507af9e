#include "builder/configbuilder.h"
#include "console/scriptcheck.h"
#include "model/keynames.h"
#include "model/settings.h"
#include "tools/buyalias.h"
#include "tools/chatbind.h"
#include "tools/cyclealiases.h"

#include <QTest>

using namespace quorbind;

namespace {

const QList<InfoOption> InfoBoxes = {InfoOption::AutoHelp, InfoOption::LeftHand,
                                     InfoOption::MissionBriefing, InfoOption::VguiMenus,
                                     InfoOption::ObserverCrosshair};

// Every key picker on a key of its own. The console key is bound by every script already.
Settings everyPickerSet() {
    QStringList keys = KeyNames();
    keys.removeAll(u"`"_qs);
    Settings settings;
    for (const Action action : allActions())
        settings.keys.insert(action, keys.at(static_cast<int>(action)));
    for (const InfoOption box : InfoBoxes)
        settings.ticked.insert(box);
    settings.sensitivityTenths = 25;
    settings.playerName = u"Player One"_qs;
    return settings;
}

Settings withKeys(const QList<std::pair<Action, QString>> &keys, const QString &name = {}) {
    Settings settings;
    for (const auto &[action, key] : keys)
        settings.keys.insert(action, key);
    settings.playerName = name;
    return settings;
}

QStringList buyAlias(const BuyAliasInputs &inputs) {
    const std::optional<QStringList> lines = generateBuyAlias(inputs);
    return lines ? *lines : QStringList{u"refused"_qs};
}

BuyAliasInputs richBuyAlias(const QString &key) {
    BuyAliasInputs inputs;
    inputs.name = u"buyAK"_qs;
    inputs.primaryWeapon = 6;
    inputs.secondaryWeapon = 4;
    inputs.primaryClips = 6;
    inputs.secondaryClips = 2;
    inputs.armor = 1;
    inputs.flashbangs = 1;
    inputs.he = inputs.smoke = inputs.defusalKit = inputs.nightVision = true;
    inputs.key = key;
    return inputs;
}

// The first `filled` fields hold the values, and the field after them is enabled and empty,
// as the window leaves them.
QStringList cycle(CycleMode mode, const QStringList &values, const QString &fwd,
                  const QString &bwd) {
    CycleInputs inputs;
    inputs.mode = mode;
    for (qsizetype at = 0; at < values.size(); ++at) {
        inputs.values[size_t(at)] = values.at(at);
        inputs.enabled[size_t(at)] = true;
        if (at + 1 < CycleFieldCount)
            inputs.enabled[size_t(at + 1)] = !values.at(at).isEmpty();
    }
    inputs.fwdKey = fwd;
    inputs.bwdKey = bwd;
    const CycleResult result = generateCycleAliases(inputs);
    return result.kind == CycleResult::Kind::Generated ? result.lines : QStringList{u"refused"_qs};
}

QStringList chat(const QString &message, const QString &key, bool team) {
    const std::optional<QString> line = chatBind(message, key, team);
    return {line ? *line : u"refused"_qs};
}

QStringList twelveNames() {
    QStringList names;
    for (int n = 1; n <= 12; ++n)
        names << u"Player %1"_qs.arg(n);
    return names;
}

} // namespace

class GeneratedScriptsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void checkCleanOfErrorsAndWarnings_data() {
        QTest::addColumn<QStringList>("script");

        const Settings every = everyPickerSet();
        QTest::newRow("nothing set") << buildConfig(Settings{});
        QTest::newRow("every picker set, every box ticked") << buildConfig(every);
        QTest::newRow("create pressed twice") << buildConfig(every) + buildConfig(every);
        QTest::newRow("weapons without the ammunition pickers")
            << buildConfig(withKeys({{Action::BuyKmTactical, u"F5"_qs},
                                     {Action::BuyAk47OrM4a1, u"F6"_qs},
                                     {Action::BuyHeGrenade, u"F7"_qs},
                                     {Action::BuyDefusalKit, u"F8"_qs}}));
        QTest::newRow("aliases of the standard binds")
            << buildConfig(withKeys({{Action::JumpAndDuck, u"SPACE"_qs},
                                     {Action::CancelReload, u"q"_qs},
                                     {Action::RiflePistolSwitch, u"MOUSE2"_qs},
                                     {Action::PrimaryAmmo, u","_qs},
                                     {Action::SecondaryAmmo, u"."_qs},
                                     {Action::Flashlight, u"f"_qs}},
                                    u"O'Neil"_qs));
        QTest::newRow("keys that look like punctuation")
            << buildConfig(withKeys({{Action::Slot1, u"\\"_qs},
                                     {Action::Slot2, u"/"_qs},
                                     {Action::Slot3, u"'"_qs},
                                     {Action::Slot4, u"*"_qs},
                                     {Action::Slot5, u"["_qs},
                                     {Action::Slot6, u"KP_SLASH"_qs}}));

        QTest::newRow("buy alias with everything chosen")
            << InsertAliasLines() + buyAlias(richBuyAlias(u"F9"_qs));
        BuyAliasInputs armorOnly;
        armorOnly.name = u"armor"_qs;
        armorOnly.armor = 1;
        armorOnly.key = u"F10"_qs;
        QTest::newRow("buy alias starting with a separator")
            << InsertAliasLines() + buyAlias(armorOnly);
        BuyAliasInputs nothingChosen;
        nothingChosen.name = u"empty"_qs;
        nothingChosen.key = u"F11"_qs;
        QTest::newRow("buy alias with nothing chosen") << buyAlias(nothingChosen);

        QTest::newRow("chat to all and to the team")
            << chat(u" Go go go / now "_qs, u"F1"_qs, false) +
                   chat(u"Need backup"_qs, u"KP_ENTER"_qs, true);

        QTest::newRow("name cycle of two")
            << cycle(CycleMode::Names, {u"John Smith"_qs, u"Вася"_qs, u""_qs}, u"F2"_qs, u"F3"_qs);
        QTest::newRow("name cycle of twelve")
            << cycle(CycleMode::Names, twelveNames(), u"MWHEELUP"_qs, u"MWHEELDOWN"_qs);
        QTest::newRow("sensitivity cycle")
            << cycle(CycleMode::Sensitivity, {u" 1,5 "_qs, u"2"_qs, u"3,25"_qs, u""_qs}, u"PGUP"_qs,
                     u"PGDN"_qs);

        const QString abKey = every.key(Action::CompoundAliasKey);
        QTest::newRow("everything together")
            << buildConfig(every) + InsertAliasLines() + buyAlias(richBuyAlias(abKey)) +
                   cycle(CycleMode::Names, twelveNames(), every.key(Action::CycleForward),
                         every.key(Action::CycleBack)) +
                   chat(u"gl hf"_qs, every.key(Action::ChatMessageKey), false);
    }

    void checkCleanOfErrorsAndWarnings() {
        QFETCH(QStringList, script);
        QVERIFY(!script.contains(u"refused"_qs));
        const QList<Finding> findings = checkScript(script.join(u'\n'));
        QStringList problems;
        for (const Finding &finding : findings) {
            if (finding.severity != Severity::Note)
                problems << QString::number(finding.line) + u": "_qs +
                                script.value(finding.line - 1) + u" -- "_qs + finding.sentence;
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // The pickers offer ";" as a key; a bare ";" would end the bind command, so the generators
    // quote it, and the checker must find the quoted form sound while still flagging a bare one.
    void semicolonKeyFromTheGenerators() {
        const QStringList script = buildConfig(withKeys({{Action::Slot1, u";"_qs}}));
        QVERIFY(script.contains(u"bind \";\" slot1"_qs));
        for (const Finding &finding : checkScript(script.join(u'\n')))
            QVERIFY2(finding.severity == Severity::Note, qPrintable(finding.sentence));

        QStringList bare = script;
        bare.replace(bare.indexOf(u"bind \";\" slot1"_qs), u"bind ; slot1"_qs);
        const QList<Finding> findings = checkScript(bare.join(u'\n'));
        QVERIFY(std::any_of(findings.begin(), findings.end(),
                            [](const Finding &f) { return f.check == CheckId::SemicolonKey; }));
    }
};

QTEST_GUILESS_MAIN(GeneratedScriptsTest)
#include "tst_generatedscripts.moc"
