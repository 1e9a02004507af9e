#include "builder/configbuilder.h"
#include "model/settings.h"
#include "script/codepage.h"
#include "script/scriptfile.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/filecommands.h"
#include "ui/tform1.h"
#include "windowtesting.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <QWindow>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <functional>

using namespace quorbind;

namespace {

const QString ScriptFilter = u"Config files *.cs|*.cs|default config files *.cfg|*.cfg"_qs;

// Answers in place of the player: each dialog takes the next queued answer; a file dialog
// with none left is cancelled, and the save question with none left is answered Discard.
class FakeDialogs : public Dialogs {
  public:
    QList<FileChoice> openAnswers;
    QList<FileChoice> saveAnswers;
    QList<SaveChoice> saveChangesAnswers;
    QStringList errors;
    QStringList messages;
    QStringList openFilters;
    QStringList openSuffixes;
    QStringList saveFilters;
    int saveChangesAsked = 0;

    void showMessage(QWidget *, const QString &text) override { messages << text; }
    void showError(QWidget *, const QString &text) override { errors << text; }
    FileChoice openFile(QWidget *, const QString &filter, const QString &suffix) override {
        openFilters << filter;
        openSuffixes << suffix;
        return openAnswers.isEmpty() ? FileChoice{} : openAnswers.takeFirst();
    }
    FileChoice saveFile(QWidget *, const QString &filter) override {
        saveFilters << filter;
        return saveAnswers.isEmpty() ? FileChoice{} : saveAnswers.takeFirst();
    }
    SaveChoice askSaveChanges(QWidget *) override {
        ++saveChangesAsked;
        return saveChangesAnswers.isEmpty() ? SaveChoice::Discard : saveChangesAnswers.takeFirst();
    }
    // Yes-or-no questions are answered yes unless told otherwise; the changed-file question
    // Cancel.
    QList<bool> confirmAnswers;
    QStringList questions;
    QList<ChangedFileChoice> changedAnswers;
    QStringList changedQuestions;
    bool confirm(QWidget *, const QString &text, const QString &) override {
        questions << text;
        return confirmAnswers.isEmpty() || confirmAnswers.takeFirst();
    }
    ChangedFileChoice askChangedFile(QWidget *, const QString &text) override {
        changedQuestions << text;
        return changedAnswers.isEmpty() ? ChangedFileChoice::Cancel : changedAnswers.takeFirst();
    }
};

// The script files the tests work on, by short name.
const QByteArray ScriptA = "bind w +forward\r\nbind s +back\r\n";
const QByteArray ScriptC = "echo other\r\n";

QByteArray readBytes(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

bool writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The text exactly as the area holds it, no-break spaces included.
QString heldText(const QPlainTextEdit *area) {
    QStringList lines;
    for (QTextBlock block = area->document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines.join(u'\n');
}

QByteArray crlf(const QString &text) {
    return encodeScript(text).bytes;
}

} // namespace

class TestFileCommands : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<ProgramWindows> windows;
    std::unique_ptr<QTemporaryDir> dir;
    FakeDialogs dialogs;
    TForm1 *form = nullptr;
    QHash<QString, std::function<void()>> events;

    template <typename T> T *control(const QString &name) const {
        return testing::control<T>(form, name);
    }

    QAction *save1() const { return control<QAction>(u"Save1"_qs); }
    QPlainTextEdit *area() const { return form->CompileWnd(); }
    bool marked() const { return area()->document()->isModified(); }

    // The files by short name: "a" and "c" hold scripts, "b" is where "Save As" writes,
    // "folder" is a folder, "big" too long a file to open, "none/b.cs" in a missing folder.
    QString path(const QString &name) const {
        static const QHash<QString, QString> files = {
            {u"a"_qs, u"a.cs"_qs},        {u"b"_qs, u"b.cs"_qs},
            {u"c"_qs, u"c.cfg"_qs},       {u"folder"_qs, u"folder.cs"_qs},
            {u"big"_qs, u"big.cs"_qs},    {u"missing"_qs, u"missing.cs"_qs},
            {u"none"_qs, u"none/b.cs"_qs}};
        return dir->filePath(files.value(name, name));
    }
    QString shortName(const QString &fileName) const {
        const QStringList names = {u"a"_qs, u"b"_qs, u"c"_qs, u"folder"_qs, u"none"_qs};
        for (const QString &name : names) {
            if (fileName == path(name))
                return name;
        }
        return fileName;
    }

    // Types as a user would, at the end of the text; works for any character.
    void type(const QString &text) {
        area()->setFocus();
        area()->moveCursor(QTextCursor::End);
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, area(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    void openFile(const QString &name) {
        dialogs.openAnswers << Dialogs::FileChoice{true, path(name)};
        control<QAction>(u"Open1"_qs)->trigger();
    }
    void saveAs(const QString &name) {
        if (!name.isEmpty())
            dialogs.saveAnswers << Dialogs::FileChoice{true, path(name)};
        control<QAction>(u"SaveAs1"_qs)->trigger();
    }
    void click(const QString &button) {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    }
    void run(const QStringList &sequence) {
        for (const QString &event : sequence) {
            const auto found = events.constFind(event);
            if (found == events.cend())
                qFatal("no event %s", qPrintable(event));
            (*found)();
        }
    }

  private Q_SLOTS:
    void init() {
        dialogs = FakeDialogs();
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        QVERIFY(writeBytes(path(u"a"_qs), ScriptA));
        QVERIFY(writeBytes(path(u"c"_qs), ScriptC));
        QVERIFY(QDir(dir->path()).mkdir(u"folder.cs"_qs));
        QFile big(path(u"big"_qs));
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(scriptfile::MaxScriptBytes + 1)); // sparse: costs no disk
        big.close();

        windows = createWindows(&dialogs);
        form = windows->Form1.get();
        events = {
            {u"type"_qs, [this] { type(u"x"_qs); }},
            {u"type unencodable"_qs, [this] { type(u"中"_qs); }},
            {u"append"_qs, [this] { click(u"bbCompile"_qs); }},
            {u"clear"_qs, [this] { click(u"bbClear"_qs); }},
            {u"undo"_qs, [this] { QTest::keyClick(area(), Qt::Key_Z, Qt::ControlModifier); }},
            {u"open"_qs, [this] { openFile(u"a"_qs); }},
            {u"open other"_qs, [this] { openFile(u"c"_qs); }},
            {u"open cancelled"_qs, [this] { control<QAction>(u"Open1"_qs)->trigger(); }},
            {u"open missing"_qs, [this] { openFile(u"missing"_qs); }},
            {u"open folder"_qs, [this] { openFile(u"folder"_qs); }},
            {u"open failing"_qs, [this] { openFile(u"big"_qs); }},
            {u"save"_qs, [this] { save1()->trigger(); }},
            {u"save as"_qs, [this] { saveAs(u"b"_qs); }},
            {u"save as cancelled"_qs, [this] { saveAs(QString()); }},
            {u"save as folder"_qs, [this] { saveAs(u"folder"_qs); }},
            {u"save as missing folder"_qs, [this] { saveAs(u"none"_qs); }},
            {u"folder in place of a"_qs,
             [this] {
                 QVERIFY(QFile::remove(path(u"a"_qs)));
                 QVERIFY(QDir(dir->path()).mkdir(u"a.cs"_qs));
             }},
        };
    }
    void cleanup() {
        windows.reset();
        form = nullptr;
        dir.reset();
    }

    void saveState_data() {
        QTest::addColumn<QStringList>("sequence");
        QTest::addColumn<bool>("saveEnabled");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("errorsShown");

        const QString none;
        const QString a = u"a"_qs;
        const QString b = u"b"_qs;
        QTest::newRow("start") << QStringList() << false << none << 0;
        QTest::newRow("typing without a file") << QStringList{u"type"_qs} << false << none << 0;
        QTest::newRow("append without a file") << QStringList{u"append"_qs} << false << none << 0;
        QTest::newRow("open that changes the text") << QStringList{u"open"_qs} << false << a << 0;
        QTest::newRow("open over typed text")
            << QStringList{u"type"_qs, u"open"_qs} << false << a << 0;
        QTest::newRow("open of the text shown")
            << QStringList{u"open"_qs, u"open"_qs} << true << a << 0;
        QTest::newRow("open cancelled, disabled")
            << QStringList{u"open cancelled"_qs} << false << none << 0;
        QTest::newRow("open cancelled, enabled")
            << QStringList{u"open"_qs, u"type"_qs, u"open cancelled"_qs} << true << a << 0;
        QTest::newRow("open of a missing file")
            << QStringList{u"open missing"_qs} << false << none << 0;
        QTest::newRow("open of a missing file, enabled")
            << QStringList{u"open"_qs, u"type"_qs, u"open missing"_qs} << true << a << 0;
        QTest::newRow("open of a folder") << QStringList{u"open folder"_qs} << false << none << 0;
        QTest::newRow("open failing") << QStringList{u"open failing"_qs} << false << none << 1;
        QTest::newRow("open failing after an open")
            << QStringList{u"open"_qs, u"open failing"_qs} << false << a << 1;
        QTest::newRow("open failing, enabled")
            << QStringList{u"open"_qs, u"type"_qs, u"open failing"_qs} << true << a << 1;
        QTest::newRow("edit after open") << QStringList{u"open"_qs, u"type"_qs} << true << a << 0;
        QTest::newRow("append after open")
            << QStringList{u"open"_qs, u"append"_qs} << true << a << 0;
        QTest::newRow("clear, disabled") << QStringList{u"open"_qs, u"clear"_qs} << false << a << 0;
        QTest::newRow("clear, enabled")
            << QStringList{u"open"_qs, u"type"_qs, u"clear"_qs} << true << a << 0;
        QTest::newRow("save") << QStringList{u"open"_qs, u"type"_qs, u"save"_qs} << false << a << 0;
        QTest::newRow("edit after save")
            << QStringList{u"open"_qs, u"type"_qs, u"save"_qs, u"type"_qs} << true << a << 0;
        QTest::newRow("save as") << QStringList{u"open"_qs, u"type"_qs, u"save as"_qs} << false << b
                                 << 0;
        QTest::newRow("edit after save as without a file")
            << QStringList{u"type"_qs, u"save as"_qs, u"type"_qs} << true << b << 0;
        QTest::newRow("save as cancelled, enabled")
            << QStringList{u"open"_qs, u"type"_qs, u"save as cancelled"_qs} << true << a << 0;
        QTest::newRow("save as cancelled, disabled")
            << QStringList{u"type"_qs, u"save as cancelled"_qs} << false << none << 0;
        QTest::newRow("save failing")
            << QStringList{u"open"_qs, u"type unencodable"_qs, u"save"_qs} << true << a << 1;
        QTest::newRow("save as failing, enabled")
            << QStringList{u"open"_qs, u"type"_qs, u"save as folder"_qs} << true << a << 1;
        QTest::newRow("save as failing, disabled")
            << QStringList{u"open"_qs, u"save as folder"_qs} << false << a << 1;
        QTest::newRow("save as failing without a file")
            << QStringList{u"type"_qs, u"save as folder"_qs} << false << none << 1;
    }
    void saveState() {
        QFETCH(QStringList, sequence);
        QFETCH(bool, saveEnabled);
        QFETCH(QString, current);
        QFETCH(int, errorsShown);
        run(sequence);
        QCOMPARE(save1()->isEnabled(), saveEnabled);
        QCOMPARE(shortName(form->CurrentFileName()), current);
        QCOMPARE(dialogs.errors.size(), errorsShown);
    }

    void dialogsGetTheScriptFilter() {
        run({u"open"_qs, u"save as"_qs});
        QCOMPARE(dialogs.openFilters, QStringList(ScriptFilter));
        QCOMPARE(dialogs.openSuffixes, QStringList(u"cs"_qs));
        QCOMPARE(dialogs.saveFilters, QStringList(ScriptFilter));
    }

    void openReplacesTheWholeText() {
        type(u"old"_qs);
        openFile(u"a"_qs);
        QCOMPARE(area()->toPlainText(), u"bind w +forward\nbind s +back\n"_qs);
        QVERIFY(!marked());
        QVERIFY(!save1()->isEnabled());
    }

    // A load that finds its own text shown leaves the mark set: the next "&Save" still has
    // work to do.
    void openOfTheTextShownKeepsTheMark() {
        type(u"echo other"_qs);
        QTest::keyClick(area(), Qt::Key_Return);
        openFile(u"c"_qs);
        QCOMPARE(form->CurrentFileName(), path(u"c"_qs));
        QVERIFY(marked());
        QVERIFY(save1()->isEnabled());
        QCOMPARE(area()->toPlainText(), u"echo other\n"_qs);
    }

    void saveWritesTheFileOpened() {
        run({u"open"_qs, u"type"_qs, u"save"_qs});
        QCOMPARE(readBytes(path(u"a"_qs)), ScriptA + "x");
        QVERIFY(marked());
    }

    // "&Save" writes where the user last saved, never back over the file opened.
    void saveAfterSaveAs() {
        run({u"open"_qs, u"type"_qs, u"save as"_qs, u"type"_qs});
        QVERIFY(save1()->isEnabled());
        run({u"save"_qs});
        QCOMPARE(readBytes(path(u"a"_qs)), ScriptA);
        QCOMPARE(readBytes(path(u"b"_qs)), ScriptA + "xx");
        QVERIFY(!save1()->isEnabled());
    }

    void saveAfterSaveAsWithoutOpen() {
        run({u"append"_qs, u"save as"_qs, u"clear"_qs, u"type"_qs, u"save"_qs});
        QCOMPARE(readBytes(path(u"b"_qs)), QByteArray("x"));
        QCOMPARE(dialogs.saveFilters.size(), 1);
    }

    // After an open and an edit, "Clear" leaves "&Save" enabled, and it writes zero bytes.
    void saveAfterClearWritesAnEmptyFile() {
        run({u"open"_qs, u"type"_qs, u"clear"_qs, u"save"_qs});
        QCOMPARE(readBytes(path(u"a"_qs)), QByteArray());
        QVERIFY(dialogs.errors.isEmpty());
    }

    void openErrorChangesNothing() {
        run({u"open"_qs, u"type"_qs, u"open failing"_qs});
        QCOMPARE(dialogs.errors.size(), 1);
        QVERIFY(dialogs.errors.constFirst().startsWith(
            u"Cannot open "_qs + QDir::toNativeSeparators(path(u"big"_qs)) + u": the file is "_qs));
        QCOMPARE(area()->toPlainText(), u"bind w +forward\nbind s +back\nx"_qs);
        QVERIFY(marked());
        run({u"save"_qs});
        QCOMPARE(readBytes(path(u"a"_qs)), ScriptA + "x");
        QCOMPARE(QFileInfo(path(u"big"_qs)).size(), scriptfile::MaxScriptBytes + 1);
    }

    // A file that exists but cannot be opened (locked, no permission): no portable way makes
    // one for every user, root included, so the reading is replaced here.
    void unreadableFileChangesNothing() {
        QPlainTextEdit text;
        QAction save(nullptr);
        save.setEnabled(false);
        QWidget window;
        FileCommands commands(&text, &save, &dialogs, &window, [](const QString &fileName) {
            if (!fileName.endsWith(u"locked.cs"_qs))
                return scriptfile::load(fileName);
            scriptfile::LoadResult refused;
            refused.error = u"Cannot open file "_qs + QDir::toNativeSeparators(fileName) + u'.';
            return refused;
        });
        const QString locked = path(u"locked.cs"_qs);
        QVERIFY(writeBytes(locked, "echo locked\r\n"));

        dialogs.openAnswers << Dialogs::FileChoice{true, path(u"a"_qs)};
        commands.Open1Click();
        text.moveCursor(QTextCursor::End);
        text.insertPlainText(u"x"_qs);
        QVERIFY(save.isEnabled());
        dialogs.openAnswers << Dialogs::FileChoice{true, locked};
        commands.Open1Click();

        QCOMPARE(dialogs.errors,
                 QStringList(u"Cannot open file "_qs + QDir::toNativeSeparators(locked) + u'.'));
        QCOMPARE(commands.CurrentFileName(), path(u"a"_qs));
        QCOMPARE(text.toPlainText(), u"bind w +forward\nbind s +back\nx"_qs);
        QVERIFY(text.document()->isModified());
        QVERIFY(save.isEnabled());
        QVERIFY(commands.Save1Click());
        QCOMPARE(readBytes(path(u"a"_qs)), ScriptA + "x");
        QCOMPARE(readBytes(locked), QByteArray("echo locked\r\n"));
    }

    void writeFailureKeepsFileAndState_data() {
        QTest::addColumn<QStringList>("sequence");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("error"); // {name} stands for that file's path
        QTest::addColumn<QByteArray>("aAfterwards");

        const QString cannotCreate = u"Cannot save the script to {%1}: "_qs;
        QTest::newRow("save as onto a folder")
            << QStringList{u"open"_qs, u"type"_qs} << u"save as folder"_qs
            << cannotCreate.arg(u"folder") << ScriptA;
        QTest::newRow("save as onto a folder, save disabled")
            << QStringList{u"open"_qs} << u"save as folder"_qs << cannotCreate.arg(u"folder")
            << ScriptA;
        QTest::newRow("save as into a missing folder")
            << QStringList{u"open"_qs, u"type"_qs} << u"save as missing folder"_qs
            << cannotCreate.arg(u"none") << ScriptA;
        QTest::newRow("save onto a folder that took the file's place")
            << QStringList{u"open"_qs, u"type"_qs, u"folder in place of a"_qs} << u"save"_qs
            << cannotCreate.arg(u"a") << QByteArray("<unreadable>");
        QTest::newRow("save of a character the file cannot hold")
            << QStringList{u"open"_qs, u"type unencodable"_qs} << u"save"_qs << u"{refusal}"_qs
            << ScriptA;
        QTest::newRow("save as of a character the file cannot hold")
            << QStringList{u"open"_qs, u"type unencodable"_qs} << u"save as"_qs << u"{refusal}"_qs
            << ScriptA;
    }
    void writeFailureKeepsFileAndState() {
        QFETCH(QStringList, sequence);
        QFETCH(QString, command);
        QFETCH(QString, error);
        QFETCH(QByteArray, aAfterwards);
        run(sequence);
        const bool enabled = save1()->isEnabled();
        const QString current = form->CurrentFileName();
        const QString text = area()->toPlainText();
        run({command});

        for (const QString &name : {u"a"_qs, u"folder"_qs, u"none"_qs})
            error.replace(u'{' + name + u'}', QDir::toNativeSeparators(path(name)));
        if (const auto refused = encodeScript(text).refused)
            error.replace(u"{refusal}"_qs, refused->message());
        QCOMPARE(dialogs.errors.size(), 1);
        QVERIFY2(dialogs.errors.constFirst().startsWith(error),
                 qPrintable(dialogs.errors.constFirst()));
        QVERIFY(dialogs.errors.constFirst().endsWith(scriptfile::keptAfterFailedSave()));
        QCOMPARE(save1()->isEnabled(), enabled);
        QCOMPARE(form->CurrentFileName(), current);
        QCOMPARE(area()->toPlainText(), text);
        QCOMPARE(readBytes(path(u"a"_qs)), aAfterwards);
        QVERIFY(QFileInfo(path(u"folder"_qs)).isDir());
        QVERIFY(!QFileInfo::exists(path(u"b"_qs)));
        // No temporary file is left behind.
        QStringList leftOver = QDir(dir->path()).entryList(QDir::Files | QDir::Hidden);
        for (const QString &name : {u"a.cs"_qs, u"c.cfg"_qs, u"big.cs"_qs})
            leftOver.removeAll(name);
        QCOMPARE(leftOver, QStringList());
    }

    void unsavedWorkIsNotDroppedUnasked_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("sequence");
        QTest::addColumn<Dialogs::SaveChoice>("answer");
        QTest::addColumn<QString>("saveAsTo"); // empty: the save dialog is cancelled
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<QString>("savedTo"); // the file that receives the text, if any

        using C = Dialogs::SaveChoice;
        const QString none;
        const QString close = u"close"_qs;
        const QString open = u"open"_qs;
        const QStringList edited = {u"open"_qs, u"type"_qs};
        const QStringList typed = {u"type"_qs};
        for (const QString &command : {close, open}) {
            const auto row = [&command](const char *name) -> QTestData & {
                return QTest::addRow("%s, %s", qPrintable(command), name);
            };
            row("empty text") << command << QStringList() << C::Cancel << none << false << true
                              << none;
            row("text as opened") << command << QStringList{u"open"_qs} << C::Cancel << none
                                  << false << true << none;
            row("text as saved") << command << QStringList{u"open"_qs, u"type"_qs, u"save"_qs}
                                 << C::Cancel << none << false << true << none;
            row("text as saved elsewhere") << command << QStringList{u"type"_qs, u"save as"_qs}
                                           << C::Cancel << none << false << true << none;
            row("cleared") << command << QStringList{u"open"_qs, u"clear"_qs} << C::Cancel << none
                           << false << true << none;
            // Discarded at "Clear", the text is still in the undo history.
            row("cleared unsaved text")
                << command << QStringList{u"open"_qs, u"type"_qs, u"clear"_qs} << C::Cancel << none
                << true << false << none;
            row("Save") << command << edited << C::Save << none << true << true << u"a"_qs;
            row("Save without a file")
                << command << typed << C::Save << u"b"_qs << true << true << u"b"_qs;
            row("Save without a file, dialog cancelled")
                << command << typed << C::Save << none << true << false << none;
            row("Save failing") << command << QStringList{u"open"_qs, u"type unencodable"_qs}
                                << C::Save << none << true << false << none;
            // Undone after a save, the text is back to the file opened and loses its mark,
            // but the file holds the edit.
            row("Save when Save is disabled")
                << command << QStringList{u"open"_qs, u"type"_qs, u"save"_qs, u"undo"_qs} << C::Save
                << none << true << true << u"a"_qs;
            row("Discard") << command << edited << C::Discard << none << true << true << none;
            row("Cancel") << command << edited << C::Cancel << none << true << false << none;
            row("Cancel, appended lines") << command << QStringList{u"append"_qs} << C::Cancel
                                          << none << true << false << none;
            row("Cancel, after a failed save as")
                << command << QStringList{u"type"_qs, u"save as folder"_qs} << C::Cancel << none
                << true << false << none;
        }
    }
    void unsavedWorkIsNotDroppedUnasked() {
        QFETCH(QString, command);
        QFETCH(QStringList, sequence);
        QFETCH(Dialogs::SaveChoice, answer);
        QFETCH(QString, saveAsTo);
        QFETCH(bool, asked);
        QFETCH(bool, goesOn);
        QFETCH(QString, savedTo);
        run(sequence);
        const QString text = area()->toPlainText();
        const QByteArray aBefore = readBytes(path(u"a"_qs));
        const QByteArray bBefore = readBytes(path(u"b"_qs));
        dialogs.saveChangesAsked = 0;
        dialogs.saveChangesAnswers = {answer};
        if (!saveAsTo.isEmpty())
            dialogs.saveAnswers = {Dialogs::FileChoice{true, path(saveAsTo)}};
        const qsizetype opensShown = dialogs.openFilters.size();

        if (command == u"close"_qs) {
            control<QAction>(u"Exit1"_qs)->trigger();
            QCOMPARE(form->isVisible(), !goesOn);
        } else {
            openFile(u"c"_qs);
            QCOMPARE(dialogs.openFilters.size(), opensShown + (goesOn ? 1 : 0));
            QCOMPARE(area()->toPlainText(), goesOn ? u"echo other\n"_qs : text);
            QCOMPARE(form->CurrentFileName() == path(u"c"_qs), goesOn);
        }
        QCOMPARE(dialogs.saveChangesAsked, asked ? 1 : 0);
        QCOMPARE(readBytes(path(u"a"_qs)), savedTo == u"a"_qs ? crlf(text) : aBefore);
        QCOMPARE(readBytes(path(u"b"_qs)), savedTo == u"b"_qs ? crlf(text) : bBefore);
    }

    // "&Exit", "&Close" and the close box all ask, and all stop at Cancel.
    void everyWayOfClosingAsks_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Exit") << u"Exit1"_qs;
        QTest::newRow("Close") << u"bbClose"_qs;
        QTest::newRow("close box") << u"close box"_qs;
    }
    void everyWayOfClosingAsks() {
        QFETCH(QString, way);
        const QHash<QString, std::function<void()>> ways = {
            {u"Exit1"_qs, [this] { control<QAction>(u"Exit1"_qs)->trigger(); }},
            {u"bbClose"_qs, [this] { click(u"bbClose"_qs); }},
            // The window system's close request, as the close box sends it.
            {u"close box"_qs, [this] { form->windowHandle()->close(); }},
        };
        const std::function<void()> close = ways.value(way);
        run({u"open"_qs, u"type"_qs});
        dialogs.saveChangesAnswers = {Dialogs::SaveChoice::Cancel, Dialogs::SaveChoice::Discard};
        close();
        QVERIFY(form->isVisible());
        QCOMPARE(dialogs.saveChangesAsked, 1);
        close();
        QVERIFY(!form->isVisible());
        QCOMPARE(dialogs.saveChangesAsked, 2);
        QCOMPARE(readBytes(path(u"a"_qs)), ScriptA);
    }

    // Bytes through Open and then "&Save" and "Save &As": only line breaks change, to CR LF.
    void roundTrip_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<int>("lines");

        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n") << 3;
        QTest::newRow("lone LF") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n") << 3;
        QTest::newRow("lone CR") << QByteArray("a\rb\r") << QByteArray("a\r\nb\r\n") << 3;
        QTest::newRow("mixed") << QByteArray("a\r\n\rb\n\r\nc\n\r")
                               << QByteArray("a\r\n\r\nb\r\n\r\nc\r\n\r\n") << 7;
        QTest::newRow("LF CR is two breaks")
            << QByteArray("a\n\rb") << QByteArray("a\r\n\r\nb") << 3;
        QTest::newRow("no final break") << QByteArray("a\r\nb") << QByteArray("a\r\nb") << 2;
        QTest::newRow("empty file") << QByteArray() << QByteArray() << 1;
        QTest::newRow("only a break") << QByteArray("\n") << QByteArray("\r\n") << 2;
        QTest::newRow("Cyrillic") << QByteArray("say \"\xcf\xf0\xe8\xe2\xe5\xf2 \xa8\xb8\"\r\n")
                                  << QByteArray("say \"\xcf\xf0\xe8\xe2\xe5\xf2 \xa8\xb8\"\r\n")
                                  << 2;
        QTest::newRow("no-break space")
            << QByteArray("a\xa0\xa0 b") << QByteArray("a\xa0\xa0 b") << 1;
        QByteArray all;
        QByteArray allSaved;
        for (int value = 0; value < 256; ++value) {
            all += char(value);
            allSaved +=
                value == '\n' || value == '\r' ? QByteArray("\r\n") : QByteArray(1, char(value));
        }
        QTest::newRow("all 256 byte values") << all << allSaved << 3;
    }
    void roundTrip() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, saved);
        QFETCH(int, lines);
        QVERIFY(writeBytes(path(u"a"_qs), bytes));
        run({u"open"_qs, u"save as"_qs});
        QCOMPARE(area()->document()->blockCount(), lines);
        QCOMPARE(readBytes(path(u"b"_qs)), saved);

        // An edit and its removal enable "&Save", which writes the same bytes again.
        type(u"x"_qs);
        QTest::keyClick(area(), Qt::Key_Backspace);
        QVERIFY(save1()->isEnabled());
        run({u"save"_qs});
        QCOMPARE(readBytes(path(u"b"_qs)), saved);
        QVERIFY(dialogs.errors.isEmpty());
    }

    // Appended lines and typed text reach the file as shown, no-break space included.
    void appendedAndTypedTextSavedAsShown() {
        run({u"append"_qs});
        type(u"\u00a0Щ\u00a0x"_qs);
        run({u"save as"_qs});
        const QStringList lines = buildConfig(Settings{});
        QCOMPARE(readBytes(path(u"b"_qs)), lines.join(u"\r\n"_qs).toLatin1() + "\r\n\xa0\xd9\xa0x");
        QCOMPARE(heldText(area()), lines.join(u'\n') + u"\n\u00a0Щ\u00a0x"_qs);
    }
    // Another program changes the file between Open and Save: nothing is written unasked.
    void changedFileAskedBeforeSave_data() {
        QTest::addColumn<Dialogs::ChangedFileChoice>("answer");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("savedTo");
        using C = Dialogs::ChangedFileChoice;
        QTest::newRow("overwrite") << C::Overwrite << true << u"a"_qs;
        QTest::newRow("save elsewhere") << C::SaveElsewhere << true << u"b"_qs;
        QTest::newRow("cancel") << C::Cancel << false << QString();
    }
    void changedFileAskedBeforeSave() {
        QFETCH(Dialogs::ChangedFileChoice, answer);
        QFETCH(bool, written);
        QFETCH(QString, savedTo);
        run({u"open"_qs, u"type"_qs});
        const QByteArray theirs = "bind w +forward\r\nbind s +back\r\nname game\r\n";
        QVERIFY(writeBytes(path(u"a"_qs), theirs));
        dialogs.confirmAnswers = {false, false, false}; // no reload offered meanwhile
        dialogs.changedAnswers = {answer};
        dialogs.saveAnswers = {Dialogs::FileChoice{true, path(u"b"_qs)}};
        const QString text = heldText(area());

        QCOMPARE(form->findChild<FileCommands *>()->Save1Click(), written);
        QCOMPARE(dialogs.changedQuestions.size(), 1);
        QVERIFY(dialogs.changedQuestions.constFirst().startsWith(
            QDir::toNativeSeparators(path(u"a"_qs)) + u" was changed by another program"_qs));
        QCOMPARE(readBytes(path(u"a"_qs)), savedTo == u"a"_qs ? crlf(text) : theirs);
        QCOMPARE(readBytes(path(u"b"_qs)),
                 savedTo == u"b"_qs ? crlf(text) : QByteArray("<unreadable>"));
        QCOMPARE(heldText(area()), text);
        QVERIFY(dialogs.errors.isEmpty());
    }

    // The file watcher offers to reload a file changed on disk; the question says when the
    // window's text would be lost.
    void changeOnDiskOffersReload_data() {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("reload");
        QTest::newRow("reload") << false << true;
        QTest::newRow("reload over unsaved text") << true << true;
        QTest::newRow("keep unsaved text") << true << false;
    }
    void changeOnDiskOffersReload() {
        QFETCH(bool, edited);
        QFETCH(bool, reload);
        run({u"open"_qs});
        if (edited)
            run({u"type"_qs});
        const QString before = heldText(area());
        dialogs.confirmAnswers = {reload};
        QVERIFY(writeBytes(path(u"a"_qs), "echo theirs\r\n"));
        QTRY_COMPARE(dialogs.questions.size(), 1);
        QCOMPARE(dialogs.questions.constFirst().contains(u"unsaved changes"_qs), edited);
        QCOMPARE(heldText(area()), reload ? u"echo theirs\n"_qs : before);
        // A change already offered is not offered again.
        QTest::qWait(300);
        QCOMPARE(dialogs.questions.size(), 1);
        QCOMPARE(readBytes(path(u"a"_qs)), QByteArray("echo theirs\r\n"));
    }

    // Our own saves replace the file by renaming, which the watcher sees: no question follows.
    void ownSaveAsksNothing() {
        run({u"open"_qs, u"type"_qs, u"save"_qs, u"type"_qs, u"save"_qs});
        QTest::qWait(400);
        QVERIFY(dialogs.questions.isEmpty());
        QVERIFY(dialogs.changedQuestions.isEmpty());
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(readBytes(path(u"a"_qs)), ScriptA + "xx");
        // The watch goes on after the rename.
        QVERIFY(writeBytes(path(u"a"_qs), "echo theirs\r\n"));
        QTRY_COMPARE(dialogs.questions.size(), 1);
    }

    void deletedFileSaidAndSaveRecreatesIt() {
        run({u"open"_qs, u"type"_qs});
        QVERIFY(QFile::remove(path(u"a"_qs)));
        QTRY_COMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages.constFirst().startsWith(QDir::toNativeSeparators(path(u"a"_qs)) +
                                                         u" was deleted"_qs));
        QCOMPARE(heldText(area()), u"bind w +forward\nbind s +back\nx"_qs);
        run({u"save"_qs});
        QCOMPARE(readBytes(path(u"a"_qs)), ScriptA + "x");
        QVERIFY(dialogs.changedQuestions.isEmpty());
    }

    // "Clear" is one edit that undo takes back; unsaved text is asked about first.
    void clearIsUndoable() {
        run({u"open"_qs, u"append"_qs});
        const QString before = heldText(area());
        dialogs.saveChangesAnswers = {Dialogs::SaveChoice::Cancel};
        run({u"clear"_qs});
        QCOMPARE(dialogs.saveChangesAsked, 1);
        QCOMPARE(heldText(area()), before);
        run({u"clear"_qs});
        QCOMPARE(dialogs.saveChangesAsked, 2);
        QCOMPARE(heldText(area()), QString());
        run({u"undo"_qs});
        QCOMPARE(heldText(area()), before);
        QCOMPARE(readBytes(path(u"a"_qs)), ScriptA);
    }

    void encodingsShownAndKept_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("encoding");
        const QByteArray utf8 = u"say \"Привет\"\r\n"_qs.toUtf8();
        QTest::newRow("Windows-1251") << QByteArray("say \"\xcf\xf0\xe8\xe2\xe5\xf2\"\r\n")
                                      << u"say \"Привет\"\n"_qs << u"Windows-1251"_qs;
        QTest::newRow("UTF-8") << utf8 << u"say \"Привет\"\n"_qs << u"UTF-8"_qs;
        QTest::newRow("UTF-8 with BOM")
            << "\xEF\xBB\xBF" + utf8 << u"say \"Привет\"\n"_qs << u"UTF-8 with BOM"_qs;
    }
    // Read in its encoding, shown right, and saved back in it: the old bytes stay as they were.
    void encodingsShownAndKept() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QFETCH(QString, encoding);
        QVERIFY(writeBytes(path(u"a"_qs), bytes));
        run({u"open"_qs});
        QCOMPARE(heldText(area()), shown);
        auto *indicator = control<QToolButton>(u"EncodingButton"_qs);
        QCOMPARE(indicator->text(), encoding);
        type(u"ёж"_qs);
        run({u"save"_qs});
        const QByteArray saved = readBytes(path(u"a"_qs));
        QVERIFY(saved.startsWith(bytes));
        QVERIFY(dialogs.questions.isEmpty());
        QCOMPARE(scriptfile::load(path(u"a"_qs)).text, shown + u"ёж"_qs);
    }

    // The encoding for the next save is chosen in the status bar; text the chosen encoding
    // cannot hold is refused as ever.
    void encodingChosenForTheNextSave() {
        QVERIFY(writeBytes(path(u"a"_qs), u"say \"ё\"\r\n"_qs.toUtf8()));
        run({u"open"_qs});
        auto *indicator = control<QToolButton>(u"EncodingButton"_qs);
        QVERIFY(form->statusBar()->isAncestorOf(indicator));
        indicator->menu()->actions().at(0)->trigger(); // Windows-1251
        QCOMPARE(indicator->text(), u"Windows-1251"_qs);
        QVERIFY(save1()->isEnabled());
        run({u"save"_qs});
        QCOMPARE(readBytes(path(u"a"_qs)), QByteArray("say \"\xb8\"\r\n"));
        run({u"type unencodable"_qs, u"save"_qs});
        QCOMPARE(dialogs.errors.size(), 1);
        QCOMPARE(readBytes(path(u"a"_qs)), QByteArray("say \"\xb8\"\r\n"));
        indicator->menu()->actions().at(1)->trigger(); // UTF-8
        run({u"save"_qs});
        QCOMPARE(readBytes(path(u"a"_qs)), u"say \"ё\"\r\n中"_qs.toUtf8());
        // A new script is Windows-1251.
        QTest::keyClick(area(), Qt::Key_A, Qt::ControlModifier);
        dialogs.saveChangesAnswers = {Dialogs::SaveChoice::Discard};
        run({u"open other"_qs});
        QCOMPARE(indicator->text(), u"Windows-1251"_qs);
    }

    // UTF-16 is read, and saving it as Windows-1251 is offered at once: the game cannot run it.
    void utf16OffersWindows1251_data() {
        QTest::addColumn<bool>("accept");
        QTest::newRow("saved as Windows-1251") << true;
        QTest::newRow("kept in UTF-16") << false;
    }
    void utf16OffersWindows1251() {
        QFETCH(bool, accept);
        const QByteArray utf16("\xFF\xFE"
                               "e\0c\0h\0o\0 \0\x16\x04\r\0\n\0",
                               16);
        QVERIFY(writeBytes(path(u"a"_qs), utf16));
        dialogs.confirmAnswers = {accept};
        run({u"open"_qs});
        QCOMPARE(heldText(area()), u"echo Ж\n"_qs);
        QCOMPARE(dialogs.questions.size(), 1);
        QVERIFY(dialogs.questions.constFirst().contains(u"cannot run a UTF-16 file"_qs));
        QCOMPARE(readBytes(path(u"a"_qs)), accept ? QByteArray("echo \xc6\r\n") : utf16);
        QCOMPARE(control<QToolButton>(u"EncodingButton"_qs)->text(),
                 accept ? u"Windows-1251"_qs : u"UTF-16 LE with BOM"_qs);
    }

    // A binary file is not opened unasked; refused, the window keeps its text and its file.
    void notAScriptAsked_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("openAnyway");
        const QByteArray elf("\x7f"
                             "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0",
                             16);
        QTest::newRow("NUL bytes, refused") << elf << false;
        QTest::newRow("NUL bytes, opened anyway") << elf << true;
        QTest::newRow("control characters") << QByteArray("\x01\x02\x03\x04\x05\x06 ab") << false;
    }
    void notAScriptAsked() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, openAnyway);
        run({u"open other"_qs, u"type"_qs});
        const QString before = heldText(area());
        QVERIFY(writeBytes(path(u"a"_qs), bytes));
        dialogs.confirmAnswers = {openAnyway};
        run({u"open"_qs});
        QCOMPARE(dialogs.questions.size(), 1);
        QVERIFY(dialogs.questions.constFirst().contains(u"does not look like a console script"_qs));
        QCOMPARE(form->CurrentFileName(), openAnyway ? path(u"a"_qs) : path(u"c"_qs));
        if (openAnyway) {
            run({u"type"_qs, u"undo"_qs, u"save"_qs});
            QCOMPARE(readBytes(path(u"a"_qs)), bytes);
        } else {
            QCOMPARE(heldText(area()), before);
        }
    }

    // A giant line is refused with its number and length; a pipe is said to be no file.
    void refusedFilesChangeNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("giant line") << u"long.cs"_qs << u"line 2 is 70000 characters long"_qs;
#ifdef Q_OS_UNIX
        QTest::newRow("pipe") << u"pipe.cs"_qs << u"it is a pipe, a device or a socket"_qs;
        QTest::newRow("link to a device") << u"zero.cs"_qs << u"it is a pipe, a device"_qs;
        QTest::newRow("link in a loop") << u"loop.cs"_qs << u"a link that leads to no file"_qs;
#endif
    }
    void refusedFilesChangeNothing() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QVERIFY(writeBytes(path(u"long.cs"_qs), "echo a\r\n" + QByteArray(70000, 'x')));
#ifdef Q_OS_UNIX
        QVERIFY(mkfifo(QFile::encodeName(path(u"pipe.cs"_qs)).constData(), 0600) == 0);
        QVERIFY(QFile::link(u"/dev/zero"_qs, path(u"zero.cs"_qs)));
        QVERIFY(QFile::link(path(u"loop.cs"_qs), path(u"loop.cs"_qs)));
#endif
        run({u"open"_qs, u"type"_qs});
        const QString before = heldText(area());
        openFile(name);
        QCOMPARE(dialogs.errors.size(), 1);
        QVERIFY2(dialogs.errors.constFirst().contains(reason),
                 qPrintable(dialogs.errors.constFirst()));
        QVERIFY(dialogs.errors.constFirst().startsWith(u"Cannot open "_qs +
                                                       QDir::toNativeSeparators(path(name))));
        QCOMPARE(heldText(area()), before);
        QCOMPARE(form->CurrentFileName(), path(u"a"_qs));
    }

    // The bytes the game reads from the window's text, in the file's encoding.
    void scriptBytesInTheFilesEncoding() {
        QVERIFY(writeBytes(path(u"a"_qs), "\xEF\xBB\xBF"
                                          "echo \xD1\x91\r\n"));
        run({u"open"_qs});
        const FileCommands *files = form->findChild<FileCommands *>();
        QCOMPARE(files->scriptBytes().bytes, QByteArray("\xEF\xBB\xBF"
                                                        "echo \xD1\x91\r\n"));
    }
};

QTEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
