#include "cli/commandline.h"
#include "script/scriptfile.h"
#include "support/commandrun.h"
#include "wording/filewording.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <new>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace {

using Run = quorbind::testing::CommandRun;

// The program as a user runs it from a shell, with no display of any kind.
Run program(const QStringList &arguments, const QString &folder = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(QStringLiteral(QUORBIND_PROGRAM), arguments);
    if (!process.waitForFinished(30000))
        return {};
    // On Windows the C runtime writes each line break of the standard streams as CR LF.
    const auto text = [](const QByteArray &bytes) {
        return QString::fromUtf8(bytes).replace(u"\r\n"_s, u"\n"_s);
    };
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            text(process.readAllStandardOutput()), text(process.readAllStandardError())};
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
    QTemporaryDir folder;

    void write(const QString &name, const QByteArray &bytes) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(folder.isValid());
        write(u"clean.cfg"_s, "bind w +forward\r\nsensitivity 2.5\r\n");
        write(u"warn.cfg"_s, "bind k buyak\r\n");
        // Windows-1251: a chat message the game drops, and a name it cuts.
        write(u"broken.cfg"_s,
              "echo fine\r\nbind k \"say \xcf\xf0\xe8\xe2\xe5\xf2\"\r\nname O'Neil\r\n");
        write(u"notes.cfg"_s, "alias +unused \"+attack\"\r\n");
        write(u"config.cfg"_s, "bind k mine\r\nexec userconfig.cfg\r\n");
        write(u"userconfig.cfg"_s, "alias mine \"slot1\"\r\n");

        // What Open refuses, and scripts that exec it.
        QVERIFY(QDir(folder.path()).mkdir(u"folder.cfg"_s));
        QFile huge(folder.filePath(u"huge.cfg"_s));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(qint64{1} << 30)); // sparse: a gigabyte that costs no disk
        huge.close();
        write(u"lines.cfg"_s, QByteArray("x\n").repeated(131073));
#ifdef Q_OS_UNIX
        QVERIFY(mkfifo(QFile::encodeName(folder.filePath(u"pipe.cfg"_s)).constData(), 0600) == 0);
        QVERIFY(QFile::link(folder.filePath(u"pipe.cfg"_s), folder.filePath(u"pipelink.cfg"_s)));
        QVERIFY(QFile::link(u"/dev/zero"_s, folder.filePath(u"zero.cfg"_s)));
#endif
        for (const char *name : {"zero", "pipe", "pipelink", "huge", "folder"})
            write(u"exec-"_s + QLatin1StringView(name) + u".cfg"_s,
                  "bind k mine\r\nexec " + QByteArray(name) + ".cfg\r\n");
        // Found only by the search that ignores case.
        write(u"exec-upper.cfg"_s, "exec ZERO.CFG\r\nexec PIPE.cfg\r\n");
    }

    // Each command refuses what the window's Open refuses, in Open's words, with status 2,
    // and never waits on a pipe or reads a device.
    void refusesWhatOpenRefuses_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("file");
        QStringList files{u"missing.cfg"_s, u"folder.cfg"_s, u"huge.cfg"_s, u"lines.cfg"_s};
#ifdef Q_OS_UNIX
        files << u"zero.cfg"_s << u"/dev/zero"_s << u"/dev/urandom"_s << u"pipe.cfg"_s
              << u"pipelink.cfg"_s;
#endif
        for (const QString &command : {u"check"_s, u"explain"_s, u"simulate"_s}) {
            for (const QString &file : std::as_const(files))
                QTest::addRow("%s %s", qPrintable(command), qPrintable(file)) << command << file;
        }
    }
    void refusesWhatOpenRefuses() {
        QFETCH(QString, command);
        QFETCH(QString, file);
        const Run run = program({command, file}, folder.path());
        QCOMPARE(run.status, 2);
        const QString path = file.startsWith(u'/') ? file : folder.filePath(file);
        const quorbind::Result<quorbind::scriptfile::LoadedScript, quorbind::FileProblem> opened =
            quorbind::scriptfile::load(path);
        QVERIFY(!opened.ok());
        QCOMPARE(run.err, u"quorbind: "_s + command + u": "_s + QDir::toNativeSeparators(file) +
                              u": "_s + quorbind::fileProblemReason(opened.reason()) + u'\n');
        QVERIFY(run.out.isEmpty());
    }

    // A file that exec runs is read the same bounded way: what is no regular file is a file
    // that is not there, whichever way its name was found. Check takes no file over the limit
    // either; the simulator reads of one only what the game's command buffer holds (here a
    // gigabyte of NUL bytes, which ends the file for the game at once).
    void execRunsNoDeviceOrPipe_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("simulated");
        const QString refused = u"[refused: no such file beside the script]"_s;
        QTest::newRow("huge file") << u"exec-huge.cfg"_s << u"[executed: huge.cfg]"_s;
        QTest::newRow("folder") << u"exec-folder.cfg"_s << refused;
#ifdef Q_OS_UNIX
        QTest::newRow("link to /dev/zero") << u"exec-zero.cfg"_s << refused;
        QTest::newRow("pipe") << u"exec-pipe.cfg"_s << refused;
        QTest::newRow("link to a pipe") << u"exec-pipelink.cfg"_s << refused;
        QTest::newRow("found ignoring case") << u"exec-upper.cfg"_s << refused;
#endif
    }
    void execRunsNoDeviceOrPipe() {
        QFETCH(QString, script);
        QFETCH(QString, simulated);
        const Run check = program({u"check"_s, script}, folder.path());
        QVERIFY2(check.status == 0 || check.status == 1, qPrintable(check.err));
        QVERIFY(check.err.isEmpty());
        QVERIFY2(check.out.contains(u"[ExecMissing]"_s), qPrintable(check.out));
        const Run simulate = program({u"simulate"_s, script}, folder.path());
        QCOMPARE(simulate.status, 0);
        QVERIFY(simulate.err.isEmpty());
        QVERIFY2(simulate.out.contains(simulated), qPrintable(simulate.out));
    }

    // The last resort: memory that runs out all the same is said, and the status is 2.
    void runningOutOfMemoryIsSaid() {
        QString errors;
        QTextStream err(&errors);
        const int status = quorbind::cli::runWithinMemory(u"check"_s, err,
                                                          []() -> int { throw std::bad_alloc(); });
        err.flush();
        QCOMPARE(status, 2);
        QCOMPARE(errors, u"quorbind: check: the program ran out of memory and stopped\n"_s);
    }

    void printsFindingsAsCompilersDo() {
        const Run run = program({u"check"_s, u"broken.cfg"_s}, folder.path());
        QCOMPARE(run.status, 1);
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).startsWith(u"broken.cfg:2: error: "_s), qPrintable(lines.at(0)));
        QVERIFY(lines.at(0).endsWith(u" [ChatDropped]"_s));
        // The file's Windows-1251 text is shown as it reads.
        QVERIFY(lines.at(0).contains(u"\u041f\u0440\u0438\u0432\u0435\u0442"_s));
        QVERIFY(lines.at(1).startsWith(u"broken.cfg:3: error: "_s));
        QVERIFY(run.err.isEmpty());
    }

    void exitStatusFollowsTheWorstFinding_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");

        QTest::newRow("clean") << QStringList{u"check"_s, u"clean.cfg"_s} << 0;
        QTest::newRow("notes only") << QStringList{u"check"_s, u"notes.cfg"_s} << 0;
        QTest::newRow("warning") << QStringList{u"check"_s, u"warn.cfg"_s} << 1;
        // The status follows what is printed: a warning that --severity leaves out is none.
        QTest::newRow("warning hidden by --severity")
            << QStringList{u"check"_s, u"--severity"_s, u"error"_s, u"warn.cfg"_s} << 0;
        QTest::newRow("error shown by --severity")
            << QStringList{u"check"_s, u"--severity"_s, u"error"_s, u"broken.cfg"_s} << 1;
        QTest::newRow("exec followed beside the file")
            << QStringList{u"check"_s, u"config.cfg"_s} << 0;
        QTest::newRow("no file") << QStringList{u"check"_s} << 2;
        QTest::newRow("bad format")
            << QStringList{u"check"_s, u"--format"_s, u"xml"_s, u"clean.cfg"_s} << 2;
        QTest::newRow("bad severity")
            << QStringList{u"check"_s, u"--severity=fatal"_s, u"clean.cfg"_s} << 2;
#ifndef Q_OS_WIN
        // A first word that names no command is a file for the window, which cannot open
        // without a display. (Windows always has a desktop: there the window opens.)
        QTest::newRow("unknown command, no display") << QStringList{u"lint"_s, u"clean.cfg"_s} << 2;
#endif
        QTest::newRow("unreadable file among good ones")
            << QStringList{u"check"_s, u"clean.cfg"_s, u"missing.cfg"_s} << 2;
    }

    void exitStatusFollowsTheWorstFinding() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        const Run run = program(arguments, folder.path());
        QCOMPARE(run.status, status);
        if (status == 2)
            QVERIFY(!run.err.isEmpty());
    }

    void checksTheOtherFilesWhenOneCannotBeRead() {
        const Run run = program({u"check"_s, u"missing.cfg"_s, u"warn.cfg"_s}, folder.path());
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err, u"quorbind: check: missing.cfg: No such file or directory\n"_s);
        QVERIFY(run.out.startsWith(u"warn.cfg:1: warning: "_s));
    }

    void severityChoosesWhatIsShown() {
        const Run all = program({u"check"_s, u"notes.cfg"_s, u"warn.cfg"_s}, folder.path());
        const Run warnings =
            program({u"check"_s, u"--severity"_s, u"warning"_s, u"notes.cfg"_s, u"warn.cfg"_s},
                    folder.path());
        QVERIFY(all.out.contains(u": note: "_s));
        QVERIFY(!warnings.out.contains(u": note: "_s));
        QVERIFY(warnings.out.contains(u": warning: "_s));
    }

    void printsJson() {
        const Run run = program({u"check"_s, u"--format=json"_s, u"broken.cfg"_s, u"warn.cfg"_s},
                                folder.path());
        QCOMPARE(run.status, 1);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonArray findings = document.array();
        QCOMPARE(findings.size(), 3);
        const QJsonObject first = findings.at(0).toObject();
        QCOMPARE(first.value(u"file"_s).toString(), u"broken.cfg"_s);
        QCOMPARE(first.value(u"line"_s).toInt(), 2);
        QCOMPARE(first.value(u"severity"_s).toString(), u"error"_s);
        QCOMPARE(first.value(u"id"_s).toString(), u"ChatDropped"_s);
        QVERIFY(!first.value(u"message"_s).toString().isEmpty());
        QCOMPARE(findings.at(2).toObject().value(u"file"_s).toString(), u"warn.cfg"_s);
    }

    void explainsWhatTheGameRuns() {
        const Run run = program({u"explain"_s, u"broken.cfg"_s}, folder.path());
        QCOMPARE(run.status, 0);
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(
            lines,
            (QStringList{
                u"{\"line\": 1, \"args\": [\"echo\",\"fine\"]}"_s,
                u"{\"line\": 2, \"args\": [\"bind\",\"k\",\"say \u041f\u0440\u0438\u0432\u0435\u0442\"]}"_s,
                u"{\"line\": 3, \"args\": [\"name\",\"O\",\"'\",\"Neil\"]}"_s}));
        for (const QString &line : lines)
            QVERIFY(QJsonDocument::fromJson(line.toUtf8()).isObject());
    }

    void helpAndVersion() {
        const Run help = program({u"--help"_s});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains(u"quorbind check"_s));
        QVERIFY(help.out.contains(u"quorbind explain"_s));
        const Run version = program({u"--version"_s});
        QCOMPARE(version.status, 0);
        QVERIFY(version.out.startsWith(u"quorbind "_s));
        QCOMPARE(program({u"explain"_s}).status, 2);
    }

    // A word that is no command and names no file gets the usage and status 2, and never
    // opens the window (the test runs with no display: the window would fail otherwise).
    void unknownWordsGetTheUsage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("help") << QStringList{u"help"_s};
        QTest::newRow("a command mistyped") << QStringList{u"chek"_s, u"clean.cfg"_s};
        QTest::newRow("a word alone") << QStringList{u"lint"_s};
    }
    void unknownWordsGetTheUsage() {
        QFETCH(QStringList, arguments);
        const Run run = program(arguments, folder.path());
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.startsWith(u"quorbind: "_s + arguments.first() + u": unknown command\n"_s),
                 qPrintable(run.err));
        QVERIFY(run.err.contains(u"quorbind check"_s));
    }

    // Every error has one shape: "quorbind: COMMAND: what".
    void errorsHaveOneShape_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("check, no file") << QStringList{u"check"_s};
        QTest::newRow("check, bad option") << QStringList{u"check"_s, u"--fast"_s, u"clean.cfg"_s};
        QTest::newRow("explain, two files")
            << QStringList{u"explain"_s, u"clean.cfg"_s, u"warn.cfg"_s};
        QTest::newRow("simulate, unknown key")
            << QStringList{u"simulate"_s, u"clean.cfg"_s, u"--press"_s, u"NOKEY"_s};
        QTest::newRow("simulate, missing file") << QStringList{u"simulate"_s, u"missing.cfg"_s};
    }
    void errorsHaveOneShape() {
        QFETCH(QStringList, arguments);
        const Run run = program(arguments, folder.path());
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.startsWith(u"quorbind: "_s + arguments.first() + u": "_s),
                 qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
