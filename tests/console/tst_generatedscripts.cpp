/*
 * Checks that the scripts the program's generators write pass checkScript with nothing above a
 * Note. The generators covered are buildConfig from settings, the buy alias, the cycle aliases and
 * chat binds. The helpers fill settings and inputs the way the window would, and each turns a
 * generator's refusal into the line "refused", which every row is first checked not to contain.
 * Further tests check a script written twice, a script with nothing set, and a semicolon key
 * written quoted and bare.
 */
#include "builder/configbuilder.h"
#include "console/checking/scriptcheck.h"
#include "model/keynames.h"
#include "model/settings.h"
#include "support/sampleforms.h"
#include "tools/buyalias.h"
#include "tools/chatbind.h"
#include "tools/cyclealiases.h"
#include "wording/findingwording.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

// The info boxes ticked in the every-picker rows; everyPickerSet receives this list.
const QList<InfoOption> InfoBoxes = {InfoOption::AutoHelp, InfoOption::LeftHand,
                                     InfoOption::MissionBriefing, InfoOption::VguiMenus,
                                     InfoOption::ObserverCrosshair};

// The given pickers set, and those of the actions a player cannot do without (shoot, move,
// jump) and a sensitivity, so that the script is one the game can be played with.
Settings withKeys(const QList<std::pair<Action, QString>> &keys, const QString &name = {}) {
    Settings settings;
    // A sensitivity is set because, as the later test notes, with nothing set the script leaves
    // the player's sensitivity alone.
    settings.sensitivityTenths = 25;
    settings.keys.insert(Action::Forward, u"UPARROW"_s);
    settings.keys.insert(Action::Back, u"DOWNARROW"_s);
    settings.keys.insert(Action::MoveLeft, u"LEFTARROW"_s);
    settings.keys.insert(Action::MoveRight, u"RIGHTARROW"_s);
    settings.keys.insert(Action::Jump, u"INS"_s);
    settings.keys.insert(Action::Attack, u"MOUSE1"_s);
    // insert replaces the key of an action already present, so a caller can rebind one of the
    // essential actions.
    for (const auto &[action, key] : keys)
        settings.keys.insert(action, key);
    settings.playerName = name;
    return settings;
}

// A refusal becomes the single line "refused", which checkCleanOfErrorsAndWarnings rejects before
// running the check.
QStringList buyAlias(const BuyAliasInputs &inputs) {
    return generateBuyAlias(inputs).valueOr(QStringList{u"refused"_s});
}

// The first `filled` fields hold the values, and the field after them is enabled and empty,
// as the window leaves them.
QStringList cycle(CycleMode mode, const QStringList &values, const QString &fwd,
                  const QString &bwd) {
    CycleInputs inputs;
    inputs.mode = mode;
    // Each value's field is filled and enabled, and the next field is enabled only if this value
    // is non-empty. For {"a", "b", ""}, fields 0 to 2 are enabled and field 3 is not. The bound
    // check keeps that write inside the arrays when the last field is filled.
    for (qsizetype at = 0; at < values.size(); ++at) {
        inputs.values[size_t(at)] = values.at(at);
        inputs.enabled[size_t(at)] = true;
        if (at + 1 < CycleFieldCount)
            inputs.enabled[size_t(at + 1)] = !values.at(at).isEmpty();
    }
    inputs.fwdKey = fwd;
    inputs.bwdKey = bwd;
    return generateCycleAliases(inputs).valueOr(QStringList{u"refused"_s});
}

// One chat bind line, or "refused".
QStringList chat(const QString &message, const QString &key, bool team) {
    return {chatBind(message, key, team).valueOr(u"refused"_s)};
}

// "Player 1" to "Player 12", used by the twelve-name cycle rows.
QStringList twelveNames() {
    QStringList names;
    for (int n = 1; n <= 12; ++n)
        names << u"Player %1"_s.arg(n);
    return names;
}

} // namespace

class GeneratedScriptsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each row is a whole script as a list of lines, as the generators return it.
    void checkCleanOfErrorsAndWarnings_data() {
        QTest::addColumn<QStringList>("script");

        // Every picker set and every box ticked; the last row also takes its extra keys from these
        // settings.
        const Settings every = samples::everyPickerSet(InfoBoxes);
        QTest::newRow("only the essential actions set") << buildConfig(withKeys({}));
        QTest::newRow("every picker set, every box ticked") << buildConfig(every);
        QTest::newRow("weapons without the ammunition pickers")
            << buildConfig(withKeys({{Action::BuyKmTactical, u"F5"_s},
                                     {Action::BuyAk47OrM4a1, u"F6"_s},
                                     {Action::BuyHeGrenade, u"F7"_s},
                                     {Action::BuyDefusalKit, u"F8"_s}}));
        QTest::newRow("aliases of the standard binds")
            << buildConfig(withKeys({{Action::JumpAndDuck, u"SPACE"_s},
                                     {Action::CancelReload, u"q"_s},
                                     {Action::RiflePistolSwitch, u"MOUSE2"_s},
                                     {Action::PrimaryAmmo, u","_s},
                                     {Action::SecondaryAmmo, u"."_s},
                                     {Action::Flashlight, u"f"_s}},
                                    u"O'Neil"_s));
        QTest::newRow("keys that look like punctuation")
            << buildConfig(withKeys({{Action::Slot1, u"\\"_s},
                                     {Action::Slot2, u"/"_s},
                                     {Action::Slot3, u"'"_s},
                                     {Action::Slot4, u"*"_s},
                                     {Action::Slot5, u"["_s},
                                     {Action::Slot6, u"KP_SLASH"_s}}));

        // Buy-alias rows get InsertAliasLines ahead of them, except the row where nothing is
        // chosen.
        QTest::newRow("buy alias with everything chosen")
            << InsertAliasLines() + buyAlias(samples::richBuyAlias(u"F9"_s));
        BuyAliasInputs armorOnly;
        armorOnly.name = u"armor"_s;
        armorOnly.armor = 1;
        armorOnly.key = u"F10"_s;
        QTest::newRow("buy alias starting with a separator")
            << InsertAliasLines() + buyAlias(armorOnly);
        BuyAliasInputs nothingChosen;
        nothingChosen.name = u"empty"_s;
        nothingChosen.key = u"F11"_s;
        QTest::newRow("buy alias with nothing chosen") << buyAlias(nothingChosen);

        QTest::newRow("chat to all and to the team")
            << chat(u" Go go go / now "_s, u"F1"_s, false) +
                   chat(u"Need backup"_s, u"KP_ENTER"_s, true);

        // The empty third value ends the cycle at two names.
        QTest::newRow("name cycle of two")
            << cycle(CycleMode::Names, {u"John Smith"_s, u"Вася"_s, u""_s}, u"F2"_s, u"F3"_s);
        QTest::newRow("name cycle of twelve")
            << cycle(CycleMode::Names, twelveNames(), u"MWHEELUP"_s, u"MWHEELDOWN"_s);
        // Decimal commas, blanks around a value, and an empty fourth value.
        QTest::newRow("sensitivity cycle") << cycle(
            CycleMode::Sensitivity, {u" 1,5 "_s, u"2"_s, u"3,25"_s, u""_s}, u"PGUP"_s, u"PGDN"_s);

        // The buy alias, cycle and chat use the keys these settings assign to them, so the
        // combined script binds them where buildConfig expects.
        const QString abKey = every.key(Action::CompoundAliasKey);
        QTest::newRow("everything together")
            << buildConfig(every) + InsertAliasLines() + buyAlias(samples::richBuyAlias(abKey)) +
                   cycle(CycleMode::Names, twelveNames(), every.key(Action::CycleForward),
                         every.key(Action::CycleBack)) +
                   chat(u"gl hf"_s, every.key(Action::ChatMessageKey), false);
    }

    void checkCleanOfErrorsAndWarnings() {
        QFETCH(QStringList, script);
        QVERIFY(!script.contains(u"refused"_s));
        // Notes are allowed. Every other finding is listed with its 1-based line, that script line
        // (value gives an empty string past the end) and its sentence.
        const QList<Finding> findings = checkScript(script.join(u'\n'));
        QStringList problems;
        for (const Finding &finding : findings) {
            if (finding.severity != Severity::Note)
                problems << QString::number(finding.line) + u": "_s +
                                script.value(finding.line - 1) + u" -- "_s +
                                findingSentence(finding);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // "Create" pressed twice writes the script twice: the second unbindall cancels the binds
    // of the first, and that is all the check has to say.
    void createPressedTwice() {
        // The same settings are built once and the lines are concatenated, as two presses of
        // Create would write them.
        const Settings every = samples::everyPickerSet(InfoBoxes);
        const QStringList once = buildConfig(every);
        const QList<Finding> findings = checkScript((once + once).join(u'\n'));
        QStringList problems;
        for (const Finding &finding : findings) {
            if (finding.severity != Severity::Note)
                problems << QString::number(finding.line) + u':' + checkIdName(finding.check);
        }
        const int secondUnbindall = int(once.indexOf(u"unbindall"_s) + once.size()) + 1;
        // Exactly one finding above a Note is expected: UnbindallCancels at the second unbindall.
        QCOMPARE(problems, QStringList{QString::number(secondUnbindall) + u":UnbindallCancels"_s});
    }

    // The pickers offer ";" as a key; a bare ";" would end the bind command, so the generators
    // quote it, and the checker must find the quoted form sound while still flagging a bare one.
    // With nothing set, the script unbinds every key and binds only the console key; it leaves
    // the player's sensitivity alone. The check finds the unbound actions and nothing else.
    void nothingSetLeavesTheEssentialActionsUnbound() {
        // Default settings: no key chosen for any action.
        const QList<Finding> findings = checkScript(buildConfig(Settings{}).join(u'\n'));
        // At least one EssentialUnbound must appear, and any other finding must be a Note.
        QVERIFY(std::any_of(findings.begin(), findings.end(),
                            [](const Finding &f) { return f.check == CheckId::EssentialUnbound; }));
        for (const Finding &finding : findings)
            QVERIFY2(finding.severity == Severity::Note ||
                         finding.check == CheckId::EssentialUnbound,
                     qPrintable(findingSentence(finding)));
    }

    void semicolonKeyFromTheGenerators() {
        // A ";" key must be written quoted, and the script then checks with notes only.
        const QStringList script = buildConfig(withKeys({{Action::Slot1, u";"_s}}));
        QVERIFY(script.contains(u"bind \";\" slot1"_s));
        for (const Finding &finding : checkScript(script.join(u'\n')))
            QVERIFY2(finding.severity == Severity::Note, qPrintable(findingSentence(finding)));

        QStringList bare = script;
        // The same script with the quoted key made bare must draw SemicolonKey.
        bare.replace(bare.indexOf(u"bind \";\" slot1"_s), u"bind ; slot1"_s);
        const QList<Finding> findings = checkScript(bare.join(u'\n'));
        QVERIFY(std::any_of(findings.begin(), findings.end(),
                            [](const Finding &f) { return f.check == CheckId::SemicolonKey; }));
    }
};

QTEST_GUILESS_MAIN(GeneratedScriptsTest)
#include "tst_generatedscripts.moc"
