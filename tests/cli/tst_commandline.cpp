#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// The program as a user runs it from a shell, with no display of any kind.
Run quorbind(const QStringList &arguments, const QString &folder = {}) {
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
    }

    void printsFindingsAsCompilersDo() {
        const Run run = quorbind({u"check"_s, u"broken.cfg"_s}, folder.path());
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
        QTest::newRow("warning hidden by --severity")
            << QStringList{u"check"_s, u"--severity"_s, u"error"_s, u"warn.cfg"_s} << 1;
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
        const Run run = quorbind(arguments, folder.path());
        QCOMPARE(run.status, status);
        if (status == 2)
            QVERIFY(!run.err.isEmpty());
    }

    void checksTheOtherFilesWhenOneCannotBeRead() {
        const Run run = quorbind({u"check"_s, u"missing.cfg"_s, u"warn.cfg"_s}, folder.path());
        QCOMPARE(run.status, 2);
        QVERIFY(run.err.contains(u"missing.cfg"_s));
        QVERIFY(run.out.startsWith(u"warn.cfg:1: warning: "_s));
    }

    void severityChoosesWhatIsShown() {
        const Run all = quorbind({u"check"_s, u"notes.cfg"_s, u"warn.cfg"_s}, folder.path());
        const Run warnings =
            quorbind({u"check"_s, u"--severity"_s, u"warning"_s, u"notes.cfg"_s, u"warn.cfg"_s},
                     folder.path());
        QVERIFY(all.out.contains(u": note: "_s));
        QVERIFY(!warnings.out.contains(u": note: "_s));
        QVERIFY(warnings.out.contains(u": warning: "_s));
    }

    void printsJson() {
        const Run run = quorbind({u"check"_s, u"--format=json"_s, u"broken.cfg"_s, u"warn.cfg"_s},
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
        const Run run = quorbind({u"explain"_s, u"broken.cfg"_s}, folder.path());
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
        const Run help = quorbind({u"--help"_s});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains(u"quorbind check"_s));
        QVERIFY(help.out.contains(u"quorbind explain"_s));
        const Run version = quorbind({u"--version"_s});
        QCOMPARE(version.status, 0);
        QVERIFY(version.out.startsWith(u"quorbind "_s));
        QCOMPARE(quorbind({u"explain"_s}).status, 2);
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
