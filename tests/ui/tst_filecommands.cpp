/*
 * Tests the main window's file commands (open, save, save as, clear, close, encoding choice and
 * watching the file on disk) against real files in a temporary folder, with a fake dialog object
 * standing in for every question and file chooser. Each test starts from init, which writes fresh
 * files, builds new windows around the fake and fills `events`, a table that maps step names to
 * user actions. `run` plays a list of those names in order, so data rows describe scenarios as
 * sequences of steps. The tests queue answers on the fake before the step that asks, then check
 * what it recorded, the bytes on disk and the window's state. Nearly all tests drive the commands
 * through the window's actions and buttons; one builds a standalone FileCommands around its own
 * loader.
 */
#include "builder/configbuilder.h"
#include "model/settings.h"
#include "script/codepage.h"
#include "script/scriptfile.h"
#include "ui/app/application.h"
#include "ui/app/mainwindow.h"
#include "ui/commands/filecommands.h"
#include "ui/files/dialogs.h"
#include "windowtesting.h"
#include "wording/filewording.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <functional>

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

// Pairs of description and pattern separated by '|'. dialogsGetTheScriptFilter requires both the
// open and save dialogs to receive exactly this string.
const QString ScriptFilter = u"Config files|*.cfg;*.cs|Config files *.cs|*.cs|"
                             u"default config files *.cfg|*.cfg|All files|*"_s;

// The script files the tests work on, by short name.
const QByteArray ScriptA = "bind w +forward\r\nbind s +back\r\n";
// openOfTheTextShownKeepsTheMark types this same text by hand before opening "c", so that the load
// finds its own text already shown.
const QByteArray ScriptC = "echo other\r\n";

// A file that cannot be opened, such as a missing file or a folder, yields the marker
// "<unreadable>" rather than an empty array. Comparisons can then tell "no file" from "empty
// file", as the folder-in-place row and changedFileAskedBeforeSave do for "a" and "b".
QByteArray readBytes(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

// Succeeds only when the open works and every byte is written, so a short write fails the QVERIFY
// around it.
bool writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The text exactly as the area holds it, no-break spaces included.
QString heldText(const QPlainTextEdit *area) {
    // Each block's text keeps U+00A0, which QTextDocument::toPlainText turns into a plain space.
    // Joining blocks with '\n' gives one line per block, including an empty last block after a
    // final break.
    QStringList lines;
    for (QTextBlock block = area->document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines.join(u'\n');
}

// Produces the bytes a save is expected to write for the given text, using the same encodeScript
// the program uses. A failed encoding gives an empty array.
QByteArray crlf(const QString &text) {
    return encodeScript(text).valueOr(QByteArray());
}

} // namespace

// Fixture over testing::WindowTest, which supplies `windows`, `form`, `control<>` and
// `endProgram`. Each slot runs between init and cleanup, so tests share no files or window state.
class TestFileCommands : public testing::WindowTest {
    Q_OBJECT
  private:
    // Recreated in init and released in cleanup after the program ends, so every test starts with
    // the same "a", "c", "folder" and "big".
    std::unique_ptr<QTemporaryDir> dir;
    // Passed to createWindows and reset before the windows are built. Tests push answers into its
    // lists before the command that asks, and read back the filters, suggestions, questions,
    // messages and errors it recorded.
    testing::FakeDialogs dialogs;
    // Maps step names used by data rows to actions. It is filled in init because the lambdas
    // capture `this` and act on that test's windows.
    QHash<QString, std::function<void()>> events;

    // Looked up by object name on each call, so it always refers to the current window's "&Save"
    // action.
    QAction *save1() const { return control<QAction>(u"Save1"_s); }
    QPlainTextEdit *area() const { return form->scriptArea(); }
    // The document's modified flag. It can stay set after a save, as saveWritesTheFileOpened
    // shows, so the tests use Save's enabled state, not this flag, to judge unsaved work.
    bool marked() const { return area()->document()->isModified(); }

    // The files by short name: "a" and "c" hold scripts, "b" is where "Save As" writes,
    // "folder" is a folder, "big" too long a file to open, "none/b.cs" in a missing folder.
    QString path(const QString &name) const {
        // The table is built once for all tests, but the path is resolved against the current
        // temporary folder on each call. A name missing from the table is used as a file name, so
        // path("locked.cs") gives that file in the folder.
        static const QHash<QString, QString> files = {
            {u"a"_s, u"a.cs"_s},           {u"b"_s, u"b.cs"_s},     {u"c"_s, u"c.cfg"_s},
            {u"folder"_s, u"folder.cs"_s}, {u"big"_s, u"big.cs"_s}, {u"missing"_s, u"missing.cs"_s},
            {u"none"_s, u"none/b.cs"_s}};
        return dir->filePath(files.value(name, name));
    }
    // Inverse of `path` for the five names rows compare against. Any other name comes back
    // unchanged, so an empty current file name matches the rows' empty `none`.
    QString shortName(const QString &fileName) const {
        const QStringList names = {u"a"_s, u"b"_s, u"c"_s, u"folder"_s, u"none"_s};
        for (const QString &name : names) {
            if (fileName == path(name))
                return name;
        }
        return fileName;
    }

    // Types as a user would, at the end of the text; works for any character.
    void type(const QString &text) {
        // Focus and an end cursor make the keys land after the existing text. After an open,
        // typing "x" gives the file's text plus "x", which is the ScriptA + "x" that several tests
        // expect on disk.
        area()->setFocus();
        area()->moveCursor(QTextCursor::End);
        // One key event per QChar, with no key code and the character as text. This inserts
        // characters that have no key, such as the unencodable one.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, area(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    void openFile(const QString &name) {
        // The answer is queued before the trigger, so the open dialog finds a file already chosen
        // when the command asks.
        dialogs.openAnswers << Dialogs::FileChoice{true, path(name)};
        control<QAction>(u"Open1"_s)->trigger();
    }
    void saveAs(const QString &name) {
        // An empty name queues no answer, which the data rows treat as a cancelled save dialog.
        if (!name.isEmpty())
            dialogs.saveAnswers << Dialogs::FileChoice{true, path(name)};
        control<QAction>(u"SaveAs1"_s)->trigger();
    }
    void click(const QString &button) {
        // A real mouse click, so the button's clicked signal runs as it does for a user.
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    }
    // Steps run in the order listed, and later steps see the state earlier ones left.
    void run(const QStringList &sequence) {
        for (const QString &event : sequence) {
            const auto found = events.constFind(event);
            // An unknown step name ends the whole test run with qFatal instead of failing one row,
            // so a misspelt step in a data table cannot pass silently.
            if (found == events.cend())
                qFatal("no event %s", qPrintable(event));
            (*found)();
        }
    }

  private Q_SLOTS:
    // Files are written before the windows exist, so the first open in a test sees exactly these
    // bytes.
    void init() {
        dialogs = testing::FakeDialogs();
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        QVERIFY(writeBytes(path(u"a"_s), ScriptA));
        QVERIFY(writeBytes(path(u"c"_s), ScriptC));
        // A directory named with the script suffix lets "open folder" and "save as folder" reach a
        // path that passes the filter but is no file.
        QVERIFY(QDir(dir->path()).mkdir(u"folder.cs"_s));
        QFile big(path(u"big"_s));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // One byte over MaxScriptBytes is the smallest size the loader refuses. "open failing" and
        // openErrorChangesNothing depend on that size.
        QVERIFY(big.resize(scriptfile::MaxScriptBytes + 1)); // sparse: costs no disk
        big.close();

        // The windows are built around the fake, so all their questions go to `dialogs` instead of
        // real dialogs.
        windows = createWindows(&dialogs);
        form = windows->mainWindow.get();
        // "append" clicks bbCompile, which adds the generated config lines. "open cancelled"
        // triggers Open with no answer queued, and "type unencodable" enters a character the
        // file's encoding cannot hold.
        events = {
            {u"type"_s, [this] { type(u"x"_s); }},
            {u"type unencodable"_s, [this] { type(u"中"_s); }},
            {u"append"_s, [this] { click(u"bbCompile"_s); }},
            {u"clear"_s, [this] { click(u"bbClear"_s); }},
            {u"undo"_s, [this] { QTest::keyClick(area(), Qt::Key_Z, Qt::ControlModifier); }},
            {u"open"_s, [this] { openFile(u"a"_s); }},
            {u"open other"_s, [this] { openFile(u"c"_s); }},
            {u"open cancelled"_s, [this] { control<QAction>(u"Open1"_s)->trigger(); }},
            {u"open missing"_s, [this] { openFile(u"missing"_s); }},
            {u"open folder"_s, [this] { openFile(u"folder"_s); }},
            {u"open failing"_s, [this] { openFile(u"big"_s); }},
            {u"save"_s, [this] { save1()->trigger(); }},
            {u"save as"_s, [this] { saveAs(u"b"_s); }},
            {u"save as cancelled"_s, [this] { saveAs(QString()); }},
            {u"save as folder"_s, [this] { saveAs(u"folder"_s); }},
            {u"save as missing folder"_s, [this] { saveAs(u"none"_s); }},
            {u"folder in place of a"_s,
             [this] {
                 // The file "a" is replaced by a folder of the same name after it was opened, so a
                 // following "&Save" cannot create it.
                 QVERIFY(QFile::remove(path(u"a"_s)));
                 QVERIFY(QDir(dir->path()).mkdir(u"a.cs"_s));
             }},
        };
    }
    // The program ends before the folder is reset, so the windows are gone before the temporary
    // folder and its files are removed.
    void cleanup() {
        endProgram();
        form = nullptr;
        dir.reset();
    }

    // Each row gives a step sequence and the expected Save state, current file's short name and
    // number of errors after it.
    void saveState_data() {
        QTest::addColumn<QStringList>("sequence");
        QTest::addColumn<bool>("saveEnabled");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("errorsShown");

        const QString none;
        const QString a = u"a"_s;
        const QString b = u"b"_s;
        QTest::newRow("start") << QStringList() << false << none << 0;
        QTest::newRow("typing without a file") << QStringList{u"type"_s} << false << none << 0;
        QTest::newRow("append without a file") << QStringList{u"append"_s} << false << none << 0;
        // An open sets the file and the text from it; with no edit, Save stays disabled.
        QTest::newRow("open that changes the text") << QStringList{u"open"_s} << false << a << 0;
        QTest::newRow("open over typed text")
            << QStringList{u"type"_s, u"open"_s} << false << a << 0;
        // Opening the file already shown ends with Save enabled, as openOfTheTextShownKeepsTheMark
        // also finds.
        QTest::newRow("open of the text shown")
            << QStringList{u"open"_s, u"open"_s} << true << a << 0;
        QTest::newRow("open cancelled, disabled")
            << QStringList{u"open cancelled"_s} << false << none << 0;
        // A cancelled open after an edit keeps the current file and Save's enabled state.
        QTest::newRow("open cancelled, enabled")
            << QStringList{u"open"_s, u"type"_s, u"open cancelled"_s} << true << a << 0;
        QTest::newRow("open of a missing file")
            << QStringList{u"open missing"_s} << false << none << 0;
        QTest::newRow("open of a missing file, enabled")
            << QStringList{u"open"_s, u"type"_s, u"open missing"_s} << true << a << 0;
        QTest::newRow("open of a folder") << QStringList{u"open folder"_s} << false << none << 0;
        // Only the oversized file produces an error; a missing file or a folder is refused without
        // one.
        QTest::newRow("open failing") << QStringList{u"open failing"_s} << false << none << 1;
        QTest::newRow("open failing after an open")
            << QStringList{u"open"_s, u"open failing"_s} << false << a << 1;
        QTest::newRow("open failing, enabled")
            << QStringList{u"open"_s, u"type"_s, u"open failing"_s} << true << a << 1;
        QTest::newRow("edit after open") << QStringList{u"open"_s, u"type"_s} << true << a << 0;
        QTest::newRow("append after open") << QStringList{u"open"_s, u"append"_s} << true << a << 0;
        // Clearing text that matches its file leaves Save disabled. After an edit, the same clear
        // leaves it enabled.
        QTest::newRow("clear, disabled") << QStringList{u"open"_s, u"clear"_s} << false << a << 0;
        QTest::newRow("clear, enabled")
            << QStringList{u"open"_s, u"type"_s, u"clear"_s} << true << a << 0;
        // A successful save disables Save, and the current file stays "a".
        QTest::newRow("save") << QStringList{u"open"_s, u"type"_s, u"save"_s} << false << a << 0;
        QTest::newRow("edit after save")
            << QStringList{u"open"_s, u"type"_s, u"save"_s, u"type"_s} << true << a << 0;
        QTest::newRow("save as") << QStringList{u"open"_s, u"type"_s, u"save as"_s} << false << b
                                 << 0;
        // Save As from a new script makes "b" the current file, and a later edit enables Save for
        // it.
        QTest::newRow("edit after save as without a file")
            << QStringList{u"type"_s, u"save as"_s, u"type"_s} << true << b << 0;
        QTest::newRow("save as cancelled, enabled")
            << QStringList{u"open"_s, u"type"_s, u"save as cancelled"_s} << true << a << 0;
        QTest::newRow("save as cancelled, disabled")
            << QStringList{u"type"_s, u"save as cancelled"_s} << false << none << 0;
        // The typed character cannot be encoded, so the save fails with one error, and Save stays
        // enabled with "a" current.
        QTest::newRow("save failing")
            << QStringList{u"open"_s, u"type unencodable"_s, u"save"_s} << true << a << 1;
        QTest::newRow("save as failing, enabled")
            << QStringList{u"open"_s, u"type"_s, u"save as folder"_s} << true << a << 1;
        // A failed Save As leaves Save as it was, here disabled after an unedited open, and keeps
        // "a" current.
        QTest::newRow("save as failing, disabled")
            << QStringList{u"open"_s, u"save as folder"_s} << false << a << 1;
        // Without a file, the failed Save As leaves no current file.
        QTest::newRow("save as failing without a file")
            << QStringList{u"type"_s, u"save as folder"_s} << false << none << 1;
    }
    void saveState() {
        QFETCH(QStringList, sequence);
        QFETCH(bool, saveEnabled);
        QFETCH(QString, current);
        QFETCH(int, errorsShown);
        run(sequence);
        QCOMPARE(save1()->isEnabled(), saveEnabled);
        // Compares short names so rows can say "a" or "b" instead of full paths.
        QCOMPARE(shortName(form->currentFileName()), current);
        QCOMPARE(dialogs.errors.size(), errorsShown);
    }

    // One open and one save dialog means each recorded list holds one entry. The open dialog's
    // default suffix must be "cs".
    void dialogsGetTheScriptFilter() {
        run({u"open"_s, u"save as"_s});
        QCOMPARE(dialogs.openFilters, QStringList(ScriptFilter));
        QCOMPARE(dialogs.openSuffixes, QStringList(u"cs"_s));
        QCOMPARE(dialogs.saveFilters, QStringList(ScriptFilter));
    }

    // Save As and the keyboard picture's export propose the open file's folder: the script
    // under its own name, the picture under the script's name with ".png". Without a file the
    // dialog starts where it was last left.
    void saveDialogsProposeTheOpenFile_data() {
        QTest::addColumn<QStringList>("sequence");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("proposed");
        const QString saveAs = u"SaveAs1"_s;
        const QString picture = u"ExportKeyboardPicture1"_s;
        // An opened "c.cfg" is proposed under its own name with its own suffix. The picture export
        // replaces the suffix, proposing "c.png".
        QTest::newRow("save as, opened") << QStringList{u"open other"_s} << saveAs << u"c.cfg"_s;
        // After Save As to "b", the next proposal is "b", the file last saved to, not "a".
        QTest::newRow("save as, saved elsewhere")
            << QStringList{u"open"_s, u"save as"_s} << saveAs << u"b.cs"_s;
        // Without a file, the fake receives an empty suggestion, recorded as a list with one empty
        // string.
        QTest::newRow("save as, new script") << QStringList{u"type"_s} << saveAs << QString();
        QTest::newRow("picture, opened") << QStringList{u"open other"_s} << picture << u"c.png"_s;
        QTest::newRow("picture, new script") << QStringList{u"type"_s} << picture << QString();
    }
    void saveDialogsProposeTheOpenFile() {
        QFETCH(QStringList, sequence);
        QFETCH(QString, command);
        QFETCH(QString, proposed);
        run(sequence);
        // Drops suggestions made during the sequence, such as the Save As in the second row, so
        // only the tested command's suggestion is compared.
        dialogs.saveSuggestions.clear();
        control<QAction>(command)->trigger();
        QCOMPARE(dialogs.saveSuggestions,
                 QStringList(proposed.isEmpty() ? QString() : dir->filePath(proposed)));
    }

    void openReplacesTheWholeText() {
        type(u"old"_s);
        openFile(u"a"_s);
        // The file's CR LF breaks show as '\n', and the typed "old" is gone entirely.
        QCOMPARE(area()->toPlainText(), u"bind w +forward\nbind s +back\n"_s);
        QVERIFY(!marked());
        QVERIFY(!save1()->isEnabled());
    }

    // The file's text comes in as one change, with the cursor and the view at its start, and
    // nothing to undo: the text shown before cannot come back into the opened file.
    void openStartsAtTheTopWithNothingToUndo() {
        // Three appends and a typed character make the text long enough to scroll. The scroll
        // check confirms this precondition, so the later zero means the open moved the view.
        run({u"append"_s, u"append"_s, u"append"_s, u"type"_s});
        QVERIFY(area()->verticalScrollBar()->value() > 0);
        // The spy is made after the setup, so it counts only the open's changes. Exactly one means
        // the text was replaced in a single step.
        QSignalSpy changed(area(), &QPlainTextEdit::textChanged);
        openFile(u"a"_s);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(area()->textCursor().position(), 0);
        QCOMPARE(area()->verticalScrollBar()->value(), 0);
        QVERIFY(!area()->document()->isUndoAvailable());
        // Undo is pressed despite being unavailable, and the opened text must survive unchanged
        // and unmarked.
        run({u"undo"_s});
        QCOMPARE(heldText(area()), u"bind w +forward\nbind s +back\n"_s);
        QVERIFY(!marked());
    }

    // A load that finds its own text shown leaves the mark set: the next "&Save" still has
    // work to do.
    void openOfTheTextShownKeepsTheMark() {
        type(u"echo other"_s);
        // Return adds the final break, so the shown text equals the file's loaded text, "echo
        // other\n".
        QTest::keyClick(area(), Qt::Key_Return);
        openFile(u"c"_s);
        QCOMPARE(form->currentFileName(), path(u"c"_s));
        QVERIFY(marked());
        QVERIFY(save1()->isEnabled());
        QCOMPARE(area()->toPlainText(), u"echo other\n"_s);
    }

    void saveWritesTheFileOpened() {
        run({u"open"_s, u"type"_s, u"save"_s});
        // The typed "x" follows the last CR LF with no break of its own, since only line breaks
        // are converted on save.
        QCOMPARE(readBytes(path(u"a"_s)), ScriptA + "x");
        QVERIFY(marked());
    }

    // "&Save" writes where the user last saved, never back over the file opened.
    void saveAfterSaveAs() {
        // Two typed characters in total: one before Save As to "b", one after, giving the "xx"
        // expected in "b".
        run({u"open"_s, u"type"_s, u"save as"_s, u"type"_s});
        QVERIFY(save1()->isEnabled());
        run({u"save"_s});
        // "a" keeps its original bytes even though it was the file opened.
        QCOMPARE(readBytes(path(u"a"_s)), ScriptA);
        QCOMPARE(readBytes(path(u"b"_s)), ScriptA + "xx");
        QVERIFY(!save1()->isEnabled());
    }

    void saveAfterSaveAsWithoutOpen() {
        // Append, Save As to "b", clear and type "x": the final save writes only "x" to "b". Only
        // one save filter was recorded, so the save dialog did not open again.
        run({u"append"_s, u"save as"_s, u"clear"_s, u"type"_s, u"save"_s});
        QCOMPARE(readBytes(path(u"b"_s)), QByteArray("x"));
        QCOMPARE(dialogs.saveFilters.size(), 1);
    }

    // After an open and an edit, "Clear" leaves "&Save" enabled, and it writes zero bytes.
    void saveAfterClearWritesAnEmptyFile() {
        run({u"open"_s, u"type"_s, u"clear"_s, u"save"_s});
        // Zero bytes on disk, not a missing file, which readBytes would report as "<unreadable>".
        QCOMPARE(readBytes(path(u"a"_s)), QByteArray());
        QVERIFY(dialogs.errors.isEmpty());
    }

    void openErrorChangesNothing() {
        run({u"open"_s, u"type"_s, u"open failing"_s});
        QCOMPARE(dialogs.errors.size(), 1);
        // The message starts with the native path of the refused file; the rest of the reason is
        // not fixed here.
        QVERIFY(dialogs.errors.constFirst().startsWith(
            u"Cannot open "_s + QDir::toNativeSeparators(path(u"big"_s)) + u": the file is "_s));
        QCOMPARE(area()->toPlainText(), u"bind w +forward\nbind s +back\nx"_s);
        QVERIFY(marked());
        // After the failed open, Save still targets "a", and "big" keeps its size.
        run({u"save"_s});
        QCOMPARE(readBytes(path(u"a"_s)), ScriptA + "x");
        QCOMPARE(QFileInfo(path(u"big"_s)).size(), scriptfile::MaxScriptBytes + 1);
    }

    // A file that exists but cannot be opened (locked, no permission): no portable way makes
    // one for every user, root included, so the reading is replaced here.
    void unreadableFileChangesNothing() {
        // Builds a FileCommands outside the main window, with its own text area, Save action and
        // parent. Its last argument replaces the loader, so a refused open can be produced on any
        // system.
        QPlainTextEdit text;
        QAction save(nullptr);
        save.setEnabled(false);
        QWidget window;
        FileCommands commands(
            &text, &save, &dialogs, &window,
            [](const QString &fileName) -> Result<scriptfile::LoadedScript, FileProblem> {
                // Every name except the locked one goes to the real loader, so opening "a" works
                // as usual.
                if (!fileName.endsWith(u"locked.cs"_s))
                    return scriptfile::load(fileName);
                // The refusal carries the kind, the path and a system reason. The error shown
                // later is built from these parts.
                FileProblem refused;
                refused.kind = FileProblem::Kind::CannotOpen;
                refused.path = fileName;
                refused.systemReason = u"Permission denied"_s;
                return Failure(refused);
            });
        const QString locked = path(u"locked.cs"_s);
        // The locked file really exists with content, so only the loader's refusal keeps it out.
        // Its bytes are checked unchanged at the end.
        QVERIFY(writeBytes(locked, "echo locked\r\n"));

        dialogs.openAnswers << Dialogs::FileChoice{true, path(u"a"_s)};
        commands.open();
        text.moveCursor(QTextCursor::End);
        text.insertPlainText(u"x"_s);
        // The action handed to the constructor is the one the commands enable once the text is
        // edited.
        QVERIFY(save.isEnabled());
        dialogs.openAnswers << Dialogs::FileChoice{true, locked};
        commands.open();

        // The system reason appears verbatim after the native path, followed by the sentence that
        // the window's script was not changed.
        QCOMPARE(dialogs.errors,
                 QStringList(u"Cannot open "_s + QDir::toNativeSeparators(locked) +
                             u": Permission denied. The script in the window was not changed."_s));
        QCOMPARE(commands.currentFileName(), path(u"a"_s));
        QCOMPARE(text.toPlainText(), u"bind w +forward\nbind s +back\nx"_s);
        QVERIFY(text.document()->isModified());
        QVERIFY(save.isEnabled());
        // save returns true on success and writes to "a", the file still current after the refused
        // open.
        QVERIFY(commands.save());
        QCOMPARE(readBytes(path(u"a"_s)), ScriptA + "x");
        QCOMPARE(readBytes(locked), QByteArray("echo locked\r\n"));
    }

    void writeFailureKeepsFileAndState_data() {
        QTest::addColumn<QStringList>("sequence");
        QTest::addColumn<QString>("command");
        // Each row's message is checked by prefix after braces are replaced with native paths.
        QTest::addColumn<QString>("error");  // {name} stands for that file's path
        QTest::addColumn<bool>("fileStood"); // a file of that name was there to keep
        QTest::addColumn<QByteArray>("aAfterwards");

        // For example, `.arg(u"folder")` gives "Cannot save the script to {folder}: ", and the
        // test later swaps "{folder}" for that folder's native path.
        const QString cannotCreate = u"Cannot save the script to {%1}: "_s;
        const QString unencodable =
            u"line 3 holds the character U+4E2D '中', which the Windows-1251 code page does not "
            u"have."_s;
        // fileStood is false because no file exists at the target, so the message must say nothing
        // was written.
        QTest::newRow("save as onto a folder")
            << QStringList{u"open"_s, u"type"_s} << u"save as folder"_s
            << cannotCreate.arg(u"folder") + u"it is a folder."_s << false << ScriptA;
        QTest::newRow("save as onto a folder, save disabled")
            << QStringList{u"open"_s} << u"save as folder"_s
            << cannotCreate.arg(u"folder") + u"it is a folder."_s << false << ScriptA;
        QTest::newRow("save as into a missing folder")
            << QStringList{u"open"_s, u"type"_s} << u"save as missing folder"_s
            << cannotCreate.arg(u"none") << false << ScriptA;
        // Here "a" itself became a folder, so "a" reads as the unreadable marker afterwards.
        QTest::newRow("save onto a folder that took the file's place")
            << QStringList{u"open"_s, u"type"_s, u"folder in place of a"_s} << u"save"_s
            << cannotCreate.arg(u"a") + u"it is a folder."_s << false << QByteArray("<unreadable>");
        // The only row where the target file existed. Its message must end by saying the file on
        // disk is as it was, and "a" keeps ScriptA.
        QTest::newRow("save of a character the file cannot hold")
            << QStringList{u"open"_s, u"type unencodable"_s} << u"save"_s
            << cannotCreate.arg(u"a") + unencodable << true << ScriptA;
        // Save As to a new name fails in encoding, so "b" is never created.
        QTest::newRow("save as of a character the file cannot hold")
            << QStringList{u"open"_s, u"type unencodable"_s} << u"save as"_s
            << cannotCreate.arg(u"b") + unencodable << false << ScriptA;
    }
    void writeFailureKeepsFileAndState() {
        QFETCH(QStringList, sequence);
        QFETCH(QString, command);
        QFETCH(QString, error);
        QFETCH(bool, fileStood);
        QFETCH(QByteArray, aAfterwards);
        run(sequence);
        // The state before the command is recorded, so every row can require that a failed write
        // changes none of it.
        const bool enabled = save1()->isEnabled();
        const QString current = form->currentFileName();
        const QString text = area()->toPlainText();
        run({command});

        // Each braced short name becomes the native path that the message shows.
        for (const QString &name : {u"a"_s, u"b"_s, u"folder"_s, u"none"_s})
            error.replace(u'{' + name + u'}', QDir::toNativeSeparators(path(name)));
        QCOMPARE(dialogs.errors.size(), 1);
        const QString shown = dialogs.errors.constFirst();
        // Compared by prefix, because the message goes on with a closing sentence checked below.
        QVERIFY2(shown.startsWith(error), qPrintable(shown));
        // It says whether the file on disk is as it was, or that no file was written at all.
        QVERIFY2(shown.endsWith(fileStood ? keptAfterFailedSave()
                                          : fileSentence(FileSentence::NothingWritten)),
                 qPrintable(shown));
        QCOMPARE(save1()->isEnabled(), enabled);
        QCOMPARE(form->currentFileName(), current);
        QCOMPARE(area()->toPlainText(), text);
        QCOMPARE(readBytes(path(u"a"_s)), aAfterwards);
        // In every row the folder survives and "b" never appears, including rows that target them.
        QVERIFY(QFileInfo(path(u"folder"_s)).isDir());
        QVERIFY(!QFileInfo::exists(path(u"b"_s)));
        // No temporary file is left behind.
        QStringList leftOver = QDir(dir->path()).entryList(QDir::Files | QDir::Hidden);
        // Only files that init or the sequence made may remain. QDir::Files leaves the directories
        // out, and QDir::Hidden includes dot-named temporaries.
        for (const QString &name : {u"a.cs"_s, u"c.cfg"_s, u"big.cs"_s})
            leftOver.removeAll(name);
        QCOMPARE(leftOver, QStringList());
    }

    void unsavedWorkIsNotDroppedUnasked_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("sequence");
        // answer is what the save-changes question returns; asked is whether it was shown; goesOn
        // is whether the close or open finishes.
        QTest::addColumn<Dialogs::SaveChoice>("answer");
        QTest::addColumn<QString>("saveAsTo"); // empty: the save dialog is cancelled
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<QString>("savedTo"); // the file that receives the text, if any

        using C = Dialogs::SaveChoice;
        const QString none;
        const QString close = u"close"_s;
        const QString open = u"open"_s;
        const QStringList edited = {u"open"_s, u"type"_s};
        const QStringList typed = {u"type"_s};
        // Every row is added twice, named "close, ..." and "open, ...", since both commands must
        // treat unsaved text alike.
        for (const QString &command : {close, open}) {
            const auto row = [&command](const char *name) -> QTestData & {
                return QTest::addRow("%s, %s", qPrintable(command), name);
            };
            // No text and no file means nothing to lose, so neither command asks.
            row("empty text") << command << QStringList() << C::Cancel << none << false << true
                              << none;
            row("text as opened") << command << QStringList{u"open"_s} << C::Cancel << none << false
                                  << true << none;
            row("text as saved") << command << QStringList{u"open"_s, u"type"_s, u"save"_s}
                                 << C::Cancel << none << false << true << none;
            // Text saved to "b" through Save As counts as saved, so there is no question.
            row("text as saved elsewhere") << command << QStringList{u"type"_s, u"save as"_s}
                                           << C::Cancel << none << false << true << none;
            // Emptied, the text differs from the file on disk.
            row("cleared") << command << QStringList{u"open"_s, u"clear"_s} << C::Cancel << none
                           << true << false << none;
            row("typed and cleared without a file") << command << QStringList{u"type"_s, u"clear"_s}
                                                    << C::Cancel << none << false << true << none;
            // Discarded at "Clear", the text is still in the undo history.
            row("cleared unsaved text") << command << QStringList{u"open"_s, u"type"_s, u"clear"_s}
                                        << C::Cancel << none << true << false << none;
            // Answering Save writes the edit to "a" and the command goes on.
            row("Save") << command << edited << C::Save << none << true << true << u"a"_s;
            // Without a file, the Save answer goes through the save dialog. The queued "b"
            // receives the text and the command goes on.
            row("Save without a file")
                << command << typed << C::Save << u"b"_s << true << true << u"b"_s;
            // A cancelled save dialog after the Save answer stops the command with nothing
            // written.
            row("Save without a file, dialog cancelled")
                << command << typed << C::Save << none << true << false << none;
            // A save that fails in encoding stops the command, so the text is not lost.
            row("Save failing") << command << QStringList{u"open"_s, u"type unencodable"_s}
                                << C::Save << none << true << false << none;
            // Undone after a save, the text is back to the file opened and loses its mark,
            // but the file holds the edit.
            row("Save when Save is disabled")
                << command << QStringList{u"open"_s, u"type"_s, u"save"_s, u"undo"_s} << C::Save
                << none << true << true << u"a"_s;
            row("Discard") << command << edited << C::Discard << none << true << true << none;
            row("Cancel") << command << edited << C::Cancel << none << true << false << none;
            // Appended lines without a file count as unsaved and are asked about.
            row("Cancel, appended lines") << command << QStringList{u"append"_s} << C::Cancel
                                          << none << true << false << none;
            // A failed Save As leaves the text unsaved, so it is still asked about.
            row("Cancel, after a failed save as")
                << command << QStringList{u"type"_s, u"save as folder"_s} << C::Cancel << none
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
        const QByteArray aBefore = readBytes(path(u"a"_s));
        const QByteArray bBefore = readBytes(path(u"b"_s));
        // The sequence may already have asked, as the clearing rows do, so the counter is reset to
        // count only the command's own question.
        dialogs.saveChangesAsked = 0;
        dialogs.saveChangesAnswers = {answer};
        // A save-as target is queued only when the row names one. An empty column leaves the save
        // dialog without an answer.
        if (!saveAsTo.isEmpty())
            dialogs.saveAnswers = {Dialogs::FileChoice{true, path(saveAsTo)}};
        // The open dialog's filter count before the command. An open that goes on shows the dialog
        // once more, and a stopped one does not show it.
        const qsizetype opensShown = dialogs.openFilters.size();

        if (command == u"close"_s) {
            control<QAction>(u"Exit1"_s)->trigger();
            // The window stays visible exactly when the close was stopped.
            QCOMPARE(form->isVisible(), !goesOn);
        } else {
            openFile(u"c"_s);
            QCOMPARE(dialogs.openFilters.size(), opensShown + (goesOn ? 1 : 0));
            QCOMPARE(area()->toPlainText(), goesOn ? u"echo other\n"_s : text);
            QCOMPARE(form->currentFileName() == path(u"c"_s), goesOn);
        }
        QCOMPARE(dialogs.saveChangesAsked, asked ? 1 : 0);
        // The expected bytes for the file named in savedTo are the encoded shown text. Every other
        // file keeps what it held before the command.
        QCOMPARE(readBytes(path(u"a"_s)), savedTo == u"a"_s ? crlf(text) : aBefore);
        QCOMPARE(readBytes(path(u"b"_s)), savedTo == u"b"_s ? crlf(text) : bBefore);
    }

    // "&Exit", "&Close" and the close box all ask, and all stop at Cancel.
    void everyWayOfClosingAsks_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Exit") << u"Exit1"_s;
        QTest::newRow("Close") << u"bbClose"_s;
        QTest::newRow("close box") << u"close box"_s;
    }
    void everyWayOfClosingAsks() {
        QFETCH(QString, way);
        // The three ways reach the same close handling by different routes: an action, a button
        // and the window system's close request.
        const QHash<QString, std::function<void()>> ways = {
            {u"Exit1"_s, [this] { control<QAction>(u"Exit1"_s)->trigger(); }},
            {u"bbClose"_s, [this] { click(u"bbClose"_s); }},
            // The window system's close request, as the close box sends it.
            {u"close box"_s, [this] { form->windowHandle()->close(); }},
        };
        const std::function<void()> close = ways.value(way);
        run({u"open"_s, u"type"_s});
        // Cancel answers the first close, and Discard answers the second, which then closes the
        // window.
        dialogs.saveChangesAnswers = {Dialogs::SaveChoice::Cancel, Dialogs::SaveChoice::Discard};
        close();
        QVERIFY(form->isVisible());
        QCOMPARE(dialogs.saveChangesAsked, 1);
        close();
        QVERIFY(!form->isVisible());
        QCOMPARE(dialogs.saveChangesAsked, 2);
        // Discarding writes nothing, so "a" keeps ScriptA.
        QCOMPARE(readBytes(path(u"a"_s)), ScriptA);
    }

    // Bytes through Open and then "&Save" and "Save &As": only line breaks change, to CR LF.
    void roundTrip_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<int>("lines");

        // "a\r\nb\r\n" holds two breaks, giving three blocks: "a", "b" and an empty last one.
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n") << 3;
        QTest::newRow("lone LF") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n") << 3;
        QTest::newRow("lone CR") << QByteArray("a\rb\r") << QByteArray("a\r\nb\r\n") << 3;
        // The breaks are CR LF, CR, LF, CR LF, LF and a final CR: six breaks make seven blocks,
        // and each is saved as CR LF.
        QTest::newRow("mixed") << QByteArray("a\r\n\rb\n\r\nc\n\r")
                               << QByteArray("a\r\n\r\nb\r\n\r\nc\r\n\r\n") << 7;
        // A LF followed by a CR is two breaks, not one pair, so there are three blocks and two CR
        // LF on save.
        QTest::newRow("LF CR is two breaks")
            << QByteArray("a\n\rb") << QByteArray("a\r\n\r\nb") << 3;
        // With no final break, the save adds none.
        QTest::newRow("no final break") << QByteArray("a\r\nb") << QByteArray("a\r\nb") << 2;
        // An empty file gives one empty block and saves as zero bytes.
        QTest::newRow("empty file") << QByteArray() << QByteArray() << 1;
        QTest::newRow("only a break") << QByteArray("\n") << QByteArray("\r\n") << 2;
        // Bytes outside ASCII must come back exactly as read.
        QTest::newRow("Cyrillic") << QByteArray("say \"\xcf\xf0\xe8\xe2\xe5\xf2 \xa8\xb8\"\r\n")
                                  << QByteArray("say \"\xcf\xf0\xe8\xe2\xe5\xf2 \xa8\xb8\"\r\n")
                                  << 2;
        // The two bytes before the space must survive the round trip unchanged and not become
        // plain spaces.
        QTest::newRow("no-break space")
            << QByteArray("a\xa0\xa0 b") << QByteArray("a\xa0\xa0 b") << 1;
        // The text area breaks lines at U+2029, U+FDD0 and U+FDD1; a file's line does not.
        QTest::newRow("UTF-8 paragraph separator in a line")
            << QByteArray("say \xd0\xaf\xe2\x80\xa9x\r\n")
            << QByteArray("say \xd0\xaf\xe2\x80\xa9x\r\n") << 2;
        // These characters sit inside a single line, so the text stays one block and the bytes are
        // saved unchanged.
        QTest::newRow("UTF-8 non-characters in a line")
            << QByteArray("\xef\xb7\x90\xef\xb7\x91\xd0\xaf\xe2\x80\xa9\xef\xb7\x90")
            << QByteArray("\xef\xb7\x90\xef\xb7\x91\xd0\xaf\xe2\x80\xa9\xef\xb7\x90") << 1;
        // Byte 10 and byte 13 are not adjacent in this run, with 11 and 12 between them, so they
        // are two separate breaks. That gives three blocks, with each break saved as CR LF.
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
        QVERIFY(writeBytes(path(u"a"_s), bytes));
        // Open reads "a" and Save As writes "b", so "b" shows what the round trip made of the
        // bytes.
        run({u"open"_s, u"save as"_s});
        QCOMPARE(area()->document()->blockCount(), lines);
        QCOMPARE(readBytes(path(u"b"_s)), saved);

        // An edit and its removal enable "&Save", which writes the same bytes again.
        type(u"x"_s);
        // The backspace restores the text exactly, yet Save stays enabled, and the second save
        // must write the same bytes.
        QTest::keyClick(area(), Qt::Key_Backspace);
        QVERIFY(save1()->isEnabled());
        run({u"save"_s});
        QCOMPARE(readBytes(path(u"b"_s)), saved);
        QVERIFY(dialogs.errors.isEmpty());
    }

    // Appended lines and typed text reach the file as shown, no-break space included.
    void appendedAndTypedTextSavedAsShown() {
        run({u"append"_s});
        type(u"\u00a0Щ\u00a0x"_s);
        run({u"save as"_s});
        // The lines "append" adds for default settings. The expected file joins them with CR LF,
        // then puts a break before the typed text, matching the '\n' between them in the area.
        const QStringList lines = buildConfig(Settings{});
        // The typed characters appear as single bytes after the last break, with the no-break
        // spaces intact.
        QCOMPARE(readBytes(path(u"b"_s)), lines.join(u"\r\n"_s).toLatin1() + "\r\n\xa0\xd9\xa0x");
        QCOMPARE(heldText(area()), lines.join(u'\n') + u"\n\u00a0Щ\u00a0x"_s);
    }
    // Another program changes the file between Open and Save: nothing is written unasked.
    void changedFileAskedBeforeSave_data() {
        QTest::addColumn<Dialogs::ChangedFileChoice>("answer");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("savedTo");
        using C = Dialogs::ChangedFileChoice;
        QTest::newRow("overwrite") << C::Overwrite << true << u"a"_s;
        QTest::newRow("save elsewhere") << C::SaveElsewhere << true << u"b"_s;
        QTest::newRow("cancel") << C::Cancel << false << QString();
    }
    void changedFileAskedBeforeSave() {
        QFETCH(Dialogs::ChangedFileChoice, answer);
        QFETCH(bool, written);
        QFETCH(QString, savedTo);
        run({u"open"_s, u"type"_s});
        // Another program's version of "a", written after the open and the edit.
        const QByteArray theirs = "bind w +forward\r\nbind s +back\r\nname game\r\n";
        QVERIFY(writeBytes(path(u"a"_s), theirs));
        dialogs.confirmAnswers = {false, false, false}; // no reload offered meanwhile
        dialogs.changedAnswers = {answer};
        // Used only by the "save elsewhere" answer, which goes through the save dialog to "b".
        dialogs.saveAnswers = {Dialogs::FileChoice{true, path(u"b"_s)}};
        const QString text = heldText(area());

        // Calls save directly on the window's FileCommands; it returns whether anything was
        // written.
        QCOMPARE(form->findChild<FileCommands *>()->save(), written);
        QCOMPARE(dialogs.changedQuestions.size(), 1);
        QVERIFY(dialogs.changedQuestions.constFirst().startsWith(
            QDir::toNativeSeparators(path(u"a"_s)) + u" was changed by another program"_s));
        // Overwrite writes the window's text to "a". Save elsewhere writes it to "b" and leaves
        // the other program's bytes in "a". Cancel writes neither file, so "b" stays unreadable.
        QCOMPARE(readBytes(path(u"a"_s)), savedTo == u"a"_s ? crlf(text) : theirs);
        QCOMPARE(readBytes(path(u"b"_s)),
                 savedTo == u"b"_s ? crlf(text) : QByteArray("<unreadable>"));
        // The window's text stays the same whatever the answer.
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
        run({u"open"_s});
        if (edited)
            run({u"type"_s});
        const QString before = heldText(area());
        // One answer for the reload question the watcher raises.
        dialogs.confirmAnswers = {reload};
        QVERIFY(writeBytes(path(u"a"_s), "echo theirs\r\n"));
        // The watcher reports through the event loop, so QTRY waits for the question instead of
        // checking at once.
        QTRY_COMPARE(dialogs.questions.size(), 1);
        // The question mentions unsaved changes exactly when the text was edited after the open.
        QCOMPARE(dialogs.questions.constFirst().contains(u"unsaved changes"_s), edited);
        QCOMPARE(heldText(area()), reload ? u"echo theirs\n"_s : before);
        // A change already offered is not offered again.
        QTest::qWait(300);
        QCOMPARE(dialogs.questions.size(), 1);
        // Neither answer writes to the file: reload reads it, and keeping the text leaves it
        // alone.
        QCOMPARE(readBytes(path(u"a"_s)), QByteArray("echo theirs\r\n"));
    }

    // Our own saves replace the file by renaming, which the watcher sees: no question follows.
    void ownSaveAsksNothing() {
        // Two saves in a row, each replacing the file the watcher follows.
        run({u"open"_s, u"type"_s, u"save"_s, u"type"_s, u"save"_s});
        // Gives the watcher time to report any change it saw before checking that nothing was
        // asked.
        QTest::qWait(400);
        QVERIFY(dialogs.questions.isEmpty());
        QVERIFY(dialogs.changedQuestions.isEmpty());
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(readBytes(path(u"a"_s)), ScriptA + "xx");
        // The watch goes on after the rename.
        QVERIFY(writeBytes(path(u"a"_s), "echo theirs\r\n"));
        // A change by another program after the saves is still noticed, so the watch follows the
        // replaced file.
        QTRY_COMPARE(dialogs.questions.size(), 1);
    }

    void deletedFileSaidAndSaveRecreatesIt() {
        run({u"open"_s, u"type"_s});
        QVERIFY(QFile::remove(path(u"a"_s)));
        // The deletion is told by a message, not a question, and the window's text stays as
        // edited.
        QTRY_COMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages.constFirst().text.startsWith(
            QDir::toNativeSeparators(path(u"a"_s)) + u" was deleted"_s));
        QCOMPARE(heldText(area()), u"bind w +forward\nbind s +back\nx"_s);
        // The save recreates "a" with the window's text, and no changed-file question is asked for
        // a file that is gone.
        run({u"save"_s});
        QCOMPARE(readBytes(path(u"a"_s)), ScriptA + "x");
        QVERIFY(dialogs.changedQuestions.isEmpty());
    }

    // "Clear" is one edit that undo takes back; unsaved text is asked about first.
    void clearIsUndoable() {
        run({u"open"_s, u"append"_s});
        const QString before = heldText(area());
        // A single Cancel, so the first clear is refused. The second clear is still asked and goes
        // ahead.
        dialogs.saveChangesAnswers = {Dialogs::SaveChoice::Cancel};
        run({u"clear"_s});
        QCOMPARE(dialogs.saveChangesAsked, 1);
        QCOMPARE(heldText(area()), before);
        run({u"clear"_s});
        QCOMPARE(dialogs.saveChangesAsked, 2);
        QCOMPARE(heldText(area()), QString());
        // One undo brings back the whole text the clear removed, and "a" on disk was never
        // touched.
        run({u"undo"_s});
        QCOMPARE(heldText(area()), before);
        QCOMPARE(readBytes(path(u"a"_s)), ScriptA);
    }

    // Whatever differs from the file on disk is unsaved, an emptied text too; a new script
    // only where it differs from nothing.
    void emptiedTextIsUnsaved_data() {
        QTest::addColumn<bool>("opened");
        QTest::newRow("opened file") << true;
        QTest::newRow("new script") << false;
    }
    void emptiedTextIsUnsaved() {
        QFETCH(bool, opened);
        if (opened)
            run({u"open"_s});
        else
            type(u"bind x +jump"_s);
        // Select all and delete empties the text by hand, without the Clear button.
        QTest::keyClick(area(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(area(), Qt::Key_Delete);
        QCOMPARE(heldText(area()), QString());
        // The title's trailing '*' marks unsaved text only for the opened file; an emptied new
        // script matches nothing and is not marked.
        QCOMPARE(form->windowTitle().endsWith(u'*'), opened);
        dialogs.saveChangesAnswers = {Dialogs::SaveChoice::Cancel};
        control<QAction>(u"Exit1"_s)->trigger();
        // The new script closes without a question, and "a" is never written in either case.
        QCOMPARE(dialogs.saveChangesAsked, opened ? 1 : 0);
        QCOMPARE(form->isVisible(), opened);
        QCOMPARE(readBytes(path(u"a"_s)), ScriptA);
    }

    // An opened file is shown on the script's tab, without the findings of the text before,
    // whose line numbers no longer match; a failed open changes neither.
    void openShowsTheScriptWithoutOldFindings_data() {
        QTest::addColumn<QString>("open");
        QTest::addColumn<bool>("shown");
        QTest::newRow("another file") << u"open other"_s << true;
        QTest::newRow("the same file again") << u"open"_s << true;
        QTest::newRow("failed") << u"open failing"_s << false;
    }
    void openShowsTheScriptWithoutOldFindings() {
        QFETCH(QString, open);
        QFETCH(bool, shown);
        run({u"open"_s});
        // A check fills the results tree so that the open has findings to remove. The page is then
        // moved away from the script's tab to see whether the open brings it back.
        click(u"bbCheck"_s);
        auto *results = control<QTreeWidget>(u"CheckResults"_s);
        QVERIFY(results->isVisible());
        QVERIFY(results->topLevelItemCount() > 0);
        form->pages()->setCurrentWidget(control<QWidget>(u"TabSheet3"_s));
        run({open});
        // A successful open shows the script's tab and hides and empties the results. A failed
        // open leaves the tab and the findings as they were.
        QCOMPARE(form->pages()->currentWidget() == control<QWidget>(u"TabSheet5"_s), shown);
        QCOMPARE(results->isHidden(), shown);
        QCOMPARE(results->topLevelItemCount() == 0, shown);
    }

    void encodingsShownAndKept_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("encoding");
        // Each row pairs file bytes with the text they must show and the name the encoding button
        // must report.
        const QByteArray utf8 = u"say \"Привет\"\r\n"_s.toUtf8();
        QTest::newRow("Windows-1251") << QByteArray("say \"\xcf\xf0\xe8\xe2\xe5\xf2\"\r\n")
                                      << u"say \"Привет\"\n"_s << u"Windows-1251"_s;
        QTest::newRow("UTF-8") << utf8 << u"say \"Привет\"\n"_s << u"UTF-8"_s;
        QTest::newRow("UTF-8 with BOM")
            << "\xEF\xBB\xBF" + utf8 << u"say \"Привет\"\n"_s << u"UTF-8 with BOM"_s;
    }
    // Read in its encoding, shown right, and saved back in it: the old bytes stay as they were.
    void encodingsShownAndKept() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QFETCH(QString, encoding);
        QVERIFY(writeBytes(path(u"a"_s), bytes));
        run({u"open"_s});
        QCOMPARE(heldText(area()), shown);
        auto *indicator = control<QToolButton>(u"EncodingButton"_s);
        QCOMPARE(indicator->text(), encoding);
        // Characters beyond ASCII are typed after the final break, so the save must encode them in
        // the file's own encoding.
        type(u"ёж"_s);
        run({u"save"_s});
        const QByteArray saved = readBytes(path(u"a"_s));
        // The old bytes, BOM included, must start the saved file unchanged, with no question about
        // the encoding.
        QVERIFY(saved.startsWith(bytes));
        QVERIFY(dialogs.questions.isEmpty());
        // Loading the saved file again gives the shown text plus the typed characters.
        QCOMPARE(scriptfile::load(path(u"a"_s)).value().text, shown + u"ёж"_s);
    }

    // The encoding for the next save is chosen in the status bar; text the chosen encoding
    // cannot hold is refused as ever.
    void encodingChosenForTheNextSave() {
        QVERIFY(writeBytes(path(u"a"_s), u"say \"ё\"\r\n"_s.toUtf8()));
        run({u"open"_s});
        auto *indicator = control<QToolButton>(u"EncodingButton"_s);
        QVERIFY(form->statusBar()->isAncestorOf(indicator));
        indicator->menu()->actions().at(0)->trigger(); // Windows-1251
        QCOMPARE(indicator->text(), u"Windows-1251"_s);
        QVERIFY(save1()->isEnabled());
        run({u"save"_s});
        // After choosing Windows-1251 in the menu, Save is enabled and writes the same text in
        // that encoding.
        QCOMPARE(readBytes(path(u"a"_s)), QByteArray("say \"\xb8\"\r\n"));
        // The typed character cannot be saved in the chosen encoding: one error, and the file
        // keeps its bytes.
        run({u"type unencodable"_s, u"save"_s});
        QCOMPARE(dialogs.errors.size(), 1);
        QCOMPARE(readBytes(path(u"a"_s)), QByteArray("say \"\xb8\"\r\n"));
        indicator->menu()->actions().at(1)->trigger(); // UTF-8
        run({u"save"_s});
        // After switching to UTF-8, the same save succeeds, and the character follows the final
        // break.
        QCOMPARE(readBytes(path(u"a"_s)), u"say \"ё\"\r\n中"_s.toUtf8());
        // A new script is Windows-1251.
        QTest::keyClick(area(), Qt::Key_A, Qt::ControlModifier);
        dialogs.saveChangesAnswers = {Dialogs::SaveChoice::Discard};
        // The Discard answer lets the open go on, and "c", which holds only ASCII bytes, is
        // reported as Windows-1251.
        run({u"open other"_s});
        QCOMPARE(indicator->text(), u"Windows-1251"_s);
    }

    // The menu's arrow sits beside the encoding's name, never over it, for the longest name too.
    void encodingArrowBesideTheName() {
        auto *indicator = control<QToolButton>(u"EncodingButton"_s);
        // The longest encoding name, so the size hint is checked at its widest.
        indicator->setText(u"UTF-16 LE with BOM"_s);
        const int arrow = indicator->style()->pixelMetric(QStyle::PM_MenuButtonIndicator);
        const int text = indicator->fontMetrics().horizontalAdvance(indicator->text());
        // The button's size hint must be at least the text width plus the menu indicator's width.
        QVERIFY2(indicator->sizeHint().width() >= text + arrow,
                 qPrintable(u"%1 px for %2 px of text and a %3 px arrow"_s
                                .arg(indicator->sizeHint().width())
                                .arg(text)
                                .arg(arrow)));
    }

    // UTF-16 is read, and saving it as Windows-1251 is offered at once: the game cannot run it.
    void utf16OffersWindows1251_data() {
        QTest::addColumn<bool>("accept");
        QTest::newRow("saved as Windows-1251") << true;
        QTest::newRow("kept in UTF-16") << false;
    }
    void utf16OffersWindows1251() {
        QFETCH(bool, accept);
        // The explicit length keeps the embedded NUL bytes, which a plain char pointer would stop
        // at.
        const QByteArray utf16("\xFF\xFE"
                               "e\0c\0h\0o\0 \0\x16\x04\r\0\n\0",
                               16);
        QVERIFY(writeBytes(path(u"a"_s), utf16));
        // One answer for the offer to save as Windows-1251, which comes straight after the open.
        dialogs.confirmAnswers = {accept};
        run({u"open"_s});
        QCOMPARE(heldText(area()), u"echo Ж\n"_s);
        QCOMPARE(dialogs.questions.size(), 1);
        QVERIFY(dialogs.questions.constFirst().contains(u"cannot run a UTF-16 file"_s));
        // Accepting rewrites the file at once; refusing leaves the UTF-16 bytes untouched and
        // keeps that encoding on the button.
        QCOMPARE(readBytes(path(u"a"_s)), accept ? QByteArray("echo \xc6\r\n") : utf16);
        QCOMPARE(control<QToolButton>(u"EncodingButton"_s)->text(),
                 accept ? u"Windows-1251"_s : u"UTF-16 LE with BOM"_s);
    }

    // A binary file is not opened unasked; refused, the window keeps its text and its file.
    void notAScriptAsked_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("openAnyway");
        // The length is given because the data holds NUL bytes.
        const QByteArray elf("\x7f"
                             "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0",
                             16);
        QTest::newRow("NUL bytes, refused") << elf << false;
        QTest::newRow("NUL bytes, opened anyway") << elf << true;
        // Control characters without any NUL are also enough to raise the question.
        QTest::newRow("control characters") << QByteArray("\x01\x02\x03\x04\x05\x06 ab") << false;
    }
    void notAScriptAsked() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, openAnyway);
        // "c" is opened and edited first, so a refusal must keep "c" as the current file and the
        // edit shown.
        run({u"open other"_s, u"type"_s});
        const QString before = heldText(area());
        QVERIFY(writeBytes(path(u"a"_s), bytes));
        dialogs.confirmAnswers = {openAnyway};
        run({u"open"_s});
        QCOMPARE(dialogs.questions.size(), 1);
        QVERIFY(dialogs.questions.constFirst().contains(u"does not look like a console script"_s));
        QCOMPARE(form->currentFileName(), openAnyway ? path(u"a"_s) : path(u"c"_s));
        if (openAnyway) {
            // A typed character and its undo enable Save. The save must then write back exactly
            // the bytes that were opened.
            run({u"type"_s, u"undo"_s, u"save"_s});
            QCOMPARE(readBytes(path(u"a"_s)), bytes);
        } else {
            QCOMPARE(heldText(area()), before);
        }
    }

    // A script Notepad saved as "autoexec.cfg.txt" (shown as "autoexec.cfg" where Windows
    // hides extensions) opens, and the player learns the name the game looks for.
    void hiddenTextExtensionTold_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("russian");
        QTest::addColumn<QString>("told");
        QTest::newRow("autoexec.cfg.txt")
            << u"autoexec.cfg.txt"_s << false << u"the game looks for autoexec.cfg itself"_s;
        QTest::newRow("in Russian") << u"keys.cs.txt"_s << true << u"игра ищет сам keys.cs"_s;
        QTest::newRow("the script's own name") << u"autoexec.cfg"_s << false << QString();
        QTest::newRow("a text") << u"notes.txt"_s << false << QString();
    }
    void hiddenTextExtensionTold() {
        QFETCH(QString, name);
        QFETCH(bool, russian);
        QFETCH(QString, told);
        // Switches the interface language once, so the message is checked in Russian.
        if (russian)
            form->language().switchToNext();
        // Names outside the path table pass through, so each row's file is made in the temporary
        // folder.
        QVERIFY(writeBytes(path(name), ScriptA));
        openFile(name);
        QCOMPARE(form->currentFileName(), path(name));
        QCOMPARE(area()->toPlainText(), u"bind w +forward\nbind s +back\n"_s);
        // An ordinary name, whether a script or a plain text, opens without any message.
        if (told.isEmpty()) {
            QVERIFY(dialogs.messages.isEmpty());
            return;
        }
        QCOMPARE(dialogs.messages.size(), 1);
        const QString text = dialogs.messages.constFirst().text;
        QVERIFY2(text.contains(QDir::toNativeSeparators(path(name))), qPrintable(text));
        QVERIFY2(text.contains(told), qPrintable(text));
    }

    // A giant line is refused with its number and length; a pipe is said to be no file.
    void refusedFilesChangeNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("giant line") << u"long.cs"_s << u"line 2 is 70000 characters long"_s;
#ifdef Q_OS_UNIX
        QTest::newRow("pipe") << u"pipe.cs"_s << u"it is a pipe, a device or a socket"_s;
        QTest::newRow("link to a device") << u"zero.cs"_s << u"it is a pipe, a device"_s;
        QTest::newRow("link in a loop") << u"loop.cs"_s << u"a link that leads to no file"_s;
#endif
    }
    void refusedFilesChangeNothing() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        // Two lines, the second 70000 characters long, which the open refuses with the line number
        // and length.
        QVERIFY(writeBytes(path(u"long.cs"_s), "echo a\r\n" + QByteArray(70000, 'x')));
#ifdef Q_OS_UNIX
        // A named pipe, a link to a device and a link that points to itself are made in every row,
        // though each row opens only one of them.
        QVERIFY(mkfifo(QFile::encodeName(path(u"pipe.cs"_s)).constData(), 0600) == 0);
        QVERIFY(QFile::link(u"/dev/zero"_s, path(u"zero.cs"_s)));
        QVERIFY(QFile::link(path(u"loop.cs"_s), path(u"loop.cs"_s)));
#endif
        // "a" is opened and edited first, so the refused open must leave that text and file in
        // place.
        run({u"open"_s, u"type"_s});
        const QString before = heldText(area());
        openFile(name);
        QCOMPARE(dialogs.errors.size(), 1);
        QVERIFY2(dialogs.errors.constFirst().contains(reason),
                 qPrintable(dialogs.errors.constFirst()));
        // Every refusal starts with the native path of the file that was chosen.
        QVERIFY(dialogs.errors.constFirst().startsWith(u"Cannot open "_s +
                                                       QDir::toNativeSeparators(path(name))));
        QCOMPARE(heldText(area()), before);
        QCOMPARE(form->currentFileName(), path(u"a"_s));
    }

    // The bytes the game reads from the window's text, in the file's encoding.
    void scriptBytesInTheFilesEncoding() {
        // A UTF-8 file with a BOM and a non-ASCII character.
        QVERIFY(writeBytes(path(u"a"_s), "\xEF\xBB\xBF"
                                         "echo \xD1\x91\r\n"));
        run({u"open"_s});
        const FileCommands *files = form->findChild<FileCommands *>();
        // scriptBytes encodes the window's text in the file's encoding, BOM and CR LF included, so
        // here it equals the file's bytes exactly.
        QCOMPARE(files->scriptBytes().value(), QByteArray("\xEF\xBB\xBF"
                                                          "echo \xD1\x91\r\n"));
    }
};

// QTEST_MAIN creates the application and runs every private slot with its data. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
