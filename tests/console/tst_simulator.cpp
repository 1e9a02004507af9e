/*
 * Runs console scripts through ConsoleSimulator and checks what each step reports: the commands it
 * ran, each with its frame and source place, the changes it made, and how it ended. runScript
 * loads a script, and the same simulator then takes press, release and pressAndRelease calls.
 * Binds, aliases, variables and held buttons carry over from one call to the next, so call order
 * matters within a test. The helpers runSteps, describe and describeAll turn a list of key steps
 * into one string per step, which the data rows compare against. Other tests cover the engine
 * key-name table, the wording from commandDetail and the whole-script check simulateScriptAndKeys.
 */
#include "console/checking/simulationcheck.h"
#include "console/reading/keytable.h"
#include "console/running/simulator.h"
#include "wording/simulationwording.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

// Runs "press KEY" / "release KEY" / "tap KEY" (press, then release) / "turn KEY" (press and
// release sent together, as the wheel does) steps after the script.
QList<SimulationStep> runSteps(ConsoleSimulator &simulator, const QStringList &steps) {
    // One result per simulator call, in order. A "tap" gives two entries, press then release, and
    // a "turn" gives one. A word other than the four actions adds nothing.
    QList<SimulationStep> results;
    for (const QString &step : steps) {
        // section splits on single spaces: "tap SPACE" gives action "tap", and the key is
        // everything after the first space.
        const QString action = step.section(u' ', 0, 0);
        const QString key = step.section(u' ', 1);
        // "tap" matches both this test and the next one, so its release step always follows its
        // press step.
        if (action == u"press" || action == u"tap")
            results << simulator.press(key);
        if (action == u"release" || action == u"tap")
            results << simulator.release(key);
        // pressAndRelease returns a single step, so a turn's press and release are described as
        // one string.
        if (action == u"turn")
            results << simulator.pressAndRelease(key);
    }
    return results;
}

// The commands of a step, "; " between commands and " | " where a new frame starts.
QString describe(const SimulationStep &step) {
    // frame starts at 0, and the separator test compares each command with the previous command's
    // frame, not with the first one. A wait that ends a frame thus produces one " | " per frame
    // boundary crossed.
    QString text;
    int frame = 0;
    for (const SimulatedCommand &command : step.commands) {
        // No separator is added before the first text, whatever frame that command is in.
        if (!text.isEmpty())
            text += command.frame != frame ? u" | "_s : u"; "_s;
        frame = command.frame;
        text += command.text;
    }
    return text;
}

// A step that ran nothing becomes an empty string, as in the release of a plain bind, so expected
// lists keep one entry per step.
QStringList describeAll(const QList<SimulationStep> &steps) {
    QStringList result;
    for (const SimulationStep &step : steps)
        result << describe(step);
    return result;
}

// Each alias sets the name and then repoints ncycle to the next alias, so successive F2 presses
// give Alpha, Beta, Gamma, then Alpha again. Before the first press ncycle is n1 and the name
// variable is unset.
const QString NameCycle = u"alias n1 \"name Alpha;alias ncycle n2\"\n"
                          "alias n2 \"name Beta;alias ncycle n3\"\n"
                          "alias n3 \"name Gamma;alias ncycle n1\"\n"
                          "alias ncycle n1\n"
                          "bind F2 ncycle\n"_s;

// Running TRifle at load already runs slot1 and points Weap at TPistol, so the first q gives
// slot2.
const QString RiflePistol = u"alias TPistol \"slot2;alias Weap TRifle\"\n"
                            "alias TRifle \"slot1;alias Weap TPistol\"\n"
                            "TRifle\n"
                            "bind q Weap\n"_s;

} // namespace

// Each slot builds its own ConsoleSimulator, so no binds or held buttons leak from one test into
// another.
class SimulatorTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Key numbers follow the engine: SPACE 32, MOUSE1 241, letters their lower-case codes.
    void keyStepsRunTheseCommands_data() {
        // The script must finish before the steps run. Steps use runSteps' words, and commands
        // holds one describe string per resulting step.
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("commands");

        // The key number is added only to the bound text "+Tjump", making "+Tjump 32". The +jump
        // and +duck it expands to carry no number.
        QTest::newRow("jump and duck: press runs both, release both twins")
            << u"alias +Tjump \"+jump;+duck\"\nalias -Tjump \"-jump;-duck\"\n"
               "bind  SPACE \"+Tjump\""_s
            << QStringList{u"tap SPACE"_s}
            << QStringList{u"+Tjump 32; +jump; +duck"_s, u"-Tjump 32; -jump; -duck"_s};
        // The key number lands at the end of the whole bind text, on "+b". Release rewrites only
        // the leading "+a", so "+b 120" runs again on release.
        QTest::newRow("release turns only the first + into -")
            << u"bind x \"+a;+b\""_s << QStringList{u"tap x"_s}
            << QStringList{u"+a; +b 120"_s, u"-a; +b 120"_s};
        // The number 241 ends up on "echo hi", and the echo runs on both press and release.
        QTest::newRow("a command after a + runs on press and on release")
            << u"bind MOUSE1 \"+attack;echo hi\""_s << QStringList{u"tap MOUSE1"_s}
            << QStringList{u"+attack; echo hi 241"_s, u"-attack; echo hi 241"_s};
        // A bind not starting with + runs nothing on release, which gives the empty second string.
        QTest::newRow("a plain bind runs on press only")
            << u"bind 1 slot1"_s << QStringList{u"tap 1"_s} << QStringList{u"slot1"_s, u""_s};
        // Frames here run 0,0,0 | 1,1 | 2 | 3: each wait ends its frame, so two waits in a row
        // leave a frame holding only the second wait.
        QTest::newRow("wait puts the rest in the next frame")
            << u"alias w \"echo a;wait;echo b;wait;wait;echo c\"\nbind x w"_s
            << QStringList{u"press x"_s}
            << QStringList{u"w; echo a; wait | echo b; wait | wait | echo c"_s};
        // Each alias name is listed, then its expansion in order, so nested aliases read
        // depth-first.
        QTest::newRow("buy bind: menu selections in order")
            << u"alias m4 \"menuselect 4\"\nalias m1 \"menuselect 1\"\n"
               "alias buyak \"buy;m4;m1\"\nbind F5 buyak"_s
            << QStringList{u"press F5"_s}
            << QStringList{u"buyak; buy; m4; menuselect 4; m1; menuselect 1"_s};
        // Three taps make six steps, and every release is empty because "Weap" has no + to turn
        // into -.
        QTest::newRow("rifle and pistol switch")
            << RiflePistol << QStringList{u"tap q"_s, u"tap q"_s, u"tap q"_s}
            << QStringList{u"Weap; TPistol; slot2; alias Weap TRifle"_s, u""_s,
                           u"Weap; TRifle; slot1; alias Weap TPistol"_s, u""_s,
                           u"Weap; TPistol; slot2; alias Weap TRifle"_s, u""_s};
        // j is unbound at first, so its tap gives two empty steps. Pressing k runs the bind, and
        // only then does j run slot3.
        QTest::newRow("a key bound at run time")
            << u"bind k \"bind j slot3\""_s << QStringList{u"tap j"_s, u"press k"_s, u"press j"_s}
            << QStringList{u""_s, u""_s, u"bind j slot3"_s, u"slot3"_s};
        // Both events are queued before anything runs, so -w and -jump share frame 1 with +jump,
        // which waited a frame.
        QTest::newRow("a wheel turn sends press and release before either runs")
            << u"alias +w \"wait;+jump\"\nalias -w -jump\nbind MWHEELUP +w"_s
            << QStringList{u"turn MWHEELUP"_s}
            << QStringList{u"+w 240; wait | +jump; -w 240; -jump"_s};
        // The bind is made on code 65 for "A". "a" presses code 97, which runs nothing, while "A"
        // reaches code 65 directly.
        QTest::newRow("upper-case letter binds a key never sent")
            << u"bind A slot1"_s << QStringList{u"press a"_s, u"press A"_s}
            << QStringList{u""_s, u"slot1"_s};
    }

    void keyStepsRunTheseCommands() {
        QFETCH(QString, script);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, commands);
        ConsoleSimulator simulator;
        const SimulationStep run = simulator.runScript(script);
        // A freezing script would leave the key steps measuring a broken state, so its end is
        // checked first.
        QCOMPARE(run.end, SimulationStep::End::Finished);
        QCOMPARE(describeAll(runSteps(simulator, steps)), commands);
    }

    // What each step leaves behind: a variable's value or an alias's text after each tap.
    void stateAfterEachTap_data() {
        // A probe starting with "$" reads a variable. Any other probe reads an alias's text, or
        // "(none)" when no such alias exists.
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("probe"); // "$variable" or an alias name
        QTest::addColumn<QStringList>("values");

        QTest::newRow("name cycle advances and wraps")
            << NameCycle << u"F2"_s << u"$name"_s
            << QStringList{u"Alpha"_s, u"Beta"_s, u"Gamma"_s, u"Alpha"_s};
        QTest::newRow("the toggle's alias flips")
            << RiflePistol << u"q"_s << u"Weap"_s
            << QStringList{u"TRifle"_s, u"TPistol"_s, u"TRifle"_s};
        // The expected list has one entry, so the key is tapped exactly once.
        QTest::newRow("a variable keeps its first argument only")
            << u"bind x \"sensitivity 2,5\""_s << u"x"_s << u"$sensitivity"_s
            << QStringList{u"2"_s}; // the comma is an argument of its own
    }

    void stateAfterEachTap() {
        QFETCH(QString, script);
        QFETCH(QString, key);
        QFETCH(QString, probe);
        QFETCH(QStringList, values);
        ConsoleSimulator simulator;
        simulator.runScript(script);
        QStringList seen;
        // One tap per expected value, so the length of values sets how many taps are made.
        for (qsizetype i = 0; i < values.size(); ++i) {
            simulator.press(key);
            simulator.release(key);
            const ConsoleState &state = simulator.state();
            if (probe.startsWith(u'$'))
                seen << state.variable(probe.mid(1));
            else
                seen << (state.alias(probe) ? state.alias(probe)->text : u"(none)"_s);
        }
        QCOMPARE(seen, values);
    }

    // Changes appear in the order the commands made them: first the variable, then the alias
    // repoint.
    void stepReportsWhatChanged() {
        ConsoleSimulator simulator;
        simulator.runScript(NameCycle);
        const SimulationStep step = simulator.press(u"F2");
        QCOMPARE(step.changes.size(), 2);
        QCOMPARE(step.changes.at(0).kind, StateChange::Kind::Variable);
        QCOMPARE(step.changes.at(0).name, u"name"_s);
        // before is empty because name had never been set before this press.
        QVERIFY(!step.changes.at(0).before);
        QCOMPARE(step.changes.at(0).after, u"Alpha"_s);
        QCOMPARE(step.changes.at(1).name, u"ncycle"_s);
        QCOMPARE(step.changes.at(1).before, u"n1"_s);
        QCOMPARE(step.changes.at(1).after, u"n2"_s);
        // A value set to what it was is no change.
        const SimulationStep same = simulator.runScript(u"name Alpha"_s);
        QVERIFY(same.changes.isEmpty());
    }

    void commandsKeepTheLineTheyWereWrittenOn() {
        ConsoleSimulator simulator;
        simulator.runScript(u"// heading\nalias go \"echo 1;echo 2\"\n\nbind g go"_s);
        const SimulationStep step = simulator.press(u"g");
        QStringList places;
        for (const SimulatedCommand &command : step.commands)
            places << command.text + u'@' + QString::number(command.place.line);
        QCOMPARE(places, (QStringList{u"go@4"_s, u"echo 1@2"_s, u"echo 2@2"_s}));
    }

    // The bind text is wrapped in quotes as MOUSE2's command, with the +both and -both pair
    // defined first.
    void buttonsHeldAfterRelease_data() {
        QTest::addColumn<QString>("bind");
        QTest::addColumn<QStringList>("held");

        QTest::newRow("single button") << u"+attack"_s << QStringList{};
        // Release turns only the first + into -, so +duck is never let go.
        QTest::newRow("second + stays held") << u"+attack;+duck"_s << QStringList{u"+duck"_s};
        QTest::newRow("alias pair releases both") << u"+both"_s << QStringList{};
        // Only the leading + becomes -, so release runs -reload and nothing stays held.
        QTest::newRow("console-held button let go by the bare -")
            << u"+reload;echo x"_s << QStringList{};
    }

    void buttonsHeldAfterRelease() {
        QFETCH(QString, bind);
        QFETCH(QStringList, held);
        ConsoleSimulator simulator;
        simulator.runScript(u"alias +both \"+jump;+duck\"\nalias -both \"-jump;-duck\"\n"_s +
                            u"bind MOUSE2 \""_s + bind + u'"');
        simulator.press(u"MOUSE2");
        // Something must be held after the press, so every row really exercises the release.
        QVERIFY(!simulator.state().held.isEmpty());
        simulator.release(u"MOUSE2");
        QCOMPARE(simulator.state().heldButtons(), held);
    }

    // Two keys holding one button: letting go of one leaves it held.
    void buttonHeldByTwoKeys() {
        ConsoleSimulator simulator;
        simulator.runScript(u"bind MOUSE1 +attack\nbind k +attack"_s);
        simulator.press(u"MOUSE1");
        simulator.press(u"k");
        // k still holds +attack, so releasing MOUSE1 alone keeps the button held until k is
        // released too.
        simulator.release(u"MOUSE1");
        QCOMPARE(simulator.state().heldButtons(), QStringList{u"+attack"_s});
        simulator.release(u"k");
        QVERIFY(simulator.state().held.isEmpty());
    }

    // chain lists the calls from the first one to the repeated name. line is the script line where
    // that first call was written.
    void selfCallingAliasFreezes_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("chain");
        QTest::addColumn<int>("line");

        QTest::newRow("alias calls itself")
            << u"echo start\nalias loop \"echo x;loop\"\nloop\necho never"_s
            << QStringList{u"loop"_s, u"loop"_s} << 3;
        QTest::newRow("two aliases call each other") << u"alias a \"b\"\nalias b \"echo;a\"\n\na"_s
                                                     << QStringList{u"a"_s, u"b"_s, u"a"_s} << 4;
        QTest::newRow("a call that doubles until the buffer is full")
            << u"alias a \"a;a\"\na"_s << QStringList{u"a"_s, u"a"_s} << 2;
    }

    void selfCallingAliasFreezes() {
        QFETCH(QString, script);
        QFETCH(QStringList, chain);
        QFETCH(int, line);
        ConsoleSimulator simulator;
        const SimulationStep step = simulator.runScript(script);
        // Each freeze case ends as Froze, however the loop was built.
        QCOMPARE(step.end, SimulationStep::End::Froze);
        QCOMPARE(step.freezeChain, chain);
        QCOMPARE(step.freezePlace.line, line);
        // The recorded list stays within CommandRecordLimit even though the loop would go on
        // without end.
        QVERIFY(step.commands.size() <= ConsoleSimulator::CommandRecordLimit);
        // Nothing written after the freezing call runs.
        for (const SimulatedCommand &command : step.commands)
            QVERIFY(command.text != u"echo never");
    }

    // A long script runs every command of its own, however many, in one frame; only the
    // commands shown are capped.
    void longScriptIsNoFreeze() {
        ConsoleSimulator simulator;
        // Twice FrameCommandLimit lines, chosen to go past the per-frame limit.
        const qsizetype count = ConsoleSimulator::FrameCommandLimit * 2;
        const SimulationStep step = simulator.runScript(u"slot1\n"_s.repeated(count));
        QCOMPARE(step.end, SimulationStep::End::Finished);
        // commandsRun counts every command, even though the recorded list stops at the cap.
        QCOMPARE(step.commandsRun, count);
        QCOMPARE(step.commands.size(), ConsoleSimulator::CommandRecordLimit);
    }

    // An alias that puts itself back with more after it fills the 16 KB buffer until the text
    // no longer fits (Cbuf_InsertText, rehlds/engine/cmd.cpp); then the rest runs and the frame
    // ends: no hang.
    void bufferFillingAliasEnds() {
        ConsoleSimulator simulator;
        const SimulationStep step = simulator.runScript(u"alias a \"a;b\"\na"_s);
        QCOMPARE(step.end, SimulationStep::End::Finished);
        // The count shows the alias expanded many times before the buffer stopped it. "a;a" in
        // selfCallingAliasFreezes is reported as Froze instead.
        QVERIFY(step.commandsRun > 10000);
    }

    void freezeInAKeyPressNamesTheBindLine() {
        ConsoleSimulator simulator;
        simulator.runScript(u"alias spin \"spin\"\nbind z spin"_s);
        const SimulationStep step = simulator.press(u"z");
        QCOMPARE(step.end, SimulationStep::End::Froze);
        QCOMPARE(step.freezePlace.line, 2);
        // The game would hang; the next key starts from an empty buffer.
        simulator.runScript(u"bind y slot1"_s);
        QCOMPARE(describe(simulator.press(u"y")), u"slot1"_s);
    }

    // A loop through wait never hangs a frame: the game runs it every frame for ever.
    void waitingLoopRunsOnWithoutFreezing() {
        ConsoleSimulator simulator;
        const SimulationStep step = simulator.runScript(u"alias tick \"wait;tick\"\ntick"_s);
        // The wait loop never freezes; the run stops after FrameLimit frames and reports
        // StillRunning.
        QCOMPARE(step.end, SimulationStep::End::StillRunning);
        QCOMPARE(step.frames, ConsoleSimulator::FrameLimit);
    }

    // Each row is a single command, and detail is the text commandDetail gives for it, empty where
    // the outcome needs none.
    void outcomes_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<CommandOutcome>("outcome");
        QTest::addColumn<QString>("detail");

        QTest::newRow("known command") << u"slot1"_s << CommandOutcome::Ran << u""_s;
        QTest::newRow("unknown name goes to the server")
            << u"kick_everyone now"_s << CommandOutcome::SentToServer << u""_s;
        QTest::newRow("the game's own command goes to its server")
            << u"menuselect 4"_s << CommandOutcome::GameCommand << u""_s;
        QTest::newRow("a server setting does nothing on a client")
            << u"mp_friendlyfire 1"_s << CommandOutcome::SentToServer
            << u"a server setting: it does nothing on someone else's server"_s;
        QTest::newRow("variable set")
            << u"sensitivity 3"_s << CommandOutcome::SetVariable << u"3"_s;
        // Upper case still finds the variable, so a bare name shows its value instead of going to
        // the server.
        QTest::newRow("variable shown")
            << u"SENSITIVITY"_s << CommandOutcome::ShowedVariable << u""_s;
        // "rate" is a console variable here, so an alias by that name is refused.
        QTest::newRow("alias named as a variable")
            << u"alias rate \"echo\""_s << CommandOutcome::Refused
            << u"a console variable has that name"_s;
        QTest::newRow("alias name too long")
            << u"alias abcdefghijklmnopqrstuvwxyz012345 x"_s << CommandOutcome::Refused
            << u"the alias name is too long"_s;
        // An alias with no text is still defined, not refused.
        QTest::newRow("empty alias") << u"alias nothing"_s << CommandOutcome::DefinedAlias << u""_s;
        QTest::newRow("bind of an unknown key")
            << u"bind NOKEY slot1"_s << CommandOutcome::Refused << u"no key has that name"_s;
        QTest::newRow("bind with two command words")
            << u"bind x slot1 slot2"_s << CommandOutcome::Refused
            << u"bind takes a key and one command text"_s;
        // No file reader is set, so every exec is refused.
        QTest::newRow("exec of a missing file") << u"exec missing.cfg"_s << CommandOutcome::Refused
                                                << u"no such file beside the script"_s;
        QTest::newRow("setinfo with one argument")
            << u"setinfo ah"_s << CommandOutcome::Refused << u"setinfo takes a key and a value"_s;
        QTest::newRow("setinfo") << u"setinfo ah 1"_s << CommandOutcome::SetInfo << u"1"_s;
        // Echo joins its arguments with single spaces, so the runs of spaces collapse.
        QTest::newRow("echo") << u"echo  hello   world"_s << CommandOutcome::Echoed
                              << u"hello world"_s;
    }

    void outcomes() {
        QFETCH(QString, command);
        QFETCH(CommandOutcome, outcome);
        QFETCH(QString, detail);
        ConsoleSimulator simulator;
        const SimulationStep step = simulator.runScript(command);
        QCOMPARE(step.commands.size(), 1);
        QCOMPARE(step.commands.first().outcome, outcome);
        QCOMPARE(commandDetail(step.commands.first()), detail);
    }

    void execRunsAFileBesideTheScript() {
        ConsoleSimulator simulator;
        // The explicit length keeps the NUL and what follows it in the array. The expected result
        // shows reading stops at the NUL, and that CRLF ends a line.
        simulator.setFileReader([](const QString &name) -> std::optional<QByteArray> {
            if (name == u"buy.cfg")
                return QByteArray("alias b \"buy\"\r\nbind F3 b\0echo after the NUL", 40);
            return std::nullopt;
        });
        const SimulationStep step = simulator.runScript(u"exec buy.cfg\necho done"_s);
        QCOMPARE(describe(step), u"exec buy.cfg; alias b \"buy\"; bind F3 b; echo done"_s);
        QCOMPARE(step.commands.at(2).place.file, u"buy.cfg"_s);
        QCOMPARE(step.commands.at(2).place.line, 2);
        QCOMPARE(step.commands.at(3).place.line, 2);
        QCOMPARE(simulator.state().binding(u"F3")->text, u"b"_s);
    }

    void execOfItselfFreezes() {
        ConsoleSimulator simulator;
        // The reader returns the same text for any name, so exec calls itself for ever.
        simulator.setFileReader(
            [](const QString &) { return std::optional<QByteArray>("exec me.cfg"); });
        const SimulationStep step = simulator.runScript(u"exec me.cfg"_s);
        QCOMPARE(step.end, SimulationStep::End::Froze);
        QCOMPARE(step.freezeChain, (QStringList{u"exec me.cfg"_s, u"exec me.cfg"_s}));
    }

    void unknownKeyRunsNothing() {
        ConsoleSimulator simulator;
        // No script has run, and the unknown name alone ends the step as UnknownKey.
        const SimulationStep step = simulator.press(u"NOSUCHKEY");
        QCOMPARE(step.end, SimulationStep::End::UnknownKey);
        QVERIFY(step.commands.isEmpty());
    }

    // A command longer than the console's line keeps its start, loses one character and runs
    // the rest as a command of its own.
    void overlongCommandIsCut() {
        // "echo " (5 characters) plus 1018 x's makes 1023. The Z at character 1024 is lost, and
        // "slot1" runs as its own command.
        const QString filler(1023 - 5, u'x');
        ConsoleSimulator simulator;
        const SimulationStep step = simulator.runScript(u"echo "_s + filler + u"Zslot1"_s);
        QCOMPARE(step.commands.size(), 2);
        QCOMPARE(step.commands.at(0).text.size(), 1023);
        QCOMPARE(step.commands.at(1).text, u"slot1"_s);
    }

    void unbindallClearsEveryKey() {
        ConsoleSimulator simulator;
        simulator.runScript(u"bind a slot1\nbind b slot2"_s);
        // Both binds are cleared, giving one change per key. Each change's after is empty because
        // the key is left unbound.
        const SimulationStep step = simulator.runScript(u"unbindall"_s);
        QVERIFY(simulator.state().binds.isEmpty());
        QCOMPARE(step.changes.size(), 2);
        QVERIFY(!step.changes.at(0).after);
    }

    // Key names as the engine reads them: long names without regard to case, one character
    // as its own code.
    void keyNumbers_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        // A long name's number does not depend on case, while a single character keeps its own
        // code.
        QTest::newRow("long name") << u"MOUSE1"_s << 241;
        QTest::newRow("long name in any case") << u"kP_EnTeR"_s << 169;
        QTest::newRow("semicolon by name") << u"semicolon"_s << int(u';');
        // aux32 is the last joystick button at 238, so AUX33 is unknown.
        QTest::newRow("last joystick button") << u"aux32"_s << 238;
        QTest::newRow("past the joystick buttons") << u"AUX33"_s << -1;
        QTest::newRow("lower-case letter") << u"a"_s << int(u'a');
        QTest::newRow("upper-case letter") << u"A"_s << int(u'A');
        // Any character outside ASCII, alone or inside a long name, gives -1.
        QTest::newRow("character outside ASCII") << u"Ж"_s << -1;
        QTest::newRow("long name outside ASCII") << u"MOUSE1Ж"_s << -1;
        QTest::newRow("longer than any name") << u"KP_RIGHTARROWKP_RIGHTARROW"_s << -1;
        // Too long a name and the empty string both give -1.
        QTest::newRow("nothing") << QString() << -1;
    }

    void keyNumbers() {
        QFETCH(QString, name);
        QFETCH(int, number);
        QCOMPARE(engineKeyNumber(name), number);
    }

    // Every number the engine names reads back as that number.
    void keyNamesReadBack() {
        // Names starting with '#' are skipped, so only numbers with a real name must read back.
        for (int number = 0; number < 256; ++number) {
            const QString name = engineKeyName(number);
            if (!name.startsWith(u'#'))
                QCOMPARE(engineKeyNumber(name), number);
        }
    }

    // The check's view: every key pressed and released from the state the script leaves.
    void keysThatFreezeOrLeaveButtonsHeld() {
        // The script's own +jump and w's bind add no entry to held; only x's +duck is left. A
        // freeze is reported for each of z and y.
        const ScriptSimulation found = simulateScriptAndKeys(
            u"alias spin \"echo;spin\"\nbind z spin\nbind y spin\n"
            "bind x \"+attack;+duck\"\nbind MOUSE1 +attack\n+jump\nbind w +jump\n"_s);
        QCOMPARE(found.freezes.size(), 2); // one for each bind line
        QCOMPARE(found.freezes.first().place.line, 2);
        QCOMPARE(found.freezes.first().key, u"z"_s);
        QCOMPARE(found.freezes.first().chain, (QStringList{u"spin"_s, u"spin"_s}));
        QCOMPARE(found.held.size(), 1);
        QCOMPARE(found.held.first().key, u"x"_s);
        QCOMPARE(found.held.first().place.line, 4);
        QCOMPARE(found.held.first().buttons, QStringList{u"+duck"_s});
    }
};

// Provides a main that runs the test class without a GUI application.
QTEST_GUILESS_MAIN(SimulatorTest)
#include "tst_simulator.moc"
