/*
 * Tests the script checker. checkScript and checkConsoleText turn console text into Finding
 * records holding a line, a severity and a check id, and findingSentence words each finding.
 * describe flattens findings into "line:Severity:Check" strings, so the data-driven test pins
 * their order and severity exactly. The rows cover quoting, length limits, comments, key names,
 * kinds of names, values the game cuts, alias calls followed as the script runs, freezes, keys
 * bound twice, player names and info strings. Other tests cover the wording, exec into other files
 * through an ExecFileReader, the bounded file readers, the checks document and the known-name
 * list.
 */
#include "console/checking/scriptcheck.h"
#include "console/reading/knownnames.h"
#include "wording/findingwording.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

// "line:Severity:Check" for each finding, in the order given.
QStringList describe(const QList<Finding> &findings) {
    QStringList result;
    // Order is kept, so the tests also pin the order in which the checker reports.
    for (const Finding &finding : findings)
        result << QString::number(finding.line) + u':' + severityWord(finding.severity) + u':' +
                      checkIdName(finding.check);
    return result;
}

// Joined with LF and no final line break.
QString lines(const QStringList &lines) {
    return lines.join(u'\n');
}

QString repeated(const QString &piece, qsizetype times) {
    return piece.repeated(times);
}

} // namespace

class ScriptCheckTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each row gives a script and its findings in order; an empty list means the check must report
    // nothing at all, not even a note.
    void findsWhatTheGameDoesDifferently_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("findings");

        // Quotes.
        // The game ends an open quote at the end of the line, as if it were closed there.
        QTest::newRow("open quote")
            << u"echo \"hi; slot1"_s << QStringList{u"1:Note:UnmatchedQuote"_s};
        // Line numbers are 1-based: the open quote is on the second line.
        QTest::newRow("open quote on the second line")
            << lines({u"slot1"_s, u"bind x \"+jump;slot10"_s})
            << QStringList{u"2:Note:UnmatchedQuote"_s};
        QTest::newRow("quoted semicolon is fine") << u"bind x \"say hi;slot1\""_s << QStringList{};
        // The quote after the slashes is inside the comment, so it leaves no quote open.
        QTest::newRow("quote inside a comment is fine")
            << u"//---Standard-binds---\\\\\""_s << QStringList{};

        // Limits.
        QTest::newRow("command too long")
            << u"echo"_s + repeated(u' ' + QString(200, u'x'), 6)
            // The game runs the tail as a command of its own.
            << QStringList{u"1:Error:CommandTooLong"_s, u"1:Warning:UnknownCommand"_s};
        // echo plus 85 arguments, 86 words in all, is reported as too many.
        QTest::newRow("too many arguments")
            << u"echo"_s + repeated(u" a"_s, 85) << QStringList{u"1:Error:TooManyArguments"_s};
        // 515 characters in one argument are reported and 514 are not, so the argument limit lies
        // between the two.
        QTest::newRow("argument too long")
            << u"echo "_s + QString(515, u'x') << QStringList{u"1:Error:ArgumentTooLong"_s};
        QTest::newRow("longest argument is fine")
            << u"echo "_s + QString(514, u'x') << QStringList{};
        // The command is cut, the quoted body left open is too long and dropped, and the tail
        // runs on its own.
        QTest::newRow("alias body over the command limit")
            << lines({u"alias big \""_s + repeated(u"slot1;"_s, 180) + u'"', u"big"_s})
            << QStringList{u"1:Error:CommandTooLong"_s, u"1:Note:UnmatchedQuote"_s,
                           u"1:Error:ArgumentTooLong"_s, u"1:Error:UnknownCommand"_s};
        // Read line by line, as the game reads it then: here that changes nothing.
        QTest::newRow("script over the command buffer")
            << repeated(u"echo a\n"_s, 2100) << QStringList{u"1:Note:ScriptTooBig"_s};
        // 2000 lines of seven characters (14000 in all) fit, while the 2100 lines above (14700)
        // draw ScriptTooBig.
        QTest::newRow("script that fits the command buffer")
            << repeated(u"echo a\n"_s, 2000) << QStringList{};

        // Comments.
        QTest::newRow("semicolon in a comment line")
            << lines({u"slot1"_s, u"// buy stuff; bind x slot1"_s})
            << QStringList{u"2:Error:CommandAfterComment"_s};
        // The second // leaves nothing to run after the semicolon, unlike the row above, where a
        // bind follows it.
        QTest::newRow("semicolon after a comment, nothing after it")
            << u"// note; // more"_s << QStringList{};
        // "slot1//" and "fast" are two texts after the key: the game binds nothing.
        QTest::newRow("slashes glued to a word")
            << u"bind x slot1// fast"_s
            << QStringList{u"1:Warning:GluedComment"_s, u"1:Error:BindArguments"_s};
        // A blank before the slashes makes them a comment instead of part of the word.
        QTest::newRow("comment after a blank is fine")
            << u"bind x slot1 // pistol"_s << QStringList{};
        // Slashes inside quotes are text, not a comment.
        QTest::newRow("slashes inside quotes are fine")
            << lines({u"echo \"visit //here\""_s, u"bind x \"say see http://x\""_s})
            << QStringList{};

        // Key names.
        QTest::newRow("bare semicolon key")
            << u"bind ; slot1"_s << QStringList{u"1:Error:SemicolonKey"_s};
        // Extra blanks before the semicolon and a quoted action after it still give a single
        // SemicolonKey.
        QTest::newRow("bare semicolon key before a quoted action")
            << u"bind  ; \"+Tjump;slot10\""_s << QStringList{u"1:Error:SemicolonKey"_s};
        // F13 is not among the key names the checker knows.
        QTest::newRow("unknown key") << u"bind F13 slot1"_s << QStringList{u"1:Error:UnknownKey"_s};
        // unbind checks its key the same way bind does.
        QTest::newRow("unknown key in unbind")
            << u"unbind NUMLOCK"_s << QStringList{u"1:Error:UnknownKey"_s};
        // An upper-case letter key only warns.
        QTest::newRow("upper-case letter key")
            << u"bind A slot1"_s << QStringList{u"1:Warning:UpperCaseKey"_s};
        // Named keys are accepted in either case, and "Bind" is matched as bind; only single
        // letters draw UpperCaseKey.
        QTest::newRow("the engine's other key names")
            << lines({u"bind KP_END slot1"_s, u"bind kp_pgup slot2"_s, u"bind MWHEELUP invnext"_s,
                      u"bind SEMICOLON slot3"_s, u"bind AUX32 slot4"_s, u"bind JOY4 slot5"_s,
                      u"bind space +jump"_s, u"bind ESCAPE slot6"_s, u"bind MOUSE5 slot7"_s,
                      u"Bind \"`\" toggleconsole"_s})
            << QStringList{};
        // The quoted semicolon is the form the generators write.
        QTest::newRow("quoted semicolon key is fine") << u"bind \";\" slot1"_s << QStringList{};
        // Inside quotes a backslash is an ordinary character, so "\" is read as the backslash key.
        QTest::newRow("one-character keys")
            << lines({u"bind \"~\" toggleconsole"_s, u"bind \"+\" sizeup"_s, u"bind ^ slot1"_s,
                      u"bind \"\\\" +attack2"_s})
            << QStringList{};

        // What the game makes of each kind of name.
        QTest::newRow("names the game writes into its own config")
            << lines({u"cl_lw \"1\""_s, u"hpk_maxsize \"4\""_s, u"bind \"j\" \"+jlook\""_s,
                      u"voice_scale \"1\""_s, u"suitvolume \"0.25\""_s, u"sv_aim \"0\""_s})
            << QStringList{};
        // Engine, client and weapon commands draw nothing.
        QTest::newRow("engine, client and weapon commands")
            << lines({u"bind ESCAPE cancelselect"_s, u"bind F5 snapshot"_s, u"bind x stopsound"_s,
                      u"cl_bobup 0.5"_s, u"bind k weapon_ak47"_s})
            << QStringList{};
        // A buy command only 1.6 has makes the file one of 1.6, which is said once.
        QTest::newRow("buy command of later versions")
            << u"bind k ak47"_s << QStringList{u"1:Note:GameOfFile"_s};
        // Even sv_madeup, which is not a real setting, is reported as a server setting rather than
        // as an unknown command.
        QTest::newRow("server settings")
            << lines({u"mp_timelimit 20"_s, u"sv_madeup 1"_s})
            << QStringList{u"1:Warning:ServerSetting"_s, u"2:Warning:ServerSetting"_s};
        // A name from a later engine warns instead of being reported as unknown.
        QTest::newRow("later engine's setting")
            << u"cl_crosshairsize 3"_s << QStringList{u"1:Warning:LaterEngineName"_s};
        // A plugin command is only a note, since it goes to the server.
        QTest::newRow("plugin command goes to the server")
            << u"bind k amx_menu"_s << QStringList{u"1:Note:ServerPlugin"_s};
        // The game saves its keys as they were bound while playing: names it does not know
        // there were the mod's, said once; a setting the game would not have saved still warns.
        QTest::newRow("keys the game saved run a mod's commands")
            << lines({u"// This file is overwritten whenever you change your user settings in "
                      u"the game."_s,
                      u"bind \"x\" \"deploy h\""_s, u"bind \"q\" \"hs_radio\""_s,
                      u"bind \"r\" \"hs_radio;+reload\""_s, u"madeup_setting \"1\""_s})
            << QStringList{u"2:Note:UnknownCommand"_s, u"5:Warning:UnknownCommand"_s};
        // With this generated header, an unknown bind text and a server setting drop to notes, and
        // the second server setting draws nothing.
        QTest::newRow("Xash3D's own config keeps server settings")
            << lines(
                   {u"//======================================================================="_s,
                    u"//\tGenerated by Xash3D FWGS (4000, abc, master, linux-amd64)"_s,
                    u"//\t\tconfig.cfg - archive of cvars"_s,
                    u"//======================================================================="_s,
                    u"bind \"x\" \"deploy h\""_s, u"mp_timelimit \"20\""_s,
                    u"sv_allow_download \"0\""_s})
            << QStringList{u"5:Note:UnknownCommand"_s, u"6:Note:ServerSetting"_s};
        // Lines of plain text run as commands and are errors, whereas an unknown name called from
        // a bind only warns.
        QTest::newRow("text run as commands")
            << lines({u"===== binds ====="_s, u"1) buy"_s, u"/net settings"_s,
                      u"This config was made by me"_s})
            << QStringList{u"1:Error:UnknownCommand"_s, u"2:Error:UnknownCommand"_s,
                           u"3:Error:UnknownCommand"_s, u"4:Error:UnknownCommand"_s};

        // Values the game cuts.
        QTest::newRow("variable takes its first argument")
            << lines({u"name O'Neil"_s, u"sensitivity 2,5"_s, u"name John Smith"_s,
                      u"name \"John Smith\""_s, u"sensitivity 2.5"_s})
            << QStringList{u"1:Error:ValueCut"_s, u"2:Error:ValueCut"_s, u"3:Error:ValueCut"_s};
        QTest::newRow("name the game makes unnamed")
            << u"name \"a..b\""_s << QStringList{u"1:Error:NameBadCharacter"_s};
        // An open quote before a single word loses nothing, so it is only a note.
        QTest::newRow("open quote before one word")
            << u"gl_fog \"0"_s << QStringList{u"1:Note:UnmatchedQuote"_s};
        // Will it play.
        QTest::newRow("unbindall leaves actions unbound")
            << lines({u"unbindall"_s, u"bind MOUSE1 +attack"_s, u"bind w +forward"_s,
                      u"bind s +back"_s, u"bind a +moveleft"_s, u"bind d +moveright"_s,
                      u"alias +bhop \"+jump\""_s, u"alias -bhop \"-jump\""_s,
                      u"bind SPACE +bhop"_s})
            << QStringList{u"1:Warning:EssentialUnbound"_s};
        QTest::newRow("no unbindall, nothing to miss") << u"bind w +forward"_s << QStringList{};
        // 0 and "0.0" are both zero; 0.5 is not.
        QTest::newRow("sensitivity zero")
            << lines({u"sensitivity 0"_s, u"sensitivity \"0.0\""_s, u"sensitivity 0.5"_s})
            << QStringList{u"1:Warning:SensitivityZero"_s, u"2:Warning:SensitivityZero"_s};
        // Without a semicolon, "wait" becomes an argument of menuselect.
        QTest::newRow("missing semicolon") << u"bind k \"buy;menuselect 3 wait;menuselect 1\""_s
                                           << QStringList{u"1:Warning:MissingSemicolon"_s};
        QTest::newRow("command names where they are meant")
            << lines({u"bind k \"use weapon_knife\""_s, u"cl_setautobuy m4a1 ak47"_s})
            << QStringList{u"2:Note:GameOfFile"_s};
        // The client of 1.3 has special, which runs _special.
        QTest::newRow("special where _special is defined")
            << lines({u"alias _special \"+jump;wait;-jump\""_s, u"bind k special"_s})
            << QStringList{};
        QTest::newRow("empty alias is the twin")
            // The twin is there, but it releases nothing: "+jump" stays held.
            << lines({u"alias +jumpScroll \"+jump\""_s, u"alias -jumpScroll"_s,
                      u"bind k +jumpScroll"_s})
            << QStringList{u"3:Warning:HeldAfterRelease"_s};

        // Calls of unknown names, following the script as it runs.
        QTest::newRow("bind calls an alias defined nowhere")
            << u"bind x PB"_s << QStringList{u"1:Warning:UnknownCommand"_s};
        // A top-level line runs as soon as it is read, before the alias below it exists.
        QTest::newRow("top-level call before the definition")
            << lines({u"TRifle"_s, u"alias TRifle \"slot1\""_s})
            << QStringList{u"1:Warning:UnknownCommand"_s};
        // Each unknown name in the body is reported once, both on the alias line.
        QTest::newRow("alias body calls names defined nowhere")
            << lines({u"alias buyak \"buy;m4;m1\""_s, u"bind x buyak"_s})
            << QStringList{u"1:Warning:UnknownCommand"_s, u"1:Warning:UnknownCommand"_s};
        // A bind runs only on a key press, after the whole script, so Later exists by then.
        QTest::newRow("alias defined later, called only from a bind")
            << lines({u"bind x Later"_s, u"alias Later \"slot1\""_s}) << QStringList{};
        // Running TRifle at top level defines Weap before any key can call it.
        QTest::newRow("alias defined by an alias the script runs")
            << lines({u"alias TPistol \"slot2;alias Weap TRifle\""_s,
                      u"alias TRifle \"slot1;alias Weap TPistol\""_s, u"TRifle"_s,
                      u"bind q Weap"_s})
            << QStringList{};
        QTest::newRow("cycle started by the script")
            << lines({u"alias T1 \"slot1;alias Fwd T2;alias Bwd T2\""_s,
                      u"alias T2 \"slot2;alias Fwd T1;alias Bwd T1\""_s, u"T1"_s, u"bind x Fwd"_s,
                      u"bind y Bwd"_s})
            << QStringList{};
        // Without the top-level T1 nothing ever defines Fwd, so the bind warns; compare the row
        // above.
        QTest::newRow("cycle never started")
            << lines({u"alias T1 \"slot1;alias Fwd T2\""_s, u"alias T2 \"slot2;alias Fwd T1\""_s,
                      u"bind x Fwd"_s})
            << QStringList{u"3:Warning:UnknownCommand"_s};
        // A bind body runs left to right, so setup defines go before go is called.
        QTest::newRow("bound action defines before it calls")
            << lines({u"alias setup \"alias go slot1\""_s, u"bind x \"setup;go\""_s})
            << QStringList{};
        QTest::newRow("names are compared without case")
            << lines({u"alias Go \"SLOT1\""_s, u"BIND x go"_s}) << QStringList{};
        QTest::newRow("aliases calling each other")
            << lines({u"alias a \"b\""_s, u"alias b \"a\""_s, u"a"_s})
            << QStringList{u"3:Error:Freeze"_s};
        // slot10 is not a + command, so nothing is left held, unlike "+jump;+duck" below.
        QTest::newRow("jump bound with slot10")
            << u"bind SPACE \"+jump;slot10\""_s << QStringList{};

        // Aliases.
        // Aliases are typed in the console and called from other files: nothing to say.
        QTest::newRow("alias never used") << u"alias idle \"slot1\""_s << QStringList{};
        // 32 characters is too long, while 31 in the next row is fine, and a call to the long name
        // finds nothing.
        QTest::newRow("alias name too long, so the call finds nothing")
            << lines({u"alias "_s + QString(32, u'a') + u" \"slot1\""_s,
                      u"bind x "_s + QString(32, u'a')})
            << QStringList{u"1:Error:AliasNameTooLong"_s, u"2:Warning:UnknownCommand"_s};
        QTest::newRow("longest alias name is fine")
            << lines({u"alias "_s + QString(31, u'a') + u" \"slot1\""_s,
                      u"bind x "_s + QString(31, u'a')})
            << QStringList{};
        // rate is a variable, so it cannot serve as an alias name.
        QTest::newRow("alias named like a variable")
            << u"alias rate \"slot1\""_s << QStringList{u"1:Error:AliasNameTaken"_s};
        QTest::newRow("plus alias without its twin")
            << lines({u"alias +fire \"+attack\""_s, u"bind MOUSE1 +fire"_s})
            // Letting go runs the unknown "-fire": "+attack" stays held.
            << QStringList{u"1:Warning:MissingTwin"_s, u"2:Warning:HeldAfterRelease"_s};
        // A minus alias without its plus twin is only a note.
        QTest::newRow("minus alias without its twin")
            << u"alias -fire \"-attack\""_s << QStringList{u"1:Note:MissingTwin"_s};
        QTest::newRow("twins bound through the plus one")
            << lines({u"alias +fire \"+attack\""_s, u"alias -fire \"-attack\""_s,
                      u"bind MOUSE1 +fire"_s})
            << QStringList{};
        // With two + commands in one bind, the check reports the second one as held after the key
        // is released.
        QTest::newRow("second press held after release")
            << u"bind SPACE \"+jump;+duck\""_s << QStringList{u"1:Warning:HeldAfterRelease"_s};
        // The minus twin releases both, so nothing stays held.
        QTest::newRow("plus alias pressing two, released through its twin")
            << lines({u"alias +ad \"+attack;+duck\""_s, u"alias -ad \"-attack;-duck\""_s,
                      u"bind k +ad"_s})
            << QStringList{};
        QTest::newRow("held bind replaced later")
            << lines({u"bind k \"+jump;+duck\""_s, u"bind k +jump"_s})
            << QStringList{u"1:Note:KeyBoundTwice"_s};

        // Freezes.
        QTest::newRow("keys sharing a text after a script too big for the buffer")
            // Each key is pressed from the state the whole script leaves and reported on its
            // own bind line.
            << repeated(u"echo x\n"_s, 2500) +
                   lines({u"alias spin \"echo;spin\""_s, u"bind z spin"_s, u"bind y spin"_s,
                          u"bind x \"+attack;+duck\""_s, u"bind w \"+attack;+duck\""_s,
                          u"bind v +jump"_s})
            << QStringList{u"1:Note:ScriptTooBig"_s, u"2502:Error:Freeze"_s, u"2503:Error:Freeze"_s,
                           u"2504:Warning:HeldAfterRelease"_s, u"2505:Warning:HeldAfterRelease"_s};
        // The key's alias calls itself without end, which is reported on the bind line.
        QTest::newRow("key running an alias that calls itself")
            << lines({u"alias loop \"slot1;loop\""_s, u"bind x loop"_s})
            << QStringList{u"2:Error:Freeze"_s};
        // A wait in the loop is enough for no Freeze to be reported.
        QTest::newRow("loop with a wait is no freeze")
            << lines({u"alias loop \"wait;loop\""_s, u"bind x loop"_s}) << QStringList{};

        // Keys bound twice.
        QTest::newRow("keys told apart as the engine tells them")
            << lines({u"bind SEMICOLON slot1"_s, u"bind \";\" slot2"_s, u"bind mwheelup slot1"_s,
                      u"bind MWHEELUP slot2"_s, u"bind a slot1"_s, u"bind A slot2"_s,
                      u"bind F1 slot1"_s, u"unbind f1"_s, u"bind F1 slot2"_s, u"bind F1 slot3"_s,
                      u"bind aux1 slot1"_s, u"unbind AUX1"_s, u"bind AUX1 slot2"_s})
            << QStringList{u"1:Note:KeyBoundTwice"_s, u"3:Note:KeyBoundTwice"_s,
                           u"6:Warning:UpperCaseKey"_s, u"9:Note:KeyBoundTwice"_s};
        // F1 and f1 are the same key.
        QTest::newRow("key bound twice") << lines({u"bind F1 slot1"_s, u"bind f1 slot2"_s})
                                         << QStringList{u"1:Note:KeyBoundTwice"_s};
        // QStringList(7, ...) repeats the same finding seven times, one for each essential action
        // unbindall leaves unbound.
        QTest::newRow("key bound again after unbindall")
            << lines({u"bind F1 slot1"_s, u"unbindall"_s, u"bind F1 slot2"_s})
            // It cancels the bind above it, and nothing after it binds the actions a player
            // needs, one finding each.
            << QStringList(7, u"2:Warning:EssentialUnbound"_s) +
                   QStringList{u"2:Warning:UnbindallCancels"_s};

        // Player name and info.
        QTest::newRow("name too long")
            << u"name \""_s + QString(32, u'n') + u'"' << QStringList{u"1:Error:NameTooLong"_s};
        // A backslash in a name is a bad character.
        QTest::newRow("name with a backslash")
            << u"name \"Bad\\Guy\""_s << QStringList{u"1:Error:NameBadCharacter"_s};
        QTest::newRow("name with quotes inside")
            // The quotes split it: the game sets the name to "He said ".
            << u"name \"He said \"hi\"\""_s << QStringList{u"1:Error:ValueCut"_s};
        // A non-ASCII name is only a note.
        QTest::newRow("name outside ASCII")
            << u"name \"Вася\""_s << QStringList{u"1:Note:NonAscii"_s};
        // 31 characters is fine, while 32 above is too long; an unquoted name with no blank stays
        // whole.
        QTest::newRow("names that are fine")
            << lines({u"name \"John Smith\""_s, u"name Vurudu%Anonymous"_s,
                      u"name \""_s + QString(31, u'n') + u'"'})
            << QStringList{};
        // One argument only warns, while three in the next row are an error.
        QTest::newRow("setinfo without a value")
            << u"setinfo ah"_s << QStringList{u"1:Warning:SetinfoArguments"_s};
        QTest::newRow("setinfo with three arguments")
            << u"setinfo ah 1 2"_s << QStringList{u"1:Error:SetinfoArguments"_s};
        QTest::newRow("setinfo key with a backslash")
            << u"setinfo \"a\\b\" 1"_s << QStringList{u"1:Error:SetinfoBadCharacter"_s};
        // 64 characters warns and 128 is an error.
        QTest::newRow("setinfo value over the safe length")
            << u"setinfo k "_s + QString(64, u'v') << QStringList{u"1:Warning:SetinfoTooLong"_s};
        QTest::newRow("setinfo value over the limit")
            << u"setinfo k "_s + QString(128, u'v') << QStringList{u"1:Error:SetinfoTooLong"_s};
        // "\k1\" and 60 characters make 64; the shorter k1 leaves 191, and k4 adds 65.
        QTest::newRow("info string grows past its limit")
            << lines({u"setinfo k1 "_s + QString(60, u'v'), u"setinfo k2 "_s + QString(60, u'v'),
                      u"setinfo k3 "_s + QString(60, u'v'), u"setinfo k1 "_s + QString(59, u'v'),
                      u"setinfo k4 "_s + QString(61, u'v')})
            << QStringList{u"5:Error:UserinfoTooLong"_s};
        // With an ASCII word first, the message is sent, so only a note.
        QTest::newRow("chat message outside ASCII")
            << u"bind x \"say hi Привет\""_s << QStringList{u"1:Note:NonAscii"_s};
        // A message made only of non-ASCII text sends nothing.
        QTest::newRow("chat message that says nothing")
            << u"bind x \"say Привет\""_s << QStringList{u"1:Error:ChatDropped"_s};
        // Unquoted, the non-ASCII first word is lost.
        QTest::newRow("chat message that loses its first words")
            << u"say_team Привет all"_s << QStringList{u"1:Error:ChatDropped"_s};
        QTest::newRow("quoted chat message is sent whole")
            << u"say \"Привет all\""_s << QStringList{u"1:Note:NonAscii"_s};
    }

    void findsWhatTheGameDoesDifferently() {
        QFETCH(QString, script);
        QFETCH(QStringList, findings);
        // Joined, so that a failure shows both lists.
        QCOMPARE(describe(checkScript(script)).join(u", "), findings.join(u", "));
    }

    // Each row gives a script, an index into checkScript's findings, and text that finding's
    // sentence must contain.
    void sentencesNameWhatMatters_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("finding");
        QTest::addColumn<QString>("expected");

        QTest::newRow("winning line")
            << lines({u"bind F1 slot1"_s, u"bind F1 slot2"_s, u"bind F1 slot3"_s}) << 1
            << u"line 3"_s;
        // The sentence suggests the SEMICOLON key name.
        QTest::newRow("semicolon key suggestion") << u"bind ; slot1"_s << 0 << u"SEMICOLON"_s;
        // The script's own text is never read as a place for another value.
        QTest::newRow("script text that looks like a placeholder")
            << u"bind %2 slot1"_s << 0 << u"named \"%2\", so"_s;
        QTest::newRow("lower-case suggestion") << u"bind Q slot1"_s << 0 << u"\"q\""_s;
        QTest::newRow("unknown name") << u"bind x PB"_s << 0 << u"\"PB\""_s;
        QTest::newRow("command that runs after a comment")
            << u"// buy; bind x slot1"_s << 0 << u"\"bind x slot1\""_s;
        QTest::newRow("the twin to write")
            << lines({u"alias +Fire \"+attack\""_s, u"bind x +Fire"_s}) << 0 << u"\"-Fire\""_s;
        QTest::newRow("the command left pressed") << u"bind x \"+jump;+duck\""_s << 0 << u"+duck"_s;
        QTest::newRow("the key whose press freezes")
            << lines({u"alias loop \"slot1;loop\""_s, u"bind x loop"_s}) << 0 << u"\"x\""_s;
        // The sentence traces the loop through each alias back to where it starts.
        QTest::newRow("the aliases of the loop")
            << lines({u"alias a \"b\""_s, u"alias b \"a\""_s, u"bind x a"_s}) << 0
            << u"a → b → a"_s;
    }

    void sentencesNameWhatMatters() {
        QFETCH(QString, script);
        QFETCH(int, finding);
        QFETCH(QString, expected);
        const QList<Finding> findings = checkScript(script);
        // Guards the at() below and fails if the check reports fewer findings than the row
        // expects.
        QVERIFY(finding < findings.size());
        const QString sentence = findingSentence(findings.at(finding));
        QVERIFY2(sentence.contains(expected), qPrintable(sentence));
        // Every sentence must end with a full stop.
        QVERIFY2(sentence.endsWith(u'.'), qPrintable(sentence));
    }

    void checkingLeavesTheTextAlone() {
        const QString script = u"bind ; slot1\nname \"a\\b\"\n"_s;
        // The text is compared after the check with a copy made before it.
        const QString copy = script;
        checkScript(script);
        QCOMPARE(script, copy);
    }

    void aliasesCallingAliasesManyTimesOver() {
        // Each alias calls the one below twice: followed naively, 2^40 calls.
        QStringList script{u"alias a0 \"slot1\""_s};
        // Each alias a_n calls a_(n-1) twice; a1 is "a0;a0".
        for (int n = 1; n <= 40; ++n)
            script << u"alias a%1 \"a%2;a%2\""_s.arg(n).arg(n - 1);
        script << u"a40"_s << u"bind x \"a40;a39\""_s;
        // Checked at once; running a40 never ends in one frame, which is a hang.
        QCOMPARE(describe(checkScript(lines(script))), QStringList{u"42:Error:Freeze"_s});
    }

    void aliasesNestedThroughUnquotedArguments() {
        // Ten aliases nested through unquoted arguments, then a call to a.
        const QString script = u"alias a alias b alias c alias d alias e alias f alias g alias h "
                               u"alias i alias j slot1\na"_s;
        const QList<Finding> findings = checkScript(script);
        // Only notes are allowed for this nesting.
        for (const Finding &finding : findings)
            QVERIFY(finding.severity == Severity::Note);
    }

    // Each row gives a script that may exec the files of the next test and its findings in order.
    void followsExecIntoOtherFiles_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("findings");

        // The two files run each other: a loop, found where it starts.
        QTest::newRow("aliases of the files it runs, and of the files they run")
            << lines({u"bind k buyak"_s, u"bind j jt"_s, u"exec userconfig.cfg"_s})
            << QStringList{u"3:Error:ExecLoop"_s};
        // A missing file is a note, and a name it might have defined is then only a note too;
        // compare the next row, where the file is there.
        QTest::newRow("a file that is not there")
            << lines({u"exec missing.cfg"_s, u"bind k nowhere"_s})
            << QStringList{u"1:Note:ExecMissing"_s, u"2:Note:UnknownCommand"_s};
        QTest::newRow("a name no file defines")
            << lines({u"exec userconfig.cfg"_s, u"bind k nowhere"_s})
            << QStringList{u"1:Error:ExecLoop"_s, u"2:Warning:UnknownCommand"_s};
    }

    void followsExecIntoOtherFiles() {
        QFETCH(QString, script);
        QFETCH(QStringList, findings);
        // The second file runs the first again: each file is read once.
        const QHash<QString, QByteArray> files = {
            {u"userconfig.cfg"_s, "alias buyak \"buy;menuselect 4\"\r\nexec more.cfg\r\n"},
            {u"more.cfg"_s, "alias jt \"+jump\"\nexec userconfig.cfg"},
        };
        int reads = 0;
        const ExecFileReader reader = [&](const QString &name) -> std::optional<QByteArray> {
            ++reads;
            // Lookups use the lower-case name, so exec's file name is matched without regard to
            // case.
            const auto found = files.constFind(name.toLower());
            return found == files.cend() ? std::nullopt : std::optional<QByteArray>(*found);
        };
        QCOMPARE(describe(checkConsoleText(ConsoleText::fromText(script), reader)).join(u", "),
                 findings.join(u", "));
        // At most two reads, one per file, although the two files run each other.
        QVERIFY(reads <= 2);
    }

    // Files that run one another with exec never let the frame end: the game hangs, as the
    // simulator shows, and the check says so where the chain starts.
    void execLoopsAreErrors_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("findings");
        QTest::newRow("a file that runs itself")
            << lines({u"echo start"_s, u"exec self.cfg"_s}) << QStringList{u"2:Error:ExecLoop"_s};
        QTest::newRow("two files that run each other")
            << u"exec first.cfg"_s << QStringList{u"1:Error:ExecLoop"_s};
        // An exec inside a bind is followed too and reported on the bind line.
        QTest::newRow("set off by a key")
            << u"bind k \"exec first.cfg\""_s << QStringList{u"1:Error:ExecLoop"_s};
        // Running the same file twice in a row is no loop.
        QTest::newRow("a file run twice, one after the other")
            << lines({u"exec plain.cfg"_s, u"exec plain.cfg"_s}) << QStringList{};
    }
    void execLoopsAreErrors() {
        QFETCH(QString, script);
        QFETCH(QStringList, findings);
        const QHash<QString, QByteArray> files = {
            {u"self.cfg"_s, "echo again\r\nexec self.cfg\r\n"},
            {u"first.cfg"_s, "exec second.cfg\r\n"},
            {u"second.cfg"_s, "echo back\r\nexec first.cfg\r\n"},
            {u"plain.cfg"_s, "echo plain\r\n"},
        };
        const ExecFileReader reader = [&](const QString &name) -> std::optional<QByteArray> {
            const auto found = files.constFind(name.toLower());
            return found == files.cend() ? std::nullopt : std::optional<QByteArray>(*found);
        };
        const QList<Finding> found = checkConsoleText(ConsoleText::fromText(script), reader);
        QCOMPARE(describe(found).join(u", "), findings.join(u", "));
        // Each exec finding's sentence mentions exec.
        for (const Finding &finding : found)
            QVERIFY2(findingSentence(finding).contains(u"exec"_s),
                     qPrintable(findingSentence(finding)));
    }

    void findsExecFilesBesideTheScriptIgnoringCase() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile other(folder.filePath(u"UserConfig.CFG"_s));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("alias buyak buy\r\n");
        other.close();
        // execFilesBeside takes the script's path, which need not exist, and reads files from its
        // folder.
        const ExecFileReader reader = execFilesBeside(folder.filePath(u"config.cfg"_s));
        // The mixed-case file is found by its lower-case name.
        QCOMPARE(reader(u"userconfig.cfg"_s), std::optional<QByteArray>("alias buyak buy\r\n"));
        // A file that is not there gives nullopt.
        QVERIFY(!reader(u"autoexec.cfg"_s));
    }

    // Whatever way a name is found, only a regular file is read, and no more of it than asked:
    // all of one that fits, or for the simulator the start of one that does not.
    void execReadersAreBounded_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("whole");      // execFilesBeside() gives it whole
        QTest::addColumn<qsizetype>("start"); // what execFileStartsBeside(10) gives; -1: nothing
        // small.cfg is "echo\n", five bytes, given whole by both readers. The longer files give 11
        // bytes from the start reader, which is asked for 10.
        QTest::newRow("small file") << u"small.cfg"_s << true << qsizetype(5);
        QTest::newRow("file over the start") << u"long.cfg"_s << true << qsizetype(11);
        // huge.cfg is over the script limit, so the whole-file reader gives nothing, while the
        // start reader still gives its start.
        QTest::newRow("file over the script limit") << u"huge.cfg"_s << false << qsizetype(11);
        QTest::newRow("found ignoring case") << u"HUGE.CFG"_s << false << qsizetype(11);
        // A folder gives nothing from either reader.
        QTest::newRow("folder") << u"folder.cfg"_s << false << qsizetype(-1);
#ifdef Q_OS_UNIX
        QTest::newRow("link to /dev/zero") << u"zero.cfg"_s << false << qsizetype(-1);
        QTest::newRow("link to it ignoring case") << u"Zero.Cfg"_s << false << qsizetype(-1);
        QTest::newRow("pipe") << u"pipe.cfg"_s << false << qsizetype(-1);
#endif
    }
    void execReadersAreBounded() {
        QFETCH(QString, name);
        QFETCH(bool, whole);
        QFETCH(qsizetype, start);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const auto write = [&](const QString &file, const QByteArray &bytes) {
            QFile out(folder.filePath(file));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        };
        write(u"small.cfg"_s, "echo\n");
        write(u"long.cfg"_s, QByteArray("echo long\n").repeated(10));
        QFile huge(folder.filePath(u"huge.cfg"_s));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(qint64{1} << 30)); // sparse: a gigabyte that costs no disk
        huge.close();
        QVERIFY(QDir(folder.path()).mkdir(u"folder.cfg"_s));
#ifdef Q_OS_UNIX
        // A link to /dev/zero and a FIFO are not regular files, so both readers must give nothing;
        // reading either one would not end.
        QVERIFY(QFile::link(u"/dev/zero"_s, folder.filePath(u"zero.cfg"_s)));
        QVERIFY(::mkfifo(QFile::encodeName(folder.filePath(u"pipe.cfg"_s)).constData(), 0600) == 0);
#endif
        const QString script = folder.filePath(u"config.cfg"_s);
        const std::optional<QByteArray> read = execFilesBeside(script)(name);
        QCOMPARE(read.has_value(), whole);
        // The start reader with a limit of 10 must give the row's length, or nothing when start is
        // -1.
        const std::optional<QByteArray> begun = execFileStartsBeside(script, 10)(name);
        QCOMPARE(begun ? begun->size() : -1, start);
    }

    // docs/checks.md has one entry for every check the checker can report, and no other.
    void everyCheckIsDocumented() {
        // QUORBIND_SOURCE_DIR is a build-time macro; the path is resolved against it.
        QFile file(QStringLiteral(QUORBIND_SOURCE_DIR "/docs/checks.md"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(file.readAll());
        // MultilineOption lets ^ match at each line start, and the capture takes the id from each
        // "### `Name`" heading.
        static const QRegularExpression heading(u"^### `(\\w+)`"_s,
                                                QRegularExpression::MultilineOption);
        QStringList documented;
        for (const QRegularExpressionMatch &match : heading.globalMatch(text))
            documented << match.captured(1);
        QStringList checks;
        // Every id from 0 to CheckIdCount - 1 is named.
        for (int id = 0; id < CheckIdCount; ++id)
            checks << checkIdName(CheckId(id));
        // Both lists are sorted so the document's order does not matter; a duplicate heading still
        // makes the lists unequal.
        documented.sort();
        checks.sort();
        QCOMPARE(documented, checks);
    }

    void knownNamesAreRead() {
        QVERIFY(isKnownConsoleName(u"bind"));
        // Names are matched without regard to case, and + commands are included.
        QVERIFY(isKnownConsoleName(u"+ATTACK"));
        QVERIFY(isKnownConsoleName(u"s_verbwet"));
        // PB and "#" are not known names.
        QVERIFY(!isKnownConsoleName(u"PB"));
        QVERIFY(!isKnownConsoleName(u"#"));
    }
};

// QTEST_GUILESS_MAIN supplies main() without a GUI application; the moc include builds the
// Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(ScriptCheckTest)
#include "tst_scriptcheck.moc"
