/*
 * Checks the main window's form-level undo and redo through the same controls a player uses. Each
 * test fills the form, runs a form command such as Clear all or Game defaults, and compares
 * formState snapshots taken before and after to show that undo brings back exactly the earlier
 * state. fillEverything, clearAllBy and undoBy are the shared drivers. Each chooses how to act
 * from a string in the data tables, so one test body covers the button, menu, Esc and Ctrl+Z
 * paths. init starts a new program for every test and cleanup ends it, so no undo history carries
 * over from one row to the next.
 */
#include "ui/app/mainwindow.h"
#include "ui/form/keypicker.h"
#include "windowtesting.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

class TestFormUndo : public testing::WindowTest {
    Q_OBJECT
  private:
    // Every control of the form as the player sees it, by object name.
    QStringList formState() const {
        // Pickers give "name=index/text", named line edits give "name=text" plus a disabled mark,
        // and check and radio buttons give "name on" or "name off". A change of index, text,
        // enablement or check state therefore shows up as a different string; for example,
        // ComboJump at index 5 reads "ComboJump=5/" followed by its text.
        QStringList state;
        for (KeyPicker *picker : form->pages()->findChildren<KeyPicker *>())
            state << picker->objectName() + u'=' + QString::number(picker->currentIndex()) + u'/' +
                         picker->currentText();
        for (QLineEdit *field : form->pages()->findChildren<QLineEdit *>()) {
            // Only line edits that have an object name are recorded; an unnamed one would add an
            // entry with an empty key.
            if (!field->objectName().isEmpty())
                state << field->objectName() + u'=' + field->text() +
                             (field->isEnabled() ? QString() : u" (disabled)"_s);
        }
        // findChildren on QAbstractButton also returns push buttons, which hold no form state, so
        // only check and radio buttons are kept.
        for (QAbstractButton *box : form->pages()->findChildren<QAbstractButton *>()) {
            if (qobject_cast<QCheckBox *>(box) || qobject_cast<QRadioButton *>(box))
                state << box->objectName() + (box->isChecked() ? u" on"_s : u" off"_s);
        }
        // The label and the scroll bar are looked up by name rather than by type; after
        // fillEverything the scroll bar entry reads "sensitivity=42".
        state << u"Label86="_s + control<QLabel>(u"Label86"_s)->text();
        state << u"sensitivity="_s + QString::number(sensitivity()->value());
        // Showing a tab raises it among its siblings: the order says nothing.
        state.sort();
        return state;
    }
    QScrollBar *sensitivity() const { return control<QScrollBar>(u"ScrollBar1"_s); }
    // The tests read this menu action for its enabled state, for its caption naming the next step
    // to take back, and for its shortcut.
    QAction *undoCommand() const { return form->mainMenu().undoItem; }
    // This widget appears after a form command and offers a button that takes it back; the tests
    // check its visibility alongside undoCommand.
    QWidget *offer() const { return control<QWidget>(u"UndoOffer"_s); }

    // Gives every kind of control a non-default value so that Clear all has something to remove
    // everywhere: a radio button, the scroll bar at 42, each picker, three text fields, three
    // number fields and every second check box.
    void fillEverything() {
        control<QRadioButton>(u"RadioButton2"_s)->click();
        sensitivity()->setValue(42);
        const auto pickers = form->findChildren<KeyPicker *>();
        // Picker i gets index i modulo its item count, so neighbouring pickers hold different keys
        // and no index runs past the end; with 3 items, picker 4 gets index 1.
        for (int i = 0; i < pickers.size(); ++i)
            pickers[i]->setCurrentIndex(i % pickers[i]->count());
        // Text typed that selects nothing: still no value, but the player's own text.
        auto *forward = control<KeyPicker>(u"ComboForward"_s);
        // Index -1 drops the selection before typing, so "zz" remains typed text that matches no
        // item.
        forward->setCurrentIndex(-1);
        QTest::keyClicks(forward, u"zz"_s);
        for (const char16_t *name : {u"Edit2", u"AlName", u"MsgText"})
            control<QLineEdit>(QString::fromUtf16(name))->setText(u"text"_s);
        for (const char16_t *name : {u"N1", u"N2", u"N3"})
            QTest::keyClicks(control<QLineEdit>(QString::fromUtf16(name)), u"1,5"_s);
        control<QLineEdit>(u"N2"_s)->clear(); // N3 keeps its text, disabled
        const auto boxes = form->findChildren<QCheckBox *>();
        // Checking boxes 0, 2, 4 and so on leaves a mix of on and off, so a restore that set every
        // box to one state would fail the comparison.
        for (int i = 0; i < boxes.size(); i += 2)
            boxes[i]->setChecked(true);
    }

    // "button" clicks BitBtn1. Any other value presses Esc in Edit2 on the second tab, which
    // escapeClosesWhatIsOpenFirst shows also clears the whole form.
    void clearAllBy(const QString &how) {
        if (how == u"button") {
            QTest::mouseClick(control<QPushButton>(u"BitBtn1"_s), Qt::LeftButton);
        } else {
            // Edit2 sits on tab 1, which is shown first so the field is visible and can take focus
            // before the key is sent.
            form->pages()->setCurrentIndex(1);
            auto *name = control<QLineEdit>(u"Edit2"_s);
            name->setFocus();
            QTest::keyClick(name, Qt::Key_Escape);
        }
    }

    // "status button" first requires the offer to be shown and then clicks its button; "menu"
    // triggers the menu action; every other value sends Ctrl+Z to a focused control.
    void undoBy(const QString &how) {
        if (how == u"status button") {
            QVERIFY(offer()->isVisible());
            QTest::mouseClick(control<QPushButton>(u"bbUndoForm"_s), Qt::LeftButton);
        } else if (how == u"menu") {
            undoCommand()->trigger();
        } else {
            // Ctrl+Z where the focus is: a picker or a field keeps it for the form.
            form->pages()->setCurrentIndex(how == u"ctrl+z in picker" ? 0 : 1);
            QWidget *target =
                control<QWidget>(how == u"ctrl+z in picker" ? u"ComboJump"_s : u"Edit2"_s);
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        }
    }

  private Q_SLOTS:
    // Every test starts a new program, so the undo history begins empty.
    void init() { startProgram(nullptr); }
    void cleanup() { endProgram(); }

    // A new form has no history: the command is disabled, no offer is shown, and the action
    // already carries the standard Undo key sequence.
    void nothingToUndoAtStart() {
        QVERIFY(!undoCommand()->isEnabled());
        QVERIFY(!offer()->isVisible());
        QCOMPARE(undoCommand()->shortcut(), QKeySequence(QKeySequence::Undo));
    }

    // Each row pairs a way to clear with a way to undo: Esc goes with Ctrl+Z in a field, and the
    // button goes with each of the other three undo paths.
    void clearAllIsUndoneInOneStep_data() {
        QTest::addColumn<QString>("clear");
        QTest::addColumn<QString>("undo");
        QTest::newRow("button, status button") << u"button"_s << u"status button"_s;
        QTest::newRow("button, menu") << u"button"_s << u"menu"_s;
        QTest::newRow("esc, ctrl+z in field") << u"esc"_s << u"ctrl+z in field"_s;
        QTest::newRow("button, ctrl+z in picker") << u"button"_s << u"ctrl+z in picker"_s;
    }
    // The snapshot is taken after fillEverything so that it holds non-default values. After the
    // clear the state must differ, ComboJD must have no key and the caption must name Clear all;
    // after the undo the snapshot must return exactly.
    void clearAllIsUndoneInOneStep() {
        QFETCH(QString, clear);
        QFETCH(QString, undo);
        fillEverything();
        const QStringList before = formState();
        clearAllBy(clear);
        QVERIFY(formState() != before);
        QVERIFY(control<KeyPicker>(u"ComboJD"_s)->keyValue().isEmpty());
        QVERIFY(undoCommand()->isEnabled());
        QVERIFY(undoCommand()->text().contains(u"Clear all"_s));
        QVERIFY(offer()->isVisible());

        undoBy(undo);
        QCOMPARE(formState(), before);
        // One step: nothing is left to take back.
        QVERIFY(!undoCommand()->isEnabled());
        QVERIFY(!offer()->isVisible());
    }

    // Each form command is a step of its own: undo goes back through them, the last first,
    // redo forward again, and a new command drops what was undone.
    void historyGoesBackAndForward_data() {
        QTest::addColumn<QString>("keys");
        QTest::newRow("menu") << u"menu"_s;
        QTest::newRow("keys in a picker") << u"keys"_s;
    }
    void historyGoesBackAndForward() {
        QFETCH(QString, keys);
        auto *redoCommand = form->mainMenu().redoItem;
        auto *jump = control<KeyPicker>(u"ComboJump"_s);
        // In "keys" mode, ComboJump on tab 0 receives Ctrl+Z to go back and Ctrl+Shift+Z to go
        // forward, so the form's keys are tested while a picker has the focus.
        const auto step = [&](bool back) {
            if (keys == u"menu") {
                (back ? undoCommand() : redoCommand)->trigger();
                return;
            }
            form->pages()->setCurrentIndex(0);
            jump->setFocus();
            QTest::keyClick(jump, Qt::Key_Z,
                            back ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        };
        // Four commands build the history: fill, Game defaults, then Clear all twice. The
        // snapshots filled, defaults and cleared record each state, and the second clear leaves
        // cleared unchanged.
        fillEverything();
        const QStringList filled = formState();
        form->mainMenu().gameDefaultsItem->trigger();
        const QStringList defaults = formState();
        control<QPushButton>(u"BitBtn1"_s)->click();
        const QStringList cleared = formState();
        control<QPushButton>(u"BitBtn1"_s)->click();
        // Nothing has been undone yet, so there is nothing to redo.
        QVERIFY(!redoCommand->isEnabled());
        QCOMPARE(redoCommand->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));

        // Clear all twice: the second takes nothing away, and is a step all the same.
        step(true);
        QCOMPARE(formState(), cleared);
        step(true);
        QCOMPARE(formState(), defaults);
        // After two steps back, the next undo is Game defaults and the next redo is the first
        // Clear all, so each caption names the command it would act on.
        QVERIFY(undoCommand()->text().contains(u"Game defaults"_s));
        QVERIFY(redoCommand->text().contains(u"Clear all"_s));
        step(true);
        QCOMPARE(formState(), filled);
        QVERIFY(!undoCommand()->isEnabled());
        QVERIFY(!offer()->isVisible());

        // Three redos replay defaults, then cleared, then the second clear, which leaves cleared
        // as it was; after that there is no step forward.
        step(false);
        QCOMPARE(formState(), defaults);
        step(false);
        QCOMPARE(formState(), cleared);
        step(false);
        QCOMPARE(formState(), cleared);
        QVERIFY(!redoCommand->isEnabled());

        // Undone and then a new command: nothing is left to do again.
        step(true);
        // Game defaults after one undo drops the second Clear all from the redo side. Undoing the
        // new command then returns to cleared, the state after the first Clear all.
        form->mainMenu().gameDefaultsItem->trigger();
        QVERIFY(!redoCommand->isEnabled());
        step(true);
        QCOMPARE(formState(), cleared);
    }

    // Esc that closes a picker's list or takes back its completion does only that; Esc in the
    // form otherwise clears it all, undoably.
    void escapeClosesWhatIsOpenFirst_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("clears");
        QTest::newRow("completion") << u"completion"_s << false;
        QTest::newRow("open list") << u"list"_s << false;
        QTest::newRow("picker") << u"picker"_s << true;
    }
    void escapeClosesWhatIsOpenFirst() {
        QFETCH(QString, where);
        QFETCH(bool, clears);
        // Edit2 is given text so that a clearing Esc shows up as an empty field and an enabled
        // undo.
        control<QLineEdit>(u"Edit2"_s)->setText(u"name"_s);
        auto *picker = control<KeyPicker>(u"ComboJump"_s);
        form->pages()->setCurrentIndex(0);
        picker->setFocus();
        QWidget *target = picker;
        if (where == u"completion") {
            // Typing "spa" completes to SPACE; Esc must then only take back the completion,
            // leaving the typed "spa" in whatever case and no key value.
            QTest::keyClicks(picker, u"spa"_s);
            QCOMPARE(picker->currentText(), u"SPACE"_s);
        } else if (where == u"list") {
            // With the list open, Esc goes to the popup's view, and QTRY waits for the list to
            // close because it may hide only after the key event has returned.
            picker->showPopup();
            QVERIFY(QTest::qWaitForWindowExposed(picker->view()->window()));
            target = picker->view();
        }
        QTest::keyClick(target, Qt::Key_Escape);
        if (where == u"list")
            QTRY_VERIFY(!picker->view()->isVisible());
        // clears is true only for a plain picker with nothing open. There Esc clears the form, so
        // Edit2 is empty and undo becomes available.
        QCOMPARE(control<QLineEdit>(u"Edit2"_s)->text().isEmpty(), clears);
        QCOMPARE(undoCommand()->isEnabled(), clears);
        if (where == u"completion") {
            QCOMPARE(picker->currentText().toLower(), u"spa"_s);
            QVERIFY(picker->keyValue().isEmpty());
        }
    }

    // Undo takes back what the command changed, never what the player changed after it.
    void laterEditsSurviveTheUndo() {
        // After Clear all, the player edits ComboJump and Edit2. Those edits must survive the
        // undo, while every other formState entry returns to the filled snapshot.
        fillEverything();
        const QStringList before = formState();
        QTest::mouseClick(control<QPushButton>(u"BitBtn1"_s), Qt::LeftButton);
        control<KeyPicker>(u"ComboJump"_s)->setCurrentIndex(5);
        control<QLineEdit>(u"Edit2"_s)->setText(u"typed after"_s);
        const QString jump = control<KeyPicker>(u"ComboJump"_s)->currentText();

        undoCommand()->trigger();
        QCOMPARE(control<KeyPicker>(u"ComboJump"_s)->currentText(), jump);
        QCOMPARE(control<QLineEdit>(u"Edit2"_s)->text(), u"typed after"_s);
        // Everything else is back as it was.
        QStringList expected = before;
        QStringList now = formState();
        // The two edited controls are dropped from both lists before comparing, since their
        // entries now hold the later edits rather than the filled values.
        const auto edited = [](const QString &entry) {
            return entry.startsWith(u"ComboJump="_s) || entry.startsWith(u"Edit2="_s);
        };
        expected.removeIf(edited);
        now.removeIf(edited);
        QCOMPARE(now, expected);
    }

    void ctrlZInTheScriptAreaIsTheTextsOwnUndo() {
        // Ctrl+Z on tab 4's script area must act only on the area's own text: typing "bind" and
        // undoing leaves fewer than four characters, the cleared Edit2 stays empty, and the form's
        // undo stays available.
        control<QLineEdit>(u"Edit2"_s)->setText(u"name"_s);
        QTest::mouseClick(control<QPushButton>(u"BitBtn1"_s), Qt::LeftButton);
        form->pages()->setCurrentIndex(4);
        auto *script = control<QPlainTextEdit>(u"CompileWnd"_s);
        script->setFocus();
        QTest::keyClicks(script, u"bind"_s);
        QTest::keyClick(script, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(control<QLineEdit>(u"Edit2"_s)->text().isEmpty());
        QVERIFY(undoCommand()->isEnabled());
        QVERIFY(script->toPlainText().size() < 4);
    }

    void offerSpeaksTheWindowsLanguage() {
        // After Clear all, bbLang switches the window's language. The offer's button and message
        // must change their text, and the menu caption, which still names the pending Clear all,
        // must change with them.
        QTest::mouseClick(control<QPushButton>(u"BitBtn1"_s), Qt::LeftButton);
        auto *button = control<QPushButton>(u"bbUndoForm"_s);
        const QString english = button->text();
        const QString message = control<QLabel>(u"UndoMessage"_s)->text();
        QTest::mouseClick(control<QPushButton>(u"bbLang"_s), Qt::LeftButton);
        QVERIFY(button->text() != english);
        QVERIFY(control<QLabel>(u"UndoMessage"_s)->text() != message);
        QVERIFY(undoCommand()->text().contains(u"Очистить всё"_s));
    }
};

// QTEST_MAIN creates the application and runs each private slot, once per data row, with init
// before it and cleanup after it.
QTEST_MAIN(TestFormUndo)
#include "tst_formundo.moc"
