/*
 * Checks the Game menu, which sets the form's game version. It covers the single checked item, the
 * header caption, what Create writes, which pickers show, how Read and Convert handle a script of
 * another version, and that the choice is saved and undoable. start builds the windows around fake
 * dialogs: each test queues their answers beforehand and checks the questions and lists they
 * recorded afterwards. Create, Read and Convert all work through the CompileWnd script area, which
 * start also hands to the dialogs. A temporary directory holds a settings file only when start is
 * asked to keep settings.
 */
#include "ui/app/application.h"
#include "ui/files/persistentsettings.h"
#include "ui/form/formundo.h"
#include "ui/form/keypicker.h"
#include "windowtesting.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

using namespace quorbind;

// The game version in the window: the Game menu, what Create writes for it, what is kept.
class TestGameVersions : public testing::WindowTest {
    Q_OBJECT
  private:
    // The fake dialogs are given answers in confirmAnswers and itemAnswers before an action.
    // Afterwards, questions, itemQuestions, itemLists and messages hold what the program asked or
    // showed; init resets all of them.
    testing::FakeDialogs dialogs;
    // One directory serves the whole run; choiceIsKeptBetweenRuns removes its settings file first
    // so that an earlier test's choice cannot leak in.
    QTemporaryDir dir;

    // Without keeping, a null settings object is passed; with keeping, settings.ini in the
    // temporary directory is used. The window is made active before returning so that keys such as
    // Alt+G reach it.
    void start(bool keeping = false) {
        windows = createWindows(&dialogs, {MainWindow::TabBuilding::Now,
                                           keeping ? std::make_unique<PersistentSettings>(
                                                         dir.filePath(u"settings.ini"_s))
                                                   : nullptr,
                                           {}});
        form = windows->mainWindow.get();
        dialogs.script = area();
        QApplication::setActiveWindow(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    QPlainTextEdit *area() const { return control<QPlainTextEdit>(u"CompileWnd"_s); }
    void choose(const QString &item) { control<QAction>(item)->trigger(); }
    // Selects the item whose text is key, then checks that the picker reports that same key as its
    // value.
    void pick(const QString &picker, const QString &key) {
        auto *combo = control<KeyPicker>(picker);
        combo->setCurrentIndex(combo->findText(key));
        QCOMPARE(combo->keyValue(), key);
    }
    // The area is cleared first so the returned text is only what this Create wrote.
    QString create() {
        area()->clear();
        control<QPushButton>(u"bbCompile"_s)->click();
        return area()->toPlainText();
    }
    // Returns the names of the checked Game1 actions in menu order; a single entry means exactly
    // one version is chosen.
    QStringList checkedItems() const {
        QStringList checked;
        for (const QAction *item : control<QMenu>(u"Game1"_s)->actions())
            if (item->isChecked())
                checked << item->objectName();
        return checked;
    }

  private Q_SLOTS:
    void initTestCase() {
        // Test mode redirects standard locations to test directories, so a run leaves the user's
        // real settings untouched.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(dir.isValid());
    }
    // Windows are built per test in start rather than here, because some tests need settings kept;
    // only the dialog answers and records are reset.
    void init() { dialogs = {}; }
    void cleanup() { endProgram(); }

    // The menu's items, one checked, 1.3 at first; the header names the game chosen.
    void menuChoosesOneGame_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::newRow("1.3") << u"GameCs13"_s << u"Counter-Strike 1.3"_s;
        QTest::newRow("1.5") << u"GameCs15"_s << u"Counter-Strike 1.5"_s;
        QTest::newRow("1.6") << u"GameCs16"_s << u"Counter-Strike 1.6"_s;
        QTest::newRow("CZ") << u"GameCz"_s << u"Condition Zero"_s;
    }
    // The first checks run before any choice, showing that 1.3 is the default. The action's text,
    // with its & mnemonic marker removed, must equal the header caption.
    void menuChoosesOneGame() {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        start();
        QCOMPARE(checkedItems(), QStringList{u"GameCs13"_s});
        QCOMPARE(control<QLabel>(u"LabelGame"_s)->text(), u"Counter-Strike 1.3"_s);
        choose(item);
        QCOMPARE(checkedItems(), QStringList{item});
        QCOMPARE(control<QLabel>(u"LabelGame"_s)->text(), caption);
        QCOMPARE(control<QAction>(item)->text().remove(u'&'), caption);
    }

    // Alt+G opens the menu, and the item's mnemonic chooses the game.
    void menuIsReachedByKeyboard() {
        // Alt+G opens the menu titled "&Game", and 6 in the open menu picks the 1.6 item. QTRY
        // waits because the menu opens and closes through events.
        start();
        QMenu *menu = control<QMenu>(u"Game1"_s);
        QCOMPARE(menu->title(), u"&Game"_s);
        QTest::keyClick(form, Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_6);
        QTRY_COMPARE(checkedItems(), QStringList{u"GameCs16"_s});
    }

    // Create writes the chosen version's buy lines: 1.3 as ever, 1.6 and CZ by name.
    void createWritesTheChosenVersion() {
        // For 1.3 the binding uses buy and alias names. For 1.6 it uses weapon names and has no
        // menuselect, and 1.5 still writes the 1.3 form. Going back to 1.3 must reproduce the
        // first output exactly, so switching versions leaves nothing behind.
        start();
        pick(u"ComboR4143"_s, u"F3"_s);
        pick(u"ComboJump"_s, u"SPACE"_s);
        const QString classic = create();
        QVERIFY(classic.contains(u"bind F3 \"buy;m4;m1;m3;PB\""_s));
        choose(u"GameCs16"_s);
        const QString named = create();
        QVERIFY(named.contains(u"bind F3 \"ak47;m4a1;PB\""_s));
        QVERIFY(!named.contains(u"menuselect"_s));
        choose(u"GameCs15"_s);
        QVERIFY(create().contains(u"bind F3 \"buy;m4;m1;m3;PB\""_s));
        choose(u"GameCs13"_s);
        QCOMPARE(create(), classic);
    }

    // The pickers of what only later versions have show for those versions alone; the Radio
    // tab too.
    void laterPickersFollowTheVersion_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("shown");
        QTest::newRow("1.3") << u"GameCs13"_s << false;
        QTest::newRow("1.5") << u"GameCs15"_s << false;
        QTest::newRow("1.6") << u"GameCs16"_s << true;
        QTest::newRow("CZ") << u"GameCz"_s << true;
    }
    void laterPickersFollowTheVersion() {
        QFETCH(QString, item);
        QFETCH(bool, shown);
        start();
        // GameCz is chosen first so the later pickers are visible, and the row's choice is then
        // tested as a change from that state; the CZ row chooses the checked item again. A picker
        // that is not shown must also be disabled.
        choose(u"GameCz"_s);
        choose(item);
        for (const QString &name : {u"ComboR41"_s, u"ComboShield"_s, u"ComboAutobuy"_s,
                                    u"ComboRebuy"_s, u"ComboCoverMe"_s, u"ComboEnemyDown"_s}) {
            auto *picker = control<KeyPicker>(name);
            // QVERIFY2 names the picker that failed.
            QVERIFY2(picker->isHidden() != shown, qPrintable(name));
            QCOMPARE(picker->isEnabled(), shown);
        }
        QCOMPARE(control<QLabel>(u"LabelShield"_s)->isHidden(), !shown);
        QCOMPARE(control<QLabel>(u"LabelR41b"_s)->isHidden(), !shown);
        // What every version has stays.
        QVERIFY(!control<KeyPicker>(u"ComboR4143"_s)->isHidden());
        QTabWidget *pages = form->pages();
        // The Radio tab, TabSheet9, is hidden or shown together with the later pickers.
        QCOMPARE(pages->isTabVisible(pages->indexOf(control<QWidget>(u"TabSheet9"_s))), shown);
    }

    // A hidden picker is not written and stops nothing, and keeps its key for its version.
    void hiddenPickersAreNotRead() {
        // On 1.6, two later pickers get keys and ComboShield gets "zz", which is not a key. After
        // the switch to 1.3, Create must show no message and write neither picker, and Game
        // defaults must keep ComboAutobuy's F1. Back on 1.6, emptying ComboShield lets both stored
        // keys be written.
        start();
        choose(u"GameCs16"_s);
        pick(u"ComboAutobuy"_s, u"F1"_s);
        pick(u"ComboR41"_s, u"F5"_s);
        control<KeyPicker>(u"ComboShield"_s)->setEditText(u"zz"_s);
        choose(u"GameCs13"_s);
        const QString classic = create();
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(!classic.contains(u"autobuy"_s));
        QVERIFY(!classic.contains(u"F5"_s));
        control<QAction>(u"GameDefaults1"_s)->trigger();
        QCOMPARE(control<KeyPicker>(u"ComboAutobuy"_s)->keyValue(), u"F1"_s);
        choose(u"GameCs16"_s);
        control<KeyPicker>(u"ComboShield"_s)->setEditText(QString());
        const QString named = create();
        QVERIFY(named.contains(u"bind F1 autobuy"_s));
        QVERIFY(named.contains(u"bind F5 \"galil;famas;PB\""_s));
    }

    // Read finds the script plainly another version's and asks, naming both versions and
    // why: yes reads it for the script's version and switches the form to it, in one undo
    // step; no reads it for the form's.
    void readOffersTheScriptsVersion_data() {
        // Each row sets the form's version, a script, the answer to Read's question, the version
        // checked afterwards, and the words the question must contain: both version captions and
        // the script line that shows its version.
        QTest::addColumn<QString>("formItem");
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("switchToIt");
        QTest::addColumn<QString>("scriptItem");
        QTest::addColumn<QStringList>("named");
        const QString byName = u"bind F1 \"ak47;m4a1\"\nbind F2 autobuy\n"_s;
        const QString classic = u"alias m1 \"menuselect 1\"\nalias m3 \"menuselect 3\"\n"
                                u"alias m4 \"menuselect 4\"\nbind F3 \"buy;m4;m1;m3\"\n"_s;
        const QStringList both16{u"Counter-Strike 1.3"_s, u"Counter-Strike 1.6"_s, u"line 1"_s};
        QTest::newRow("1.6 script, switch")
            << u"GameCs13"_s << byName << true << u"GameCs16"_s << both16;
        QTest::newRow("1.6 script, keep")
            << u"GameCs13"_s << byName << false << u"GameCs13"_s << both16;
        QTest::newRow("1.3 script in CZ, switch")
            << u"GameCz"_s << classic << true << u"GameCs13"_s
            << QStringList{u"Condition Zero"_s, u"Counter-Strike 1.3"_s, u"line 4"_s};
    }
    // One queued answer serves the one question Read must ask. Read as 1.6, F2 lands on
    // ComboAutobuy; when a CZ form switches to 1.3, F3 lands on ComboR4143. After a switch, a
    // single UndoForm1 trigger must restore the form's version, showing that the read and the
    // switch form one step.
    void readOffersTheScriptsVersion() {
        QFETCH(QString, formItem);
        QFETCH(QString, script);
        QFETCH(bool, switchToIt);
        QFETCH(QString, scriptItem);
        QFETCH(QStringList, named);
        start();
        choose(formItem);
        area()->setPlainText(script);
        dialogs.confirmAnswers = {switchToIt};
        control<QPushButton>(u"bbRead"_s)->click();
        QCOMPARE(dialogs.questions.size(), 1);
        for (const QString &name : named)
            QVERIFY2(dialogs.questions.first().contains(name, Qt::CaseInsensitive),
                     qPrintable(dialogs.questions.first()));
        QCOMPARE(checkedItems(), QStringList{scriptItem});
        if (scriptItem == u"GameCs16")
            QCOMPARE(control<KeyPicker>(u"ComboAutobuy"_s)->keyValue(), u"F2"_s);
        if (scriptItem == u"GameCs13" && formItem == u"GameCz")
            QCOMPARE(control<KeyPicker>(u"ComboR4143"_s)->keyValue(), u"F3"_s);
        if (switchToIt) {
            control<QAction>(u"UndoForm1"_s)->trigger();
            QCOMPARE(checkedItems(), QStringList{formItem});
        }
    }

    // A script of the form's own version is read without a question.
    void readAsksNothingForTheFormsVersion() {
        // The script's weapon-name binding matches the form's 1.6, so no question is asked and F1
        // goes to ComboR4143.
        start();
        choose(u"GameCs16"_s);
        area()->setPlainText(u"bind F1 \"ak47;m4a1\"\n"_s);
        control<QPushButton>(u"bbRead"_s)->click();
        QVERIFY(dialogs.questions.isEmpty());
        QCOMPARE(control<KeyPicker>(u"ComboR4143"_s)->keyValue(), u"F1"_s);
    }

    // Convert rewrites the script for the version picked, as one edit of the area, and the form
    // follows; Ctrl+Z in the area gives the old bytes back, and the form's undo the old version.
    void convertReplacesTheScript() {
        // The script gets an extra non-binding line in Cyrillic to show it is carried over
        // unchanged. itemAnswers {2} picks the third of the four listed versions, 1.6.
        start();
        pick(u"ComboR4143"_s, u"F3"_s);
        pick(u"ComboHE"_s, u"F4"_s);
        const QString classic = create() + u"say Привет\n"_s;
        area()->setPlainText(classic);
        dialogs.itemAnswers = {2};
        control<QAction>(u"ConvertGame1"_s)->trigger();
        QCOMPARE(dialogs.itemLists.value(0),
                 (QStringList{u"Counter-Strike 1.3"_s, u"Counter-Strike 1.5"_s,
                              u"Counter-Strike 1.6"_s, u"Condition Zero"_s}));
        QVERIFY(dialogs.itemQuestions.first().contains(u"Counter-Strike 1.3"_s));
        QVERIFY(dialogs.questions.isEmpty());
        const QString named = area()->toPlainText();
        QVERIFY2(named.contains(u"bind F3 \"ak47;m4a1;PB\""_s), qPrintable(named));
        QVERIFY(named.contains(u"say Привет"_s));
        QCOMPARE(checkedItems(), QStringList{u"GameCs16"_s});
        // The report under the script names the keys.
        auto *results = control<QTreeWidget>(u"CheckResults"_s);
        QVERIFY(results->isVisible());
        QStringList rows;
        for (int i = 0; i < results->topLevelItemCount(); ++i)
            rows << results->topLevelItem(i)->text(1);
        QVERIFY2(rows.join(u'\n').contains(u"Key F3"_s), qPrintable(rows.join(u'\n')));

        // Area undo and form undo are separate: Ctrl+Z in the area restores the exact earlier
        // text, and the form's undo separately returns the checked version to 1.3.
        area()->setFocus();
        QTest::keyClick(area(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(area()->toPlainText(), classic);
        control<QAction>(u"UndoForm1"_s)->trigger();
        QCOMPARE(checkedItems(), QStringList{u"GameCs13"_s});
    }

    // Cancelled, nothing changes.
    void convertCancelledChangesNothing() {
        // No item answer is queued for the one version list shown; the text, the checked version
        // and the undo history must all stay as they were.
        start();
        area()->setPlainText(u"bind F3 \"buy;m4;m1;m3\"\n"_s);
        control<QAction>(u"ConvertGame1"_s)->trigger();
        QCOMPARE(dialogs.itemQuestions.size(), 1);
        QCOMPARE(area()->toPlainText(), u"bind F3 \"buy;m4;m1;m3\"\n"_s);
        QCOMPARE(checkedItems(), QStringList{u"GameCs13"_s});
        QVERIFY(!form->formUndo()->canUndo());
    }

    // What the new version does not sell is reported before anything changes; only the
    // player's yes converts.
    void convertAsksAboutWhatIsNotSold_data() {
        QTest::addColumn<bool>("agree");
        QTest::newRow("agreed") << true;
        QTest::newRow("refused") << false;
    }
    // The 1.6 script binds a shield, and itemAnswers {0} picks 1.3, the first listed version. The
    // one question must name the shield. Agreeing converts the script and switches the form while
    // the shield line stays first; refusing leaves both the text and the version alone.
    void convertAsksAboutWhatIsNotSold() {
        QFETCH(bool, agree);
        start();
        choose(u"GameCs16"_s);
        const QString script = u"bind F6 shield\nbind F3 \"ak47;m4a1\"\n"_s;
        area()->setPlainText(script);
        dialogs.itemAnswers = {0};
        dialogs.confirmAnswers = {agree};
        control<QAction>(u"ConvertGame1"_s)->trigger();
        QCOMPARE(dialogs.questions.size(), 1);
        QVERIFY2(dialogs.questions.first().contains(u"shield"_s, Qt::CaseInsensitive),
                 qPrintable(dialogs.questions.first()));
        QCOMPARE(checkedItems(), QStringList{agree ? u"GameCs13"_s : u"GameCs16"_s});
        QCOMPARE(area()->toPlainText() == script, !agree);
        if (agree)
            QVERIFY(area()->toPlainText().startsWith(u"bind F6 shield\n"_s));
    }

    // The version chosen comes back in the next run, with the header naming it; Clear all
    // leaves it.
    void choiceIsKeptBetweenRuns() {
        // Removing the file means the first start reads no earlier choice. Clear all must leave
        // the version alone, the window must close normally before endProgram, and a second start
        // on the same file must check CZ and name it in the header.
        QFile::remove(dir.filePath(u"settings.ini"_s));
        start(true);
        choose(u"GameCz"_s);
        control<QPushButton>(u"BitBtn1"_s)->click();
        QCOMPARE(checkedItems(), QStringList{u"GameCz"_s});
        QVERIFY(form->close());
        endProgram();
        start(true);
        QCOMPARE(checkedItems(), QStringList{u"GameCz"_s});
        QCOMPARE(control<QLabel>(u"LabelGame"_s)->text(), u"Condition Zero"_s);
    }

    // Choosing a game is one step of the form's undo.
    void undoTakesTheChoiceBack() {
        // Choosing the checked item again adds no step, so one undo returns to 1.3 and leaves
        // nothing more to undo; redo then restores 1.6.
        start();
        choose(u"GameCs16"_s);
        choose(u"GameCs16"_s); // the checked item again: no step of its own
        QAction *undo = control<QAction>(u"UndoForm1"_s);
        QVERIFY(undo->isEnabled());
        undo->trigger();
        QCOMPARE(checkedItems(), QStringList{u"GameCs13"_s});
        QCOMPARE(control<QLabel>(u"LabelGame"_s)->text(), u"Counter-Strike 1.3"_s);
        QVERIFY(!form->formUndo()->canUndo());
        control<QAction>(u"RedoForm1"_s)->trigger();
        QCOMPARE(checkedItems(), QStringList{u"GameCs16"_s});
    }

    // The captions follow the language.
    void captionsInRussian() {
        start();
        // After the switch to Russian the menu title changes, while the CZ header caption is the
        // same in both languages.
        testing::speak(*form, u"ru");
        QCOMPARE(control<QMenu>(u"Game1"_s)->title(), u"&Игра"_s);
        choose(u"GameCz"_s);
        QCOMPARE(control<QLabel>(u"LabelGame"_s)->text(), u"Condition Zero"_s);
    }
};

// Runs each private slot with initTestCase once first, and init and cleanup around every test and
// data row.
QTEST_MAIN(TestGameVersions)
#include "tst_gameversions.moc"
