/*
 * Tests the simulate command. It runs one script as the game would, replays the key presses and
 * releases given with --press and --release, and reports each step's commands, their source lines,
 * their outcomes, the purchases made, and the final state. Calls go in process through
 * cli::runSimulateCommand via the shared runCommand helper. initTestCase writes my.cfg, which runs
 * buy.cfg, stored on disk as BUY.CFG, so exec's lookup must ignore case; other slots add their own
 * files to the same folder. Status 0 is a normal run, 1 a reported freeze, and 2 a usage or file
 * error with nothing printed on out.
 */
#include "cli/simulatecommand.h"
#include "support/commandrun.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

using Run = quorbind::testing::CommandRun;

// Wraps the simulate entry point for runCommand, returning the status together with the captured
// out and err text.
Run simulate(const QStringList &args) {
    return quorbind::testing::runCommand(
        [](const QStringList &arguments, QTextStream &out, QTextStream &err) {
            return cli::runSimulateCommand(arguments, out, err);
        },
        args);
}

// This helper creates no folders, so a slot that writes into a subfolder has to make it first.
void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class SimulateCommandTest : public QObject {
    Q_OBJECT
  private:
    // Folder holding my.cfg, BUY.CFG and the files that later slots add.
    QTemporaryDir m_dir;
    // Path of my.cfg, set in initTestCase and used as the script by most slots.
    QString m_script;

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_script = m_dir.filePath(u"my.cfg"_s);
        // Windows-1251 with CR LF, as the game reads it; the buy aliases come from a file
        // beside it.
        writeFile(m_script, "exec buy.cfg\r\nalias +jd \"+jump;+duck\"\r\nalias -jd "
                            "\"-jump;-duck\"\r\nbind SPACE +jd\r\nbind F5 buyak\r\n"
                            "name \"\xc2\xe0\xf1\xff\"\r\n");
        // Written in upper case and with no final newline, while my.cfg runs exec buy.cfg. The
        // lookup must ignore case, and the last line must still be read.
        writeFile(m_dir.filePath(u"BUY.CFG"_s), "alias buyak \"buy;menuselect 4;menuselect 1\"");
    }

    void jsonListsStepsAndFinalState() {
        // SPACE is pressed, released as lower-case space, and then F5 is pressed. Together with
        // the script run, that makes four steps.
        const Run run = simulate({m_script, u"--press"_s, u"SPACE"_s, u"--release"_s, u"space"_s,
                                  u"--press"_s, u"F5"_s, u"--format"_s, u"json"_s});
        QCOMPARE(run.status, 0);
        QVERIFY(run.err.isEmpty());
        const QJsonObject root = QJsonDocument::fromJson(run.out.toUtf8()).object();
        const QJsonArray steps = root.value(u"steps").toArray();
        QCOMPARE(steps.size(), 4);
        QCOMPARE(steps.at(0).toObject().value(u"step").toString(), u"script"_s);

        const QJsonObject press = steps.at(1).toObject();
        // SPACE is key 32. A + alias run from a key gets that number appended, which gives +jd 32
        // before the alias expands into +jump and +duck.
        QCOMPARE(press.value(u"keyNumber").toInt(), 32);
        QStringList commands;
        for (const QJsonValue &command : press.value(u"commands").toArray())
            commands << command.toObject().value(u"command").toString();
        QCOMPARE(commands, (QStringList{u"+jd 32"_s, u"+jump"_s, u"+duck"_s}));
        const QJsonObject alias = press.value(u"commands").toArray().at(0).toObject();
        QCOMPARE(alias.value(u"outcome").toString(), u"ran-alias"_s);
        QCOMPARE(alias.value(u"line").toInt(), 4);

        // Step 3 is the F5 press. Its second command comes from buy.cfg, and the report uses the
        // name that exec was given rather than BUY.CFG as it is on disk.
        const QJsonArray buy = steps.at(3).toObject().value(u"commands").toArray();
        QCOMPARE(buy.at(1).toObject().value(u"file").toString(), u"buy.cfg"_s);
        QCOMPARE(buy.last().toObject().value(u"command").toString(), u"menuselect 1"_s);

        const QJsonObject state = root.value(u"state").toObject();
        // The name bytes written in Windows-1251 must come back as the expected Unicode text.
        QCOMPARE(state.value(u"variables").toObject().value(u"name").toString(), u"Вася"_s);
        QCOMPARE(state.value(u"binds").toObject().value(u"SPACE").toString(), u"+jd"_s);
        // After the release nothing is held, unlike the text test below, where SPACE is never
        // released.
        QVERIFY(state.value(u"held").toArray().isEmpty());
    }

    void textShowsFramesChangesAndState() {
        // --verbose adds each step's changes, the script run and the final state to the concise
        // text.
        const Run run = simulate({m_script, u"--press"_s, u"SPACE"_s, u"--verbose"_s});
        QCOMPARE(run.status, 0);
        const QStringList lines = run.out.split(u'\n');
        QVERIFY(lines.contains(u"press SPACE (key 32):"_s));
        // Each command shows its source line, the command itself, and in brackets its outcome
        // together with what the alias ran.
        QVERIFY(lines.contains(u"    4: +jd 32  [ran-alias: +jump;+duck]"_s));
        QVERIFY(lines.contains(u"  changed button +duck: (none) -> \"held\""_s));
        QVERIFY(lines.contains(u"    F5 = \"buyak\""_s));
        // With no release, both buttons pressed by the alias stay held.
        QVERIFY(lines.contains(u"  held: +duck +jump"_s));
    }

    // Without --verbose, a key's step comes first and alone: no script run, no state.
    void pressIsConciseUnlessVerbose() {
        const Run run = simulate({m_script, u"--press"_s, u"SPACE"_s});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.startsWith(u"press SPACE (key 32):\n"_s), qPrintable(run.out));
        QVERIFY(run.out.contains(u"    4: +jd 32  [ran-alias: +jump;+duck]"_s));
        // The script step and the state are left out, and so is the bind list where F5 = "buyak"
        // would appear.
        QVERIFY(!run.out.contains(u"script:"_s));
        QVERIFY(!run.out.contains(u"state:"_s));
        QVERIFY(!run.out.contains(u"F5 = "_s));
        // With no key, the script's run and the state are what there is to show.
        const Run script = simulate({m_script});
        QVERIFY(script.out.startsWith(u"script:"_s));
        QVERIFY(script.out.contains(u"    F5 = \"buyak\""_s));
    }

    void freezeIsReported() {
        const QString path = m_dir.filePath(u"loop.cfg"_s);
        // a and b call each other, so pressing x never ends on its own. The simulation must stop,
        // report FREEZE with the loop path, and return 1.
        writeFile(path, "alias a \"b\"\nalias b \"a\"\nbind x a\n");
        const Run run = simulate({path, u"--press"_s, u"x"_s});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.out.contains(u"FREEZE"_s) && run.out.contains(u"a -> b -> a"_s),
                 qPrintable(run.out));
    }

    // exec reads files beside the script, in any case, and none outside its folder.
    void execReadsOnlyFilesBesideTheScript() {
        // main.cfg sits in sub, so ../buy.cfg names a file in the parent folder, outside the
        // script's own folder.
        QVERIFY(QDir(m_dir.path()).mkpath(u"sub"_s));
        const QString path = m_dir.filePath(u"sub/main.cfg"_s);
        // Near.Cfg differs in case from exec near.cfg, which must still find it.
        writeFile(m_dir.filePath(u"sub/Near.Cfg"_s), "echo near");
        writeFile(path, "exec near.cfg\nexec ../buy.cfg\nexec missing.cfg\n");
        // With no keys, step 0 is the script run, and it holds every command, including the echo
        // from near.cfg right after its exec.
        const Run run = simulate({path, u"--format"_s, u"json"_s});
        const QJsonArray commands = QJsonDocument::fromJson(run.out.toUtf8())
                                        .object()
                                        .value(u"steps")
                                        .toArray()
                                        .at(0)
                                        .toObject()
                                        .value(u"commands")
                                        .toArray();
        QStringList outcomes;
        for (const QJsonValue &command : commands)
            outcomes << command.toObject().value(u"command").toString() + u' ' +
                            command.toObject().value(u"outcome").toString();
        // The path that leads out of the folder and the file that does not exist are both refused,
        // and the run goes on to the next line.
        QCOMPARE(outcomes,
                 (QStringList{u"exec near.cfg executed"_s, u"echo near echoed"_s,
                              u"exec ../buy.cfg refused"_s, u"exec missing.cfg refused"_s}));
    }

    // What a key buys, for each team, by the game version's menus.
    void purchasesForEachTeam() {
        // With no --game, the expected text has menuselect 4 then 1 buy an AK-47 for the
        // Terrorist. The Counter-Terrorist gets nothing, because the item is not sold to that
        // team.
        const Run classic = simulate({m_script, u"--press"_s, u"F5"_s});
        QCOMPARE(classic.status, 0);
        QVERIFY2(classic.out.contains(
                     u"buy.cfg:1: menuselect 1  [Terrorist: AK-47; Counter-Terrorist: AK-47 (not "
                     u"sold to this team)]"_s),
                 qPrintable(classic.out));
        QVERIFY(classic.out.contains(u"  Terrorist gets: AK-47\n"_s));
        QVERIFY(classic.out.contains(u"  Counter-Terrorist gets: nothing\n"_s));

        const Run later = simulate(
            {m_script, u"--game"_s, u"1.6"_s, u"--press"_s, u"F5"_s, u"--format"_s, u"json"_s});
        QCOMPARE(later.status, 0);
        const QJsonArray steps =
            QJsonDocument::fromJson(later.out.toUtf8()).object().value(u"steps"_s).toArray();
        const QJsonObject purchase =
            steps.at(1).toObject().value(u"purchases"_s).toArray().first().toObject();
        QCOMPARE(purchase.value(u"line"_s).toInt(), 1);
        QCOMPARE(purchase.value(u"file"_s).toString(), u"buy.cfg"_s);
        // The graphical menus of 1.6 take no menu keys: the key would buy a Galil or a FAMAS.
        const QJsonObject t = purchase.value(u"terrorist"_s).toObject();
        QCOMPARE(t.value(u"item"_s).toString(), u"galil"_s);
        QCOMPARE(t.value(u"outcome"_s).toString(), u"menus-ignore-keys"_s);
        QCOMPARE(purchase.value(u"counterTerrorist"_s).toObject().value(u"item"_s).toString(),
                 u"famas"_s);
    }

    // Every row expects its error on err and nothing at all on out, and each row gives its own
    // expected status.
    void badInvocations_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");

        QTest::newRow("no file") << QStringList{} << 2 << u"usage:"_s;
        QTest::newRow("press without a key")
            << QStringList{u"x.cfg"_s, u"--press"_s} << 2 << u"--press needs a value"_s;
        QTest::newRow("unknown format")
            << QStringList{u"x.cfg"_s, u"--format"_s, u"xml"_s} << 2 << u"unknown format"_s;
        QTest::newRow("two files")
            << QStringList{u"a.cfg"_s, u"b.cfg"_s} << 2 << u"unexpected argument b.cfg"_s;
        // The message quotes the key name exactly as it was given.
        QTest::newRow("unknown key") << QStringList{u"x.cfg"_s, u"--press"_s, u"NOKEY"_s} << 2
                                     << u"The game knows no key named \"NOKEY\"."_s;
        // The reason, as check gives it.
        QTest::newRow("missing file")
            << QStringList{u"/nonexistent/x.cfg"_s} << 2
            << u"quorbind: simulate: /nonexistent/x.cfg: No such file or directory\n"_s;
        // 1.4 is not among the accepted versions, and the message carries the program and command
        // prefix.
        QTest::newRow("unknown game") << QStringList{u"x.cfg"_s, u"--game"_s, u"1.4"_s} << 2
                                      << u"quorbind: simulate: --game takes 1.3, 1.5, 1.6 or cz"_s;
    }

    void badInvocations() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, error);
        const Run run = simulate(args);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(error), qPrintable(run.err));
        // out must stay empty whatever the error is.
        QVERIFY(run.out.isEmpty());
    }
};

// Runs the slots without a GUI application object. The moc include supplies the Q_OBJECT code for
// this class.
QTEST_GUILESS_MAIN(SimulateCommandTest)
#include "tst_simulatecommand.moc"
