/*
 * Writes small configuration folders into a temporary directory and checks what the startup-chain
 * code makes of them. Each `chain` row writes its files, picks a game folder with findGameFolder
 * and runs runStartupChain with a version and a launch line. It then flattens the result into
 * strings: the files run, each final key or setting with the places it overrode, and each finding.
 * Those strings are compared with the row's lists, so the describe helpers' formats are part of
 * every expectation. Separate tests cover finding the game folder from a given path and splitting
 * a launch line into commands.
 */
#include "console/startup/gamefolder.h"
#include "console/startup/launchline.h"
#include "console/startup/startupchain.h"
#include "console/startup/startupfindings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

// Files by their path under the game's root folder ("cstrike/autoexec.cfg") and their text.
using Files = QMap<QString, QString>;

// Each key may name nested folders, as in "cstrike/binds/live.cfg", so the parent path is created
// before the file is opened. An empty QString value writes an empty file. A failed QVERIFY here
// returns only from this helper; the test is still marked failed.
void writeFiles(const QString &root, const Files &files) {
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = QDir(root).filePath(it.key());
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(it.value().toLatin1());
    }
}

QString placeText(const ScriptPlace &place) {
    return place.file + u':' + QString::number(place.line);
}

// "F1=say b@cstrike/config.cfg:2 over cstrike/autoexec.cfg:1,cstrike/config.cfg:1"; a key
// left unbound is "F1=-@...".
QString describe(const FinalSetting &setting) {
    QString text = setting.name + u'=' + setting.last.value.value_or(u"-"_s) + u'@' +
                   placeText(setting.last.place);
    // Places are listed in the order setting.overridden holds them. The expected strings list them
    // earliest first, for example autoexec.cfg:1 and then config.cfg:1 for the unbindall.
    QStringList earlier;
    for (const SettingValue &value : setting.overridden)
        earlier << placeText(value.place);
    // " over ..." is added only when something was overridden, so a value set once reads just
    // "name=value@place".
    if (!earlier.isEmpty())
        text += u" over "_s + earlier.join(u',');
    return text;
}

// "Replaced F1@cstrike/autoexec.cfg:1", with " (note)" for a note.
QString describe(const StartupFinding &finding) {
    // startupFindingName supplies the kind's word, for example "Replaced" or "ExecMissing". Only
    // Severity::Note adds a suffix.
    return startupFindingName(finding.kind) + u' ' + finding.name + u'@' +
           placeText(finding.place) + (finding.severity == Severity::Note ? u" (note)"_s : u""_s);
}

// Each file run, by its path, or by its name and how the lookup failed.
QStringList describeRuns(const StartupChain &chain) {
    QStringList runs;
    // One entry is made per file the chain tried, in run order, including exec targets that were
    // never found.
    for (const ChainFile &file : chain.files) {
        // A found file shows the path it was found at, relative to the root. Every other outcome
        // shows the bare name the exec line asked for plus a tag, so "userconfig.cfg (missing)".
        switch (file.lookup) {
        case ExecLookup::Found:
            runs << file.path;
            break;
        case ExecLookup::Missing:
            runs << file.name + u" (missing)"_s;
            break;
        case ExecLookup::CaseDiffers:
            runs << file.name + u" (case)"_s;
            break;
        case ExecLookup::BadName:
            runs << file.name + u" (refused)"_s;
            break;
        }
    }
    return runs;
}

const QString ValveRc = u"exec autoexec.cfg\nstuffcmds\n"_s;

} // namespace

// QTest pairs each `_data` slot with the test slot of the same name and runs that test once per
// row.
class StartupChainTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void chain_data();
    void chain();
    void installation();
    void gameFolder_data();
    void gameFolder();
    void launchLine_data();
    void launchLine();
};

void StartupChainTest::chain_data() {
    QTest::addColumn<Files>("files");
    QTest::addColumn<QString>("launch");
    QTest::addColumn<QString>("version");
    // When true, file names must match in case: FileNameCase::Match is used instead of Ignore.
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<QStringList>("runs");
    QTest::addColumn<QStringList>("finals"); // each must be among the keys and settings
    QTest::addColumn<QStringList>("findings");

    QTest::newRow("autoexec runs before config.cfg, which undoes it")
        << Files{{u"valve/valve.rc"_s, ValveRc},
                 {u"cstrike/autoexec.cfg"_s,
                  u"bind F1 \"say a\"\nsensitivity 3\nbind F2 x\nfps_max 100\n"_s},
                 {u"cstrike/config.cfg"_s,
                  u"unbindall\nbind \"F1\" \"say b\"\nsensitivity "
                  u"\"2\"\nexec userconfig.cfg\nfps_max \"100.000000\"\n"_s}}
        << QString() << u"1.6"_s << false
        << QStringList{u"valve/valve.rc"_s, u"cstrike/autoexec.cfg"_s, u"cstrike/config.cfg"_s,
                       u"userconfig.cfg (missing)"_s}
        << QStringList{u"F1=say b@cstrike/config.cfg:2 over cstrike/autoexec.cfg:1,"
                       u"cstrike/config.cfg:1"_s,
                       u"F2=-@cstrike/config.cfg:1 over cstrike/autoexec.cfg:3"_s,
                       u"sensitivity=2@cstrike/config.cfg:3 over cstrike/autoexec.cfg:2"_s,
                       u"fps_max=100.000000@cstrike/config.cfg:5 over cstrike/autoexec.cfg:4"_s}
        << QStringList{u"Replaced F1@cstrike/autoexec.cfg:1"_s,
                       u"Replaced sensitivity@cstrike/autoexec.cfg:2"_s,
                       u"Cleared F2@cstrike/autoexec.cfg:3"_s};

    // The exec in config.cfg names a bare "userconfig.cfg" and finds it under cstrike. Because it
    // runs after config.cfg, its F1 value wins.
    QTest::newRow("userconfig.cfg runs last and wins over config.cfg")
        << Files{{u"valve/valve.rc"_s, ValveRc},
                 {u"cstrike/config.cfg"_s, u"bind \"F1\" \"say b\"\nexec userconfig.cfg\n"_s},
                 {u"cstrike/userconfig.cfg"_s, u"bind F1 \"say c\"\n"_s}}
        << QString() << u"1.6"_s << false
        << QStringList{u"valve/valve.rc"_s, u"autoexec.cfg (missing)"_s, u"cstrike/config.cfg"_s,
                       u"cstrike/userconfig.cfg"_s}
        << QStringList{u"F1=say c@cstrike/userconfig.cfg:1 over cstrike/config.cfg:1"_s}
        << QStringList{};

    QTest::newRow("userconfig.cfg without the exec line, Steam era")
        << Files{{u"valve/valve.rc"_s, ValveRc},
                 {u"cstrike/config.cfg"_s, u"bind \"F1\" \"say b\"\n"_s},
                 {u"cstrike/userconfig.cfg"_s, u"bind F1 \"say c\"\n"_s}}
        << QString() << u"1.6"_s << false
        << QStringList{u"valve/valve.rc"_s, u"autoexec.cfg (missing)"_s, u"cstrike/config.cfg"_s}
        << QStringList{u"F1=say b@cstrike/config.cfg:1"_s}
        << QStringList{u"NotRunUntilSaved userconfig.cfg@cstrike/userconfig.cfg:0"_s};

    QTest::newRow("userconfig.cfg without the exec line, 1.3")
        << Files{{u"valve/valve.rc"_s, ValveRc},
                 {u"cstrike/config.cfg"_s, u"bind \"F1\" \"say b\"\n"_s},
                 {u"cstrike/userconfig.cfg"_s, u"bind F1 \"say c\"\n"_s}}
        << QString() << u"1.3"_s << false
        << QStringList{u"valve/valve.rc"_s, u"autoexec.cfg (missing)"_s, u"cstrike/config.cfg"_s}
        << QStringList{} << QStringList{u"NotRun userconfig.cfg@cstrike/userconfig.cfg:0"_s};

    QTest::newRow("autoexec.cfg.txt")
        << Files{{u"valve/valve.rc"_s, ValveRc},
                 {u"cstrike/config.cfg"_s, u"bind \"F1\" \"say b\"\n"_s},
                 {u"cstrike/autoexec.cfg.txt"_s, u"bind F1 \"say c\"\n"_s}}
        << QString() << u"1.6"_s << false
        << QStringList{u"valve/valve.rc"_s, u"autoexec.cfg (missing)"_s, u"cstrike/config.cfg"_s}
        << QStringList{} << QStringList{u"Misnamed autoexec.cfg@cstrike/autoexec.cfg.txt:0"_s};

    // With case matching and "1.3", the lookup ends as CaseDiffers. Two findings follow: one at
    // the exec line in valve.rc and one at the file itself.
    QTest::newRow("Autoexec.CFG where case matters")
        << Files{{u"valve/valve.rc"_s, ValveRc},
                 {u"cstrike/config.cfg"_s, u"bind \"F1\" \"say b\"\n"_s},
                 {u"cstrike/Autoexec.CFG"_s, u"bind F2 x\n"_s}}
        << QString() << u"1.3"_s << true
        << QStringList{u"valve/valve.rc"_s, u"autoexec.cfg (case)"_s, u"cstrike/config.cfg"_s}
        << QStringList{}
        << QStringList{u"ExecCaseDiffers autoexec.cfg@valve/valve.rc:1"_s,
                       u"WrongCase autoexec.cfg@cstrike/Autoexec.CFG:0"_s};

    // With case ignored, the same file runs and is listed under its name as it appears on disk.
    QTest::newRow("Autoexec.CFG where case does not matter")
        << Files{{u"valve/valve.rc"_s, ValveRc},
                 {u"cstrike/config.cfg"_s, u"bind \"F1\" \"say b\"\n"_s},
                 {u"cstrike/Autoexec.CFG"_s, u"bind F2 x\n"_s}}
        << QString() << u"1.6"_s << false
        << QStringList{u"valve/valve.rc"_s, u"cstrike/Autoexec.CFG"_s, u"cstrike/config.cfg"_s}
        << QStringList{u"F2=x@cstrike/Autoexec.CFG:1"_s} << QStringList{};

    // Exec targets run at the point of their exec line, between autoexec.cfg and config.cfg.
    // "binds.txt" is refused rather than looked up. "BINDS/Live.cfg" still finds binds/live.cfg
    // because case is ignored.
    QTest::newRow("exec of a missing file, a refused name, a file in a sub-folder")
        << Files{{u"valve/valve.rc"_s, ValveRc},
                 {u"cstrike/autoexec.cfg"_s,
                  u"exec mybinds.cfg\nexec binds.txt\nexec BINDS/Live.cfg\n"_s},
                 {u"cstrike/binds/live.cfg"_s, u"bind F3 y\n"_s},
                 {u"cstrike/config.cfg"_s, u"bind \"F1\" \"say b\"\n"_s}}
        << QString() << u"1.6"_s << false
        << QStringList{u"valve/valve.rc"_s,         u"cstrike/autoexec.cfg"_s,
                       u"mybinds.cfg (missing)"_s,  u"binds.txt (refused)"_s,
                       u"cstrike/binds/live.cfg"_s, u"cstrike/config.cfg"_s}
        << QStringList{u"F3=y@cstrike/binds/live.cfg:1"_s}
        << QStringList{u"ExecMissing mybinds.cfg@cstrike/autoexec.cfg:1"_s,
                       u"ExecBadName binds.txt@cstrike/autoexec.cfg:2"_s};

    QTest::newRow("hand edits in config.cfg")
        << Files{{u"valve/valve.rc"_s, ValveRc},
                 {u"cstrike/config.cfg"_s,
                  u"// This file is overwritten whenever you change your user settings in the "
                  u"game.\nunbindall\nbind \"F1\" \"say b\"\nalias x \"say x\"\nsensitivity "
                  u"\"2\"\n// my own\nsetinfo \"a\" \"b\"\n+mlook\nexec userconfig.cfg\n"_s}}
        << QString() << u"1.6"_s << false
        << QStringList{u"valve/valve.rc"_s, u"autoexec.cfg (missing)"_s, u"cstrike/config.cfg"_s,
                       u"userconfig.cfg (missing)"_s}
        << QStringList{u"a=b@cstrike/config.cfg:7"_s}
        << QStringList{u"LostOnExit config.cfg@cstrike/config.cfg:4"_s};

    // Without valve.rc, the chain reports it missing at step 1 of "<game start>" and never reaches
    // autoexec.cfg, which gets a RunnerMissing finding. config.cfg still runs.
    QTest::newRow("no valve.rc: autoexec.cfg never runs")
        << Files{{u"cstrike/autoexec.cfg"_s, u"bind F2 x\n"_s},
                 {u"cstrike/config.cfg"_s, u"bind \"F1\" \"say b\"\n"_s}}
        << QString() << u"1.6"_s << false
        << QStringList{u"valve.rc (missing)"_s, u"cstrike/config.cfg"_s} << QStringList{}
        << QStringList{u"ExecMissing valve.rc@<game start>:1"_s,
                       u"RunnerMissing autoexec.cfg@cstrike/autoexec.cfg:0"_s};

    // config.cfg is step 2 of "<game start>", after valve.rc.
    QTest::newRow("no config.cfg")
        << Files{{u"valve/valve.rc"_s, ValveRc}, {u"cstrike/autoexec.cfg"_s, u"bind F2 x\n"_s}}
        << QString() << u"1.6"_s << false
        << QStringList{u"valve/valve.rc"_s, u"cstrike/autoexec.cfg"_s, u"config.cfg (missing)"_s}
        << QStringList{u"F2=x@cstrike/autoexec.cfg:1"_s}
        << QStringList{u"ExecMissing config.cfg@<game start>:2"_s};

    // cstrike/valve.rc is found first and valve/valve.rc is not run. The mod's file has no exec
    // line, so no autoexec.cfg entry appears at all.
    QTest::newRow("the mod folder's valve.rc before valve's")
        << Files{{u"valve/valve.rc"_s, u"bind F4 valve\n"_s},
                 {u"cstrike/valve.rc"_s, u"bind F4 cstrike\n"_s},
                 {u"cstrike/config.cfg"_s, u"bind \"F1\" \"say b\"\n"_s}}
        << QString() << u"1.6"_s << false
        << QStringList{u"cstrike/valve.rc"_s, u"cstrike/config.cfg"_s}
        << QStringList{u"F4=cstrike@cstrike/valve.rc:1"_s} << QStringList{};

    QTest::newRow("the launch line runs at stuffcmds, before config.cfg")
        << Files{{u"valve/valve.rc"_s, ValveRc},
                 {u"cstrike/launch.cfg"_s, u"bind F5 z\n"_s},
                 {u"cstrike/config.cfg"_s, u"sensitivity \"2\"\n"_s}}
        << u"hl.exe -game cstrike +exec launch.cfg +sensitivity 5 -console"_s << u"1.6"_s << false
        << QStringList{u"valve/valve.rc"_s, u"autoexec.cfg (missing)"_s, u"<launch line>"_s,
                       u"cstrike/launch.cfg"_s, u"cstrike/config.cfg"_s}
        << QStringList{u"F5=z@cstrike/launch.cfg:1"_s,
                       u"sensitivity=2@cstrike/config.cfg:1 over <launch line>:2"_s}
        << QStringList{u"Replaced sensitivity@<launch line>:2"_s};

    // Without stuffcmds the launch line never runs, and LaunchNotRun is placed at "<launch
    // line>:1".
    QTest::newRow("a valve.rc without stuffcmds runs no launch line")
        << Files{{u"valve/valve.rc"_s, u"exec autoexec.cfg\n"_s},
                 {u"cstrike/config.cfg"_s, u"sensitivity \"2\"\n"_s}}
        << u"+sensitivity 5"_s << u"1.6"_s << false
        << QStringList{u"valve/valve.rc"_s, u"autoexec.cfg (missing)"_s, u"cstrike/config.cfg"_s}
        << QStringList{u"sensitivity=2@cstrike/config.cfg:1"_s}
        << QStringList{u"LaunchNotRun stuffcmds@<launch line>:1"_s};

    // A "+map" on the launch line makes listenserver.cfg run after config.cfg, so its F1 wins.
    QTest::newRow("a map started from the launch line runs listenserver.cfg")
        << Files{{u"valve/valve.rc"_s, ValveRc},
                 {u"cstrike/config.cfg"_s, u"bind \"F1\" \"say b\"\n"_s},
                 {u"cstrike/listenserver.cfg"_s, u"bind F1 \"say server\"\n"_s}}
        << u"+map de_dust2"_s << u"1.6"_s << false
        << QStringList{u"valve/valve.rc"_s, u"autoexec.cfg (missing)"_s, u"<launch line>"_s,
                       u"cstrike/config.cfg"_s, u"cstrike/listenserver.cfg"_s}
        << QStringList{u"F1=say server@cstrike/listenserver.cfg:1 over cstrike/config.cfg:1"_s}
        << QStringList{};

    // czero's liblist.gam names cstrike as fallback_dir, so the bare userconfig.cfg exec'd from
    // czero/config.cfg is found in cstrike.
    QTest::newRow("Condition Zero falls back to cstrike through liblist.gam")
        << Files{{u"valve/valve.rc"_s, ValveRc},
                 {u"czero/liblist.gam"_s, u"game \"Condition Zero\"\nfallback_dir \"cstrike\"\n"_s},
                 {u"czero/config.cfg"_s, u"exec userconfig.cfg\n"_s},
                 {u"cstrike/userconfig.cfg"_s, u"bind F6 w\n"_s}}
        << QString() << u"cz"_s << false
        << QStringList{u"valve/valve.rc"_s, u"autoexec.cfg (missing)"_s, u"czero/config.cfg"_s,
                       u"cstrike/userconfig.cfg"_s}
        << QStringList{u"F6=w@cstrike/userconfig.cfg:1"_s} << QStringList{};
}

void StartupChainTest::chain() {
    QFETCH(Files, files);
    QFETCH(QString, launch);
    QFETCH(QString, version);
    QFETCH(bool, matchCase);
    QFETCH(QStringList, runs);
    QFETCH(QStringList, finals);
    QFETCH(QStringList, findings);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    writeFiles(root.path(), files);
    // parseGameVersion returns an empty optional for a string it does not know, which fails the
    // row here.
    const std::optional<GameVersion> game = parseGameVersion(version);
    QVERIFY(game);
    const auto folder =
        findGameFolder(root.path(), *game, matchCase ? FileNameCase::Match : FileNameCase::Ignore);
    QVERIFY(folder.ok());
    // Most rows pass an empty launch line.
    const StartupChain chain = runStartupChain(*folder, StartupOptions{*game, launch});

    QCOMPARE(describeRuns(chain), runs);
    QStringList described;
    // Keys and settings are joined so that a finals entry can name either kind.
    for (const FinalSetting &setting : chain.keys + chain.settings)
        described << describe(setting);
    // Only presence is checked, so order and extra entries are not tested. On failure, every
    // described value is printed.
    for (const QString &final : std::as_const(finals))
        QVERIFY2(described.contains(final), qPrintable(described.join(u'\n')));
    QStringList found;
    for (const StartupFinding &finding : startupFindings(chain))
        found << describe(finding);
    // Unlike finals, findings are compared whole and in order.
    QCOMPARE(found, findings);
}

// A folder laid out as the game installs it, with a config.cfg in the shape the game writes,
// the player's autoexec.cfg and userconfig.cfg, the game's own empty files and valve.rc.
void StartupChainTest::installation() {
    QString config = u"// This file is overwritten whenever you change your user settings in the "
                     u"game.\r\n// Add custom configurations to the file \"userconfig.cfg\".\r\n"
                     u"unbindall\r\n"_s;
    // Pairs of key and command. The loop below takes them two at a time.
    const QStringList binds = {u"TAB"_s, u"+showscores"_s, u"SPACE"_s,  u"+jump"_s,
                               u"w"_s,   u"+forward"_s,    u"s"_s,      u"+back"_s,
                               u"a"_s,   u"+moveleft"_s,   u"d"_s,      u"+moveright"_s,
                               u"r"_s,   u"+reload"_s,     u"b"_s,      u"buy"_s,
                               u"F1"_s,  u"autobuy"_s,     u"MOUSE1"_s, u"+attack"_s};
    for (qsizetype i = 0; i < binds.size(); i += 2)
        config += u"bind \"%1\" \"%2\"\r\n"_s.arg(binds.at(i), binds.at(i + 1));
    // These follow the binds: hud_fastswitch at 17, sensitivity at 18, setinfo at 20, and exec at
    // 22.
    config += u"_cl_autowepswitch \"1\"\r\nbrightness \"1\"\r\ncl_righthand \"1\"\r\n"
              u"hud_fastswitch \"0\"\r\nsensitivity \"3.000000\"\r\nvolume \"0.8\"\r\n"
              u"setinfo \"_vgui_menus\" \"1\"\r\n+mlook\r\nexec userconfig.cfg\r\n"_s;
    // valve.rc has its default.cfg exec commented out, so that file is never asked for.
    // language.cfg is found in cstrike even though valve has one too, because cstrike comes first
    // in the search path.
    const Files files{
        {u"hl.exe"_s, QString()},
        {u"valve/liblist.gam"_s, u"game \"Half-Life\"\r\n"_s},
        {u"valve/valve.rc"_s, u"// load the base configuration\r\n//exec default.cfg\r\n"
                              u"s_refgain 0.4\r\nexec language.cfg\r\nexec joystick.cfg\r\n"
                              u"exec autoexec.cfg\r\nstuffcmds\r\n"_s},
        {u"valve/language.cfg"_s, QString()},
        {u"cstrike/liblist.gam"_s, u"game \"Counter-Strike\"\r\n"_s},
        {u"cstrike/language.cfg"_s, QString()},
        {u"cstrike/joystick.cfg"_s, QString()},
        {u"cstrike/config.cfg"_s, config},
        {u"cstrike/autoexec.cfg"_s, u"alias +jumpduck \"+jump;+duck\"\r\nalias -jumpduck "
                                    u"\"-jump;-duck\"\r\nbind SPACE +jumpduck\r\nhud_fastswitch "
                                    u"1\r\nbind F1 \"say hello\"\r\n"_s},
        {u"cstrike/userconfig.cfg"_s, u"sensitivity 2.5\r\nbind F1 \"say gg\"\r\nbind F2 "
                                      u"\"exec mix.cfg\"\r\n"_s},
    };
    QTemporaryDir root;
    QVERIFY(root.isValid());
    writeFiles(root.path(), files);

    // Cs13 is passed in, yet this layout is expected to be judged Cs16.
    QCOMPARE(likelyGameVersion(root.path(), GameVersion::Cs13), GameVersion::Cs16);
    // The path given is the mod folder itself, not the installation root.
    const auto folder = findGameFolder(root.path() + u"/cstrike"_s, GameVersion::Cs16);
    QVERIFY(folder.ok());
    QCOMPARE(folder->folders, (QStringList{u"cstrike"_s, u"valve"_s}));
    const StartupChain chain =
        runStartupChain(*folder, StartupOptions{GameVersion::Cs16, u"-game cstrike"_s});
    QCOMPARE(describeRuns(chain),
             (QStringList{u"valve/valve.rc"_s, u"cstrike/language.cfg"_s, u"cstrike/joystick.cfg"_s,
                          u"cstrike/autoexec.cfg"_s, u"cstrike/config.cfg"_s,
                          u"cstrike/userconfig.cfg"_s}));
    // The ten binds plus F2 from userconfig.cfg, giving 20 / 2 + 1 = 11. SPACE and F1 are rebound,
    // so they add no new keys.
    QCOMPARE(chain.keys.size(), binds.size() / 2 + 1);
    QStringList described;
    for (const FinalSetting &setting : chain.keys + chain.settings)
        described << describe(setting);
    // F1 traces autoexec.cfg:5, then unbindall at config.cfg:3, then config.cfg:12, and finally
    // userconfig.cfg:2 wins.
    for (const QString &final :
         {u"SPACE=+jump@cstrike/config.cfg:5 over cstrike/autoexec.cfg:3,cstrike/config.cfg:3"_s,
          u"F1=say gg@cstrike/userconfig.cfg:2 over cstrike/autoexec.cfg:5,"
          u"cstrike/config.cfg:3,cstrike/config.cfg:12"_s,
          u"F2=exec mix.cfg@cstrike/userconfig.cfg:3"_s,
          u"sensitivity=2.5@cstrike/userconfig.cfg:1 over cstrike/config.cfg:18"_s,
          u"hud_fastswitch=0@cstrike/config.cfg:17 over cstrike/autoexec.cfg:4"_s,
          u"s_refgain=0.4@valve/valve.rc:3"_s, u"_vgui_menus=1@cstrike/config.cfg:20"_s})
        QVERIFY2(described.contains(final), qPrintable(final + u"\n\n"_s + described.join(u'\n')));
    QStringList found;
    for (const StartupFinding &finding : startupFindings(chain))
        found << describe(finding);
    // Every expected finding sits in autoexec.cfg. userconfig.cfg changing sensitivity from 3 to
    // 2.5 produces none.
    QCOMPARE(found, (QStringList{u"Replaced SPACE@cstrike/autoexec.cfg:3"_s,
                                 u"Replaced hud_fastswitch@cstrike/autoexec.cfg:4"_s,
                                 u"Replaced F1@cstrike/autoexec.cfg:5"_s}));
}

void StartupChainTest::gameFolder_data() {
    QTest::addColumn<QStringList>("folders"); // made under the temporary root
    QTest::addColumn<QString>("given");       // relative to it
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("mod"); // empty: refused
    QTest::addColumn<QStringList>("searchPath");

    // Giving either the installation folder or the mod folder yields the same mod and search path.
    QTest::newRow("installation folder")
        << QStringList{u"Half-Life/cstrike"_s, u"Half-Life/valve"_s} << u"Half-Life"_s << u"1.6"_s
        << u"cstrike"_s << QStringList{u"cstrike"_s, u"valve"_s};
    QTest::newRow("the mod folder itself")
        << QStringList{u"Half-Life/cstrike"_s, u"Half-Life/valve"_s} << u"Half-Life/cstrike"_s
        << u"1.6"_s << u"cstrike"_s << QStringList{u"cstrike"_s, u"valve"_s};
    // Names keep the case they have on disk, both in the mod and in the search path.
    QTest::newRow("names in another case")
        << QStringList{u"HL/CStrike"_s, u"HL/Valve"_s} << u"HL"_s << u"1.5"_s << u"CStrike"_s
        << QStringList{u"CStrike"_s, u"Valve"_s};
    QTest::newRow("no valve folder") << QStringList{u"HL/cstrike"_s} << u"HL"_s << u"1.3"_s
                                     << u"cstrike"_s << QStringList{u"cstrike"_s};
    // Without a liblist.gam, czero's search path holds only czero, although cstrike exists
    // alongside it.
    QTest::newRow("Condition Zero") << QStringList{u"HL/czero"_s, u"HL/cstrike"_s} << u"HL"_s
                                    << u"cz"_s << u"czero"_s << QStringList{u"czero"_s};
    QTest::newRow("a folder of something else")
        << QStringList{u"Documents/letters"_s} << u"Documents"_s << u"1.6"_s << QString()
        << QStringList{};
    // Nothing is created, so the given path does not exist.
    QTest::newRow("no folder") << QStringList{} << u"nowhere"_s << u"1.6"_s << QString()
                               << QStringList{};
}

void StartupChainTest::gameFolder() {
    QFETCH(QStringList, folders);
    QFETCH(QString, given);
    QFETCH(QString, version);
    QFETCH(QString, mod);
    QFETCH(QStringList, searchPath);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const QString &folder : std::as_const(folders))
        QVERIFY(QDir(root.path()).mkpath(folder));
    const auto found =
        findGameFolder(QDir(root.path()).filePath(given), *parseGameVersion(version));
    // A row expects success exactly when it names a mod.
    QCOMPARE(found.ok(), !mod.isEmpty());
    if (!found) {
        // A missing path gives NotAFolder. An existing folder with no game folder in it gives
        // NoModFolder.
        QCOMPARE(found.reason().kind, folders.isEmpty() ? GameFolderProblem::Kind::NotAFolder
                                                        : GameFolderProblem::Kind::NoModFolder);
        return;
    }
    QCOMPARE(found->mod, mod);
    QCOMPARE(found->folders, searchPath);
}

void StartupChainTest::launchLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("commands");

    // Words starting with "-", and words before the first "+", are not commands.
    QTest::newRow("none") << u"-game cstrike -console"_s << QStringList{};
    QTest::newRow("commands with arguments")
        << u"hl.exe -game cstrike +exec my.cfg +map de_dust2 -console"_s
        << QStringList{u"exec my.cfg"_s, u"map de_dust2"_s};
    // "-1" is taken as an option rather than a value, leaving "sensitivity" with no argument.
    // Words up to the next "+" or "-" join the command, as in "name a b".
    QTest::newRow("a value that starts with -")
        << u"+sensitivity -1 +name a b"_s << QStringList{u"sensitivity"_s, u"name a b"_s};
    // Quotes are dropped, and the quoted words stay in the one command.
    QTest::newRow("quoted argument")
        << u"+say \"hello there\""_s << QStringList{u"say hello there"_s};
}

void StartupChainTest::launchLine() {
    QFETCH(QString, line);
    QFETCH(QStringList, commands);
    QCOMPARE(launchCommands(line), commands);
}

// Runs the tests without a GUI application. The .moc include is needed because a Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(StartupChainTest)
#include "tst_startupchain.moc"
