/*
 * Tests the check and explain commands over a game folder through cli::run, which parses the full
 * command line rather than entering a single command. initTestCase builds a small game tree once:
 * valve.rc runs autoexec.cfg, and in cstrike, config.cfg unbinds all keys, binds F1 again, sets
 * sensitivity and runs userconfig.cfg, while a misnamed userconfig.cfg.txt sits beside it. check
 * must report problems across these files. explain must say which file and line gave each final
 * bind or variable, and what it replaced. Wrong arguments must return the usage status and print
 * nothing on out.
 */
#include "cli/commandline.h"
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

// Runs the whole command line, so the first argument picks check or explain. Returns the status
// together with the captured out and err.
Run runCommandLine(const QStringList &args) {
    return quorbind::testing::runCommand(
        [](const QStringList &arguments, QTextStream &out, QTextStream &err) {
            return cli::run(arguments, out, err);
        },
        args);
}

// Creates any missing parent folders first. A QVERIFY here only returns from this helper, so a
// failure is recorded but the calling slot carries on.
void writeFile(const QString &path, const QByteArray &bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class GameDirCommandTest : public QObject {
    Q_OBJECT
  private:
    // The game tree is written once in initTestCase and shared by every slot, and no slot changes
    // it.
    QTemporaryDir m_root;

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_root.isValid());
        writeFile(m_root.filePath(u"valve/valve.rc"_s), "exec autoexec.cfg\r\nstuffcmds\r\n");
        writeFile(m_root.filePath(u"cstrike/autoexec.cfg"_s),
                  "bind F1 \"say a\"\r\nexec missing.cfg\r\n");
        writeFile(m_root.filePath(u"cstrike/config.cfg"_s),
                  "// This file is overwritten whenever you change your user settings in the "
                  "game.\r\nunbindall\r\nbind \"F1\" \"say b\"\r\nsensitivity \"2\"\r\n"
                  "exec userconfig.cfg\r\n");
        writeFile(m_root.filePath(u"cstrike/userconfig.cfg"_s),
                  "sensitivity 3\r\nbind F2 kill\r\n");
        // The game runs userconfig.cfg, not this .txt name, so check reports this file as
        // Misnamed.
        writeFile(m_root.filePath(u"cstrike/userconfig.cfg.txt"_s), "bind F3 kill\r\n");
    }

    void checkListsFindingsAcrossFiles() {
        const Run run = runCommandLine({u"check"_s, u"--game-dir"_s, m_root.path()});
        // FoundProblems is the status when check has findings. err stays empty, because findings
        // are results and not errors.
        QCOMPARE(run.status, int(cli::FoundProblems));
        QCOMPARE(run.err, QString());
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        QVERIFY2(lines.contains(u"cstrike/autoexec.cfg:1: warning: The binding of F1 made here "
                                u"is replaced by cstrike/config.cfg:3. [Replaced]"_s),
                 qPrintable(run.out));
        QVERIFY2(lines.contains(u"cstrike/autoexec.cfg:2: warning: \"exec missing.cfg\" runs "
                                u"nothing: the file is in none of the game's folders. "
                                u"[ExecMissing]"_s),
                 qPrintable(run.out));
        // The misnamed file's warning carries no line number and is expected to come last.
        QVERIFY2(lines.last().startsWith(u"cstrike/userconfig.cfg.txt: warning: The game runs "
                                         u"userconfig.cfg"_s),
                 qPrintable(run.out));
    }

    void checkJsonAndSeverity() {
        // The joined --game-dir=path form is accepted too. --severity warning drops notes, so no
        // finding may have the severity note.
        const Run run = runCommandLine({u"check"_s, u"--game-dir="_s + m_root.path(), u"--format"_s,
                                        u"json"_s, u"--severity"_s, u"warning"_s});
        QCOMPARE(run.status, int(cli::FoundProblems));
        const QJsonArray findings = QJsonDocument::fromJson(run.out.toUtf8()).array();
        QVERIFY(!findings.isEmpty());
        QStringList ids;
        for (const QJsonValue &finding : findings) {
            QVERIFY(finding[u"severity"_s].toString() != u"note"_s);
            ids << finding[u"id"_s].toString();
        }
        QVERIFY(ids.contains(u"Replaced"_s));
        QVERIFY(ids.contains(u"Misnamed"_s));
    }

    void explainTextSaysWhereEachCameFrom() {
        const Run run =
            runCommandLine({u"explain"_s, u"--game-dir"_s, m_root.filePath(u"cstrike"_s),
                            u"--launch"_s, u"-game cstrike +sensitivity 9"_s});
        QCOMPARE(run.status, int(cli::Clean));
        QVERIFY2(run.out.contains(u"  F1 \"say b\"  cstrike/config.cfg:3  over "
                                  u"cstrike/autoexec.cfg:1, cstrike/config.cfg:2\n"_s),
                 qPrintable(run.out));
        QVERIFY2(run.out.contains(u"  sensitivity \"3\"  cstrike/userconfig.cfg:1  over the launch "
                                  u"line (command 1), cstrike/config.cfg:4\n"_s),
                 qPrintable(run.out));
        QVERIFY(run.out.contains(u"  cstrike/userconfig.cfg, from cstrike/config.cfg:5\n"_s));
    }

    void explainJson() {
        // --game 1.6 sets the version that the JSON reports, and the joined --format=json form is
        // accepted.
        const Run run = runCommandLine({u"explain"_s, u"--game-dir"_s, m_root.path(),
                                        u"--format=json"_s, u"--game"_s, u"1.6"_s});
        QCOMPARE(run.status, int(cli::Clean));
        const QJsonObject document = QJsonDocument::fromJson(run.out.toUtf8()).object();
        QCOMPARE(document[u"version"_s].toString(), u"1.6"_s);
        QJsonObject f1;
        // Looks F1 up by name. If it is absent, f1 stays empty and every comparison below fails.
        for (const QJsonValue &key : document[u"keys"_s].toArray())
            if (key[u"name"_s].toString() == u"F1")
                f1 = key.toObject();
        QCOMPARE(f1[u"value"_s].toString(), u"say b"_s);
        QCOMPARE(f1[u"place"_s][u"file"_s].toString(), u"cstrike/config.cfg"_s);
        QCOMPARE(f1[u"place"_s][u"line"_s].toInt(), 3);
        const QJsonArray overridden = f1[u"overridden"_s].toArray();
        QCOMPARE(overridden.size(), 2);
        // overridden runs oldest first: autoexec.cfg's bind, then config.cfg's unbindall.
        QCOMPARE(overridden.at(0)[u"place"_s][u"file"_s].toString(), u"cstrike/autoexec.cfg"_s);
        QVERIFY(overridden.at(1)[u"value"_s].isNull()); // unbindall
    }

    void wrongArguments_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("error");
        // Every row must give UsageOrFileError, with the message on err and nothing at all on out.
        QTest::newRow("no such folder")
            << QStringList{u"check"_s, u"--game-dir"_s, u"/nonexistent/folder"_s}
            << u"is not a folder"_s;
        QTest::newRow("folder without value")
            << QStringList{u"explain"_s, u"--game-dir"_s} << u"takes a value"_s;
        // The folder . exists, so these rows fail on their other argument and not on the folder.
        QTest::newRow("unknown version")
            << QStringList{u"check"_s, u"--game-dir"_s, u"."_s, u"--game"_s, u"2.0"_s}
            << u"--game takes"_s;
        QTest::newRow("a file besides")
            << QStringList{u"check"_s, u"--game-dir"_s, u"."_s, u"my.cfg"_s}
            << u"does not go with --game-dir"_s;
        // explain refuses gcc as a format and says which formats it takes.
        QTest::newRow("explain's format")
            << QStringList{u"explain"_s, u"--game-dir"_s, u"."_s, u"--format"_s, u"gcc"_s}
            << u"--format takes text or json"_s;
    }

    void wrongArguments() {
        QFETCH(QStringList, args);
        QFETCH(QString, error);
        const Run run = runCommandLine(args);
        QCOMPARE(run.status, int(cli::UsageOrFileError));
        QVERIFY2(run.err.contains(error), qPrintable(run.err));
        // out must be empty, so nothing is printed before the argument error is found.
        QCOMPARE(run.out, QString());
    }
};

// Runs the slots without a GUI application object. The moc include supplies the Q_OBJECT code for
// this class.
QTEST_GUILESS_MAIN(GameDirCommandTest)
#include "tst_gamedircommand.moc"
