#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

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
    environment.remove(u"DISPLAY"_qs);
    environment.remove(u"WAYLAND_DISPLAY"_qs);
    environment.remove(u"QT_QPA_PLATFORM"_qs);
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(QStringLiteral(QUORBIND_PROGRAM), arguments);
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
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
        write(u"clean.cfg"_qs, "bind w +forward\r\nsensitivity 2.5\r\n");
        write(u"warn.cfg"_qs, "bind k amx_menu\r\n");
        // Windows-1251: a chat message the game drops, and a name it cuts.
        write(u"broken.cfg"_qs,
              "echo fine\r\nbind k \"say \xcf\xf0\xe8\xe2\xe5\xf2\"\r\nname O'Neil\r\n");
        write(u"notes.cfg"_qs, "alias unused \"slot1\"\r\n");
        write(u"config.cfg"_qs, "bind k mine\r\nexec userconfig.cfg\r\n");
        write(u"userconfig.cfg"_qs, "alias mine \"slot1\"\r\n");
    }

    void printsFindingsAsCompilersDo() {
        const Run run = quorbind({u"check"_qs, u"broken.cfg"_qs}, folder.path());
        QCOMPARE(run.status, 1);
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).startsWith(u"broken.cfg:2: error: "_qs), qPrintable(lines.at(0)));
        QVERIFY(lines.at(0).endsWith(u" [ChatDropped]"_qs));
        // The file's Windows-1251 text is shown as it reads.
        QVERIFY(lines.at(0).contains(u"\u041f\u0440\u0438\u0432\u0435\u0442"_qs));
        QVERIFY(lines.at(1).startsWith(u"broken.cfg:3: error: "_qs));
        QVERIFY(run.err.isEmpty());
    }

    void exitStatusFollowsTheWorstFinding_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");

        QTest::newRow("clean") << QStringList{u"check"_qs, u"clean.cfg"_qs} << 0;
        QTest::newRow("notes only") << QStringList{u"check"_qs, u"notes.cfg"_qs} << 0;
        QTest::newRow("warning") << QStringList{u"check"_qs, u"warn.cfg"_qs} << 1;
        QTest::newRow("warning hidden by --severity")
            << QStringList{u"check"_qs, u"--severity"_qs, u"error"_qs, u"warn.cfg"_qs} << 1;
        QTest::newRow("exec followed beside the file")
            << QStringList{u"check"_qs, u"config.cfg"_qs} << 0;
        QTest::newRow("no file") << QStringList{u"check"_qs} << 2;
        QTest::newRow("bad format")
            << QStringList{u"check"_qs, u"--format"_qs, u"xml"_qs, u"clean.cfg"_qs} << 2;
        QTest::newRow("bad severity")
            << QStringList{u"check"_qs, u"--severity=fatal"_qs, u"clean.cfg"_qs} << 2;
        QTest::newRow("unknown command") << QStringList{u"lint"_qs, u"clean.cfg"_qs} << 2;
        QTest::newRow("unreadable file among good ones")
            << QStringList{u"check"_qs, u"clean.cfg"_qs, u"missing.cfg"_qs} << 2;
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
        const Run run = quorbind({u"check"_qs, u"missing.cfg"_qs, u"warn.cfg"_qs}, folder.path());
        QCOMPARE(run.status, 2);
        QVERIFY(run.err.contains(u"missing.cfg"_qs));
        QVERIFY(run.out.startsWith(u"warn.cfg:1: warning: "_qs));
    }

    void severityChoosesWhatIsShown() {
        const Run all = quorbind({u"check"_qs, u"notes.cfg"_qs, u"warn.cfg"_qs}, folder.path());
        const Run warnings = quorbind(
            {u"check"_qs, u"--severity"_qs, u"warning"_qs, u"notes.cfg"_qs, u"warn.cfg"_qs},
            folder.path());
        QVERIFY(all.out.contains(u": note: "_qs));
        QVERIFY(!warnings.out.contains(u": note: "_qs));
        QVERIFY(warnings.out.contains(u": warning: "_qs));
    }

    void printsJson() {
        const Run run = quorbind(
            {u"check"_qs, u"--format=json"_qs, u"broken.cfg"_qs, u"warn.cfg"_qs}, folder.path());
        QCOMPARE(run.status, 1);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonArray findings = document.array();
        QCOMPARE(findings.size(), 3);
        const QJsonObject first = findings.at(0).toObject();
        QCOMPARE(first.value(u"file"_qs).toString(), u"broken.cfg"_qs);
        QCOMPARE(first.value(u"line"_qs).toInt(), 2);
        QCOMPARE(first.value(u"severity"_qs).toString(), u"error"_qs);
        QCOMPARE(first.value(u"id"_qs).toString(), u"ChatDropped"_qs);
        QVERIFY(!first.value(u"message"_qs).toString().isEmpty());
        QCOMPARE(findings.at(2).toObject().value(u"file"_qs).toString(), u"warn.cfg"_qs);
    }

    void explainsWhatTheGameRuns() {
        const Run run = quorbind({u"explain"_qs, u"broken.cfg"_qs}, folder.path());
        QCOMPARE(run.status, 0);
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(
            lines,
            (QStringList{
                u"{\"line\": 1, \"args\": [\"echo\",\"fine\"]}"_qs,
                u"{\"line\": 2, \"args\": [\"bind\",\"k\",\"say \u041f\u0440\u0438\u0432\u0435\u0442\"]}"_qs,
                u"{\"line\": 3, \"args\": [\"name\",\"O\",\"'\",\"Neil\"]}"_qs}));
        for (const QString &line : lines)
            QVERIFY(QJsonDocument::fromJson(line.toUtf8()).isObject());
    }

    void helpAndVersion() {
        const Run help = quorbind({u"--help"_qs});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains(u"quorbind check"_qs));
        QVERIFY(help.out.contains(u"quorbind explain"_qs));
        const Run version = quorbind({u"--version"_qs});
        QCOMPARE(version.status, 0);
        QVERIFY(version.out.startsWith(u"quorbind "_qs));
        QCOMPARE(quorbind({u"explain"_qs}).status, 2);
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
