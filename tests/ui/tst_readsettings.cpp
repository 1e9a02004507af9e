/*
 * Drives the main window's reading of settings from a script. A script is put into the CompileWnd
 * text field, the Read button or the ReadSettings1 action is triggered, and the form's key
 * pickers, check boxes, scroll bar and line edits are then checked. startProgram, endProgram,
 * control and form come from testing::WindowTest, and init and cleanup give each test a fresh
 * window. formState collects the whole form into one list, so the state after an undo can be
 * compared with the state before reading. A results tree lists the lines that were not understood,
 * with their line numbers.
 */
#include "ui/app/mainwindow.h"
#include "ui/form/keypicker.h"
#include "windowtesting.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

// A script in the game's own form, with two lines the form cannot place: line 5 binds a key
// no picker offers, line 6 runs what no action is.
const QString Script = u"unbindall\r\n"
                       "bind \"w\" \"+forward\"\r\n"
                       "Bind \"F1\" \"buy;menuselect 4;menuselect 1\"\r\n"
                       "bind space \"+jump;slot10\"\r\n"
                       "bind \"JOY1\" \"invprev\"\r\n"
                       "bind \"F5\" \"snapshot\"\r\n"
                       "setinfo lefthand 1\r\n"
                       "sensitivity \"2.5\"\r\n"
                       "name \"Bob\"\r\n"_s;

} // namespace

class TestReadSettings : public testing::WindowTest {
    Q_OBJECT
  private:
    QPlainTextEdit *script() const { return control<QPlainTextEdit>(u"CompileWnd"_s); }
    QTreeWidget *results() const { return control<QTreeWidget>(u"CheckResults"_s); }
    // The keyValue of the named picker; it is empty when nothing is bound, as the ComboBack check
    // shows.
    QString key(const QString &picker) const { return control<KeyPicker>(picker)->keyValue(); }
    void read() { QTest::mouseClick(control<QPushButton>(u"bbRead"_s), Qt::LeftButton); }

    // The form's settings as a player sees them, one text.
    QStringList formState() const {
        // Both uses of this method walk the same widgets in the same order, so two lists can be
        // compared entry by entry.
        QStringList state;
        for (const KeyPicker *picker : form->findChildren<KeyPicker *>())
            state << picker->objectName() + u'=' + picker->keyValue();
        for (const QCheckBox *box : form->findChildren<QCheckBox *>())
            state << box->objectName() + u'=' + QString::number(box->isChecked());
        state << u"sensitivity="_s + QString::number(control<QScrollBar>(u"ScrollBar1"_s)->value());
        state << u"name="_s + control<QLineEdit>(u"Edit2"_s)->text();
        return state;
    }

  private Q_SLOTS:
    void init() { startProgram(nullptr); }
    void cleanup() { endProgram(); }

    void readFillsPickersAndBoxes() {
        // What the script says nothing about is cleared.
        control<KeyPicker>(u"ComboBack"_s)->setCurrentIndex(3);
        control<QCheckBox>(u"cbCross"_s)->setChecked(true);
        script()->setPlainText(Script);
        read();
        QCOMPARE(key(u"ComboForward"_s), u"w"_s);
        // The F1 line starts with a capital "Bind" and is still read.
        QCOMPARE(key(u"ComboR4143"_s), u"F1"_s);
        // "space" in the script appears in the picker as "SPACE".
        QCOMPARE(key(u"ComboJump"_s), u"SPACE"_s);
        QCOMPARE(key(u"ComboBack"_s), QString());
        QVERIFY(control<QCheckBox>(u"cbLeftH"_s)->isChecked());
        QVERIFY(!control<QCheckBox>(u"cbCross"_s)->isChecked());
        // A sensitivity of "2.5" shows as 25 on the scroll bar.
        QCOMPARE(control<QScrollBar>(u"ScrollBar1"_s)->value(), 25);
        QCOMPARE(control<QLineEdit>(u"Edit2"_s)->text(), u"Bob"_s);
    }

    void readFillsTheCycleTab() {
        // Two aliases that point Fwd and Bwd at each other, then one call of TName1, then F7 and
        // F8 bound to Fwd and Bwd.
        script()->setPlainText(u"alias TName1 \"name Al;alias Fwd TName2;alias Bwd TName2\"\n"
                               "alias TName2 \"name Bo;alias Fwd TName1;alias Bwd TName1\"\n"
                               "TName1\nbind F7 Fwd\nbind F8 Bwd\n"_s);
        read();
        QVERIFY(control<QRadioButton>(u"RadioButton1"_s)->isChecked());
        QCOMPARE(control<QLineEdit>(u"N1"_s)->text(), u"Al"_s);
        QCOMPARE(control<QLineEdit>(u"N2"_s)->text(), u"Bo"_s);
        QVERIFY(control<QLineEdit>(u"N3"_s)->isEnabled());
        QCOMPARE(key(u"FwdKey"_s), u"F7"_s);
    }

    void oneUndoBringsTheFormBack() {
        control<KeyPicker>(u"ComboBack"_s)->setCurrentIndex(3);
        control<KeyPicker>(u"ComboForward"_s)->setCurrentIndex(5);
        control<QCheckBox>(u"cbCross"_s)->setChecked(true);
        control<QScrollBar>(u"ScrollBar1"_s)->setValue(70);
        control<QLineEdit>(u"Edit2"_s)->setText(u"Ann"_s);
        const QStringList before = formState();
        script()->setPlainText(Script);
        read();
        // Guards against a vacuous test: reading must really change the form, or the undo check
        // below would prove nothing.
        QVERIFY(formState() != before);
        control<QAction>(u"UndoForm1"_s)->trigger();
        QCOMPARE(formState(), before);
        // The expected text has each \r removed, matching what the edit returns for the script set
        // above; undo must leave the script itself alone.
        QCOMPARE(script()->toPlainText(), QString(Script).remove(u'\r'));
    }

    void readLeavesTheTextByteIdentical() {
        script()->setPlainText(Script);
        // Reading through the menu action must neither alter the text nor mark the document as
        // modified.
        const QString before = script()->toPlainText();
        control<QAction>(u"ReadSettings1"_s)->trigger();
        QCOMPARE(script()->toPlainText(), before);
        QVERIFY(!script()->document()->isModified());
    }

    void listsWhatItDidNotUnderstandByLine() {
        script()->setPlainText(Script);
        // Starts on the first page, so the switch to TabSheet5 can be seen.
        form->pages()->setCurrentIndex(0);
        control<QAction>(u"ReadSettings1"_s)->trigger();
        QCOMPARE(form->pages()->currentWidget()->objectName(), u"TabSheet5"_s);
        QVERIFY(results()->isVisible());
        QCOMPARE(results()->topLevelItemCount(), 3);
        QCOMPARE(results()->topLevelItem(0)->text(1), u"6 settings read, 2 lines not understood"_s);
        QCOMPARE(results()->topLevelItem(1)->text(0), u"5"_s);
        QVERIFY(results()->topLevelItem(1)->text(1).contains(u"JOY1"_s));
        QCOMPARE(results()->topLevelItem(2)->text(0), u"6"_s);
        QTreeWidgetItem *row = results()->topLevelItem(2);
        results()->setFocus();
        results()->setCurrentItem(row);
        // Return on a row moves the script's cursor to that row's line.
        QTest::keyClick(results(), Qt::Key_Return);
        QCOMPARE(script()->textCursor().blockNumber(), 5);
    }

    void captionsInBothLanguages() {
        auto *button = control<QPushButton>(u"bbRead"_s);
        auto *item = control<QAction>(u"ReadSettings1"_s);
        QCOMPARE(item->shortcut(), QKeySequence(u"Ctrl+R"_s));
        // The first click switches the captions to Russian and the second switches them back.
        QTest::mouseClick(control<QPushButton>(u"bbLang"_s), Qt::LeftButton);
        QCOMPARE(button->text(), u"Прочитать"_s);
        QCOMPARE(item->text(), u"Прочитать настройки из скрипта"_s);
        // One binding the form knows and one it does not, hence the 1 and 1 in the Russian
        // summary.
        script()->setPlainText(u"bind w +forward\nbind F5 snapshot"_s);
        read();
        QCOMPARE(results()->topLevelItem(0)->text(1),
                 u"Прочитано настроек: 1, не понято строк: 1"_s);
        QTest::mouseClick(control<QPushButton>(u"bbLang"_s), Qt::LeftButton);
        QCOMPARE(button->text(), u"Read"_s);
        QCOMPARE(item->text(), u"Read settings from script"_s);
    }
};

QTEST_MAIN(TestReadSettings)
#include "tst_readsettings.moc"
