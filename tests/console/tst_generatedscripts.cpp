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

const QStringList InfoBoxes = {u"cbHelp"_qs, u"cbLeftH"_qs, u"cbMission"_qs, u"cbVGUI"_qs,
                               u"cbCross"_qs};

// Every key picker on a key of its own. The console key is bound by every script already.
Settings everyPickerSet() {
    QStringList keys = KeyNames();
    keys.removeAll(u"`"_qs);
    Settings settings;
    const QStringList &pickers = KeyPickerNames();
    for (qsizetype at = 0; at < pickers.size(); ++at)
        settings.keys.insert(pickers.at(at), keys.at(at));
    for (const QString &box : InfoBoxes)
        settings.ticked.insert(box);
    settings.sensitivityTenths = 25;
    settings.playerName = u"Player One"_qs;
    return settings;
}

// The given pickers set, and those of the actions a player cannot do without (shoot, move,
// jump) and a sensitivity, so that the script is one the game can be played with.
Settings withKeys(const QList<std::pair<QString, QString>> &keys, const QString &name = {}) {
    Settings settings;
    settings.sensitivityTenths = 25;
    settings.keys.insert(u"ComboForward"_qs, u"UPARROW"_qs);
    settings.keys.insert(u"ComboBack"_qs, u"DOWNARROW"_qs);
    settings.keys.insert(u"ComboLeft"_qs, u"LEFTARROW"_qs);
    settings.keys.insert(u"ComboRight"_qs, u"RIGHTARROW"_qs);
    settings.keys.insert(u"ComboJump"_qs, u"INS"_qs);
    settings.keys.insert(u"ComboAt"_qs, u"MOUSE1"_qs);
    for (const auto &[picker, key] : keys)
        settings.keys.insert(picker, key);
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
        QTest::newRow("only the essential actions set") << buildConfig(withKeys({}));
        QTest::newRow("every picker set, every box ticked") << buildConfig(every);
        QTest::newRow("create pressed twice") << buildConfig(every) + buildConfig(every);
        QTest::newRow("weapons without the ammunition pickers")
            << buildConfig(withKeys({{u"ComboP11"_qs, u"F5"_qs},
                                     {u"ComboR4143"_qs, u"F6"_qs},
                                     {u"ComboHE"_qs, u"F7"_qs},
                                     {u"ComboDK"_qs, u"F8"_qs}}));
        QTest::newRow("aliases of the standard binds")
            << buildConfig(withKeys({{u"ComboJD"_qs, u"SPACE"_qs},
                                     {u"ComboCR"_qs, u"q"_qs},
                                     {u"ComboRPS"_qs, u"MOUSE2"_qs},
                                     {u"ComboPAmmo"_qs, u","_qs},
                                     {u"ComboSAmmo"_qs, u"."_qs},
                                     {u"ComboFL"_qs, u"f"_qs}},
                                    u"O'Neil"_qs));
        QTest::newRow("keys that look like punctuation")
            << buildConfig(withKeys({{u"ComboSlot1"_qs, u"\\"_qs},
                                     {u"ComboSlot2"_qs, u"/"_qs},
                                     {u"ComboSlot3"_qs, u"'"_qs},
                                     {u"ComboSlot4"_qs, u"*"_qs},
                                     {u"ComboSlot5"_qs, u"["_qs},
                                     {u"ComboSlot6"_qs, u"KP_SLASH"_qs}}));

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

        const QString abKey = every.key(u"ComboAB"_qs);
        QTest::newRow("everything together")
            << buildConfig(every) + InsertAliasLines() + buyAlias(richBuyAlias(abKey)) +
                   cycle(CycleMode::Names, twelveNames(), every.key(u"FwdKey"_qs),
                         every.key(u"BwdKey"_qs)) +
                   chat(u"gl hf"_qs, every.key(u"ComboMsgKey"_qs), false);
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
    // With nothing set, the script unbinds every key, binds only the console key and sets the
    // sensitivity to 0: the check says so, and finds nothing else.
    void nothingSetLeavesTheEssentialActionsUnbound() {
        const QList<Finding> findings = checkScript(buildConfig(Settings{}).join(u'\n'));
        QVERIFY(std::any_of(findings.begin(), findings.end(),
                            [](const Finding &f) { return f.check == CheckId::EssentialUnbound; }));
        for (const Finding &finding : findings)
            QVERIFY2(finding.severity == Severity::Note ||
                         finding.check == CheckId::EssentialUnbound ||
                         finding.check == CheckId::SensitivityZero,
                     qPrintable(finding.sentence));
    }

    void semicolonKeyFromTheGenerators() {
        const QStringList script = buildConfig(withKeys({{u"ComboSlot1"_qs, u";"_qs}}));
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
