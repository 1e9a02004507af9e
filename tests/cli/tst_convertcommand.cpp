/*
 * Tests the convert command, which rewrites a script's buy binds from one game version to another.
 * Most tests call cli::runConvertCommand in process through the shared runCommand helper, and one
 * starts the built program instead. Each test writes its input into one temporary folder that the
 * whole class shares, runs the command, and checks the exit status, the report as text or JSON,
 * and the bytes of any output file. Status 0 means the result was written and proven. Status 1
 * covers both an item left unsold and a script left unwritten because a key would buy something
 * else. Status 2 is a usage or file error, and it leaves the input untouched.
 */
#include "cli/convertcommand.h"
#include "support/commandrun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

using Run = quorbind::testing::CommandRun;

// Wraps the convert entry point in the lambda shape that runCommand expects, so each test gets the
// status and the captured out and err text back in one Run.
Run convert(const QStringList &args) {
    return quorbind::testing::runCommand(
        [](const QStringList &arguments, QTextStream &out, QTextStream &err) {
            return cli::runConvertCommand(arguments, out, err);
        },
        args);
}

// Reads a whole file as raw bytes. A file that cannot be opened yields an empty array, so
// comparing it with the expected content fails instead of reading garbage.
QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Windows-1251, CR LF: a chat line in Cyrillic beside two buy binds.
const QByteArray Classic = "alias m1 \"menuselect 1\"\r\nalias m3 \"menuselect 3\"\r\n"
                           "alias m4 \"menuselect 4\"\r\nbind F3 \"buy;m4;m1;m3\"\r\n"
                           "bind k \"say \xcf\xf0\xe8\xe2\xe5\xf2\"\r\nbind F4 \"buyequip;m3\"\r\n";

} // namespace

// The temporary folder lives as long as the test object, so files written by one slot remain for
// later slots. Slots that need classic.cfg write it again themselves and do not depend on the
// order in which slots run.
class ConvertCommandTest : public QObject {
    Q_OBJECT
    QTemporaryDir folder;

    // Writes the bytes under the temporary folder and returns the path whether or not the open
    // succeeded. A failed write only shows up later, as a wrong comparison.
    QString write(const QString &name, const QByteArray &bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }

  private Q_SLOTS:
    // Every other slot writes into folder, so an unusable temporary folder stops the run here.
    void initTestCase() { QVERIFY(folder.isValid()); }

    // To a file of its own, through the safe save; the proof on standard output.
    void writesTheNewScriptToOut() {
        const QString input = write(u"classic.cfg"_s, Classic);
        const QString output = folder.filePath(u"later.cfg"_s);
        // No --from is given, so the source version is read from the script itself; the report
        // below names it as 1.3. With -o, the new script goes to its own file and the report goes
        // to out.
        const Run run = convert({u"--to"_s, u"1.6"_s, u"-o"_s, output, input});
        QCOMPARE(run.status, 0);
        // Only the F3 and F4 binds change, which makes two rewritten lines. The alias lines and
        // the chat bind k stay byte for byte.
        QVERIFY2(run.out.contains(u"from 1.3 to 1.6, 2 line(s) rewritten"_s), qPrintable(run.out));
        QVERIFY(run.out.contains(u"key F3 (line 4): the same\n"_s));
        QVERIFY(run.out.contains(u"    Counter-Terrorist: M4A1\n"_s));
        // F3's menu sequence becomes named items and F4 becomes flash. The CR LF endings and the
        // non-ASCII chat bytes pass through unchanged.
        QCOMPARE(contents(output),
                 "alias m1 \"menuselect 1\"\r\nalias m3 \"menuselect 3\"\r\n"
                 "alias m4 \"menuselect 4\"\r\nbind F3 \"ak47;m4a1\"\r\n"
                 "bind k \"say \xcf\xf0\xe8\xe2\xe5\xf2\"\r\nbind F4 \"flash\"\r\n"_qba);
        // The input must be left as it was, because the save goes only to the -o path.
        QCOMPARE(contents(input), Classic);

        // Back, with the version it is for read from the script itself.
        const QString again = folder.filePath(u"again.cfg"_s);
        // Converting the 1.6 result back to 1.3 must give back the original bytes exactly, so the
        // round trip loses nothing.
        const Run back = convert({u"--to"_s, u"1.3"_s, u"-o"_s, again, output});
        QCOMPARE(back.status, 0);
        QVERIFY(back.out.contains(u"from 1.6 to 1.3"_s));
        QCOMPARE(contents(again), Classic);
    }

    // An item the new version does not sell: written, listed, status 1.
    void listsWhatTheNewVersionDoesNotSell() {
        const QString input = write(u"shield.cfg"_s, "bind F6 \"shield;vest\"\n");
        const QString output = folder.filePath(u"shield13.cfg"_s);
        // --from is given explicitly here, so the version is not inferred from the script.
        // --format json makes out a single JSON object.
        const Run run = convert({u"--to"_s, u"1.3"_s, u"--from"_s, u"1.6"_s, u"--format"_s,
                                 u"json"_s, u"-o"_s, output, input});
        // The shield is not sold by 1.3, yet the file is still written. The status of 1 comes only
        // from the unsold listing.
        QCOMPARE(run.status, 1);
        const QJsonObject report = QJsonDocument::fromJson(run.out.toUtf8()).object();
        // proven stays true, because leaving an item as written does not count as buying something
        // else.
        QVERIFY(report.value(u"proven"_s).toBool());
        const QJsonObject unsold = report.value(u"unsold"_s).toArray().first().toObject();
        QCOMPARE(unsold.value(u"item"_s).toString(), u"shield"_s);
        QCOMPARE(unsold.value(u"line"_s).toInt(), 1);
        QCOMPARE(unsold.value(u"handling"_s).toString(), u"left-as-written"_s);
        // Only vest is rewritten, into buyequip;menuselect 1, and the shield stays where it was in
        // the bind.
        QCOMPARE(contents(output), "bind F6 \"shield;buyequip;menuselect 1\"\n"_qba);
    }

    // A key that would buy something else: nothing is written, status 1.
    void writesNothingUnproven() {
        const QString input = write(
            u"menus16.cfg"_s, "setinfo _vgui_menus 0\nbind q \"buy;menuselect 4;menuselect 2\"\n");
        const QString output = folder.filePath(u"menus13.cfg"_s);
        const Run run =
            convert({u"--to"_s, u"1.3"_s, u"--from"_s, u"1.6"_s, u"-o"_s, output, input});
        QCOMPARE(run.status, 1);
        QVERIFY(run.out.contains(u"key q (line 2): buys something else"_s));
        QVERIFY(run.out.contains(u"not written"_s));
        // An unproven conversion must not create the output file at all, not even a partial one.
        QVERIFY(!QFile::exists(output));
    }

    // Every row must end with status 2 and its error text on err. The input path is only built
    // here; badInvocations writes the file itself before each row runs.
    void badInvocations_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("error");
        const QString input = folder.filePath(u"classic.cfg"_s);
        QTest::newRow("no version") << QStringList{input} << u"usage:"_s;
        QTest::newRow("unknown version")
            << QStringList{u"--to"_s, u"2.0"_s, input} << u"--to takes 1.3, 1.5, 1.6 or cz"_s;
        QTest::newRow("unknown source version")
            << QStringList{u"--to"_s, u"1.6"_s, u"--from=1.4"_s, input}
            << u"--from takes 1.3, 1.5, 1.6 or cz"_s;
        QTest::newRow("no file") << QStringList{u"--to"_s, u"1.6"_s} << u"usage:"_s;
        // The same path given both as -o and as the input is refused, and the check at the end
        // confirms the file was not overwritten.
        QTest::newRow("over the input") << QStringList{u"--to"_s, u"1.6"_s, u"-o"_s, input, input}
                                        << u"is the file being converted"_s;
        QTest::newRow("missing file")
            << QStringList{u"--to"_s, u"1.6"_s, u"/nonexistent/x.cfg"_s} << u"cannot read"_s;
        // For an output folder that does not exist, the expected error only has to name the path.
        QTest::newRow("unwritable out")
            << QStringList{u"--to"_s, u"1.6"_s, u"-o"_s, u"/nonexistent/dir/x.cfg"_s, input}
            << u"/nonexistent/dir/x.cfg"_s;
    }
    void badInvocations() {
        // classic.cfg is written fresh for every row, so the final comparison proves that the
        // failed run left it unchanged.
        write(u"classic.cfg"_s, Classic);
        QFETCH(QStringList, args);
        QFETCH(QString, error);
        const Run run = convert(args);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(error), qPrintable(run.err));
        QCOMPARE(contents(folder.filePath(u"classic.cfg"_s)), Classic);
    }

    void refusesUtf16() {
        // A UTF-16 little-endian byte order mark followed by wide ASCII. The explicit length of 10
        // keeps the embedded zero bytes, which the one-argument QByteArray constructor would cut
        // off at the first zero.
        const QString input = write(u"wide.cfg"_s, QByteArray("\xff\xfe"
                                                              "b\0i\0n\0d\0",
                                                              10));
        const Run run = convert({u"--to"_s, u"1.6"_s, input});
        QCOMPARE(run.status, 2);
        QVERIFY(run.err.contains(u"UTF-16"_s));
    }

    // The program itself: the new script's bytes on standard output, the proof on standard
    // error.
    void printsTheBytesToStandardOutput() {
        const QString input = write(u"classic.cfg"_s, Classic);
        QProcess process;
        // QUORBIND_PROGRAM is a compile-time path to the built program. Without -o, the converted
        // bytes go to standard output and the report goes to standard error.
        process.start(QStringLiteral(QUORBIND_PROGRAM), {u"convert"_s, u"--to"_s, u"cz"_s, input});
        // Waits up to 30 seconds, so a stuck program fails the test instead of hanging it.
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        const QByteArray out = process.readAllStandardOutput();
        // Standard output is read as raw bytes, so the CR LF endings and the Windows-1251 chat
        // text are checked exactly as written.
        QVERIFY(out.contains("bind F3 \"ak47;m4a1\"\r\n"));
        QVERIFY(out.contains("bind k \"say \xcf\xf0\xe8\xe2\xe5\xf2\"\r\n"));
        QVERIFY(process.readAllStandardError().contains("key F4 (line 6): the same"));
    }
};

// Runs the slots without a GUI application object. The moc include that follows supplies the
// Q_OBJECT code for a class defined in a .cpp file.
QTEST_GUILESS_MAIN(ConvertCommandTest)
#include "tst_convertcommand.moc"
