/*
 * Drives the main window's tool tabs the way a player does, by typing into fields, picking keys by
 * typed prefixes and clicking buttons, then checks the lines each generator writes into the alias
 * scratch area or the script area, or the message it shows instead. TestToolCommands builds on
 * testing::WindowTest, which supplies form, the control lookup by object name, startProgram and
 * endProgram. init starts a fresh program for every test with fake dialogs that record each
 * message, its parent and the script text at that moment, and cleanup ends it. Every test with a
 * _data twin runs once per row that the twin adds.
 */
#include "ui/app/application.h"
#include "ui/app/mainwindow.h"
#include "ui/files/dialogs.h"
#include "ui/form/keypicker.h"
#include "windowtesting.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace quorbind;

namespace {

// Ends every line with a newline and gives an empty string for an empty list, so expected texts
// can be concatenated: {"a","b"} gives "a\nb\n", and an empty list adds nothing.
QString lines(const QStringList &list) {
    return list.isEmpty() ? QString() : list.join(u'\n') + u'\n';
}

} // namespace

// Each private slot is one test; helpers below go through real input events, so the window reacts
// as it does to a player.
class TestToolCommands : public testing::WindowTest {
    Q_OBJECT
  private:
    // Recreated in init so that no test sees another's recorded messages or answers.
    testing::FakeDialogs dialogs;

    // The cycle tab's value fields are named N1 to N12; field(3) looks up "N3".
    QLineEdit *field(int number) const {
        return control<QLineEdit>(u"N"_s + QString::number(number));
    }
    QPlainTextEdit *aliasArea() const { return control<QPlainTextEdit>(u"AliasWnd"_s); }
    QPlainTextEdit *script() const { return control<QPlainTextEdit>(u"CompileWnd"_s); }

    // The named widget must be a page of form->pages(), or the current tab does not change.
    void showTab(const QString &name) { form->pages()->setCurrentWidget(control<QWidget>(name)); }
    void click(const QString &button) {
        auto *target = control<QAbstractButton>(button);
        // A check box stretched across its column takes clicks on its box and caption only.
        QPoint where;
        // A click at the default point lands on the widget's centre, which for a wide check box
        // can be empty space; aim at the indicator's centre instead. Other buttons keep the null
        // point and so are clicked at their centre.
        if (auto *box = qobject_cast<QCheckBox *>(target)) {
            // The option takes the box's own geometry and state, so the style computes the
            // indicator where this box draws it.
            QStyleOptionButton option;
            option.initFrom(box);
            where =
                box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
        }
        QTest::mouseClick(target, Qt::LeftButton, {}, where);
    }

    // Types text as key presses; QTest::keyClicks cannot send letters outside Latin-1.
    static void type(QWidget *target, const QString &text) {
        // Each character is sent on its own: "Вася" goes through the second branch four times,
        // while "a;b" goes through keyClicks three times.
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClicks(target, QString(c));
            } else {
                // Key_unknown with the character as the event text makes the edit insert that
                // character, with no key on the test keyboard needed.
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
            }
        }
    }
    // Selects a picker's entry by typing the beginning of it, as a user does.
    // Types into the picker; false, with the reason logged, when that selects no key. Call
    // sites check it, so that a failed step stops the test.
    bool pick(const QString &picker, const QString &typed) {
        // Focus first, as a user's typing would reach it.
        auto *box = control<KeyPicker>(picker);
        box->setFocus();
        QTest::keyClicks(box, typed);
        // A current index of -1 means the typed text matched no entry, for example "zz" or "qq".
        if (box->currentIndex() >= 0)
            return true;
        qWarning("%s <- %s selects no key", qPrintable(picker), qPrintable(typed));
        return false;
    }
    // Select all plus Backspace empties the field by user editing, so its change signals fire as
    // when a player deletes the text.
    void erase(QLineEdit *edit) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
    }
    // Fills N1 onwards, one field after the other, as the chain enables them; false, with the
    // reason logged, when a field is not enabled or does not take the text.
    bool fillCycle(const QStringList &values) {
        // values[i] goes into N(i+1); order matters because a field is enabled only once the field
        // before it holds text. An empty list returns true without touching any field.
        for (int i = 0; i < values.size(); ++i) {
            QLineEdit *edit = field(i + 1);
            if (!edit->isEnabled()) {
                qWarning("%s is not enabled", qPrintable(edit->objectName()));
                return false;
            }
            edit->setFocus();
            type(edit, values[i]);
            // Catches a field that refuses or alters the typed text.
            if (edit->text() != values[i]) {
                qWarning("%s holds \"%s\"", qPrintable(edit->objectName()),
                         qPrintable(edit->text()));
                return false;
            }
        }
        return true;
    }

  private Q_SLOTS:
    // The fake answers Cancel to a save-changes question the test does not answer itself.
    void init() {
        dialogs = testing::FakeDialogs();
        dialogs.unansweredSaveChanges = Dialogs::SaveChoice::Cancel;
        startProgram(&dialogs);
        // Set after startProgram because the form, and with it the script area, only exist then;
        // messages then record the script text as shown.
        dialogs.script = form->scriptArea();
    }
    // Dropping the pointer keeps a later test from reaching the ended program's window.
    void cleanup() {
        endProgram();
        form = nullptr;
    }

    // ---- aliases tab ----

    void generateBind_data() {
        QTest::addColumn<QString>("name");
        // Each entry is split at '=' into the picker's object name and the text typed into it;
        // typed text may end with a blank, as in "kevlar vest ".
        QTest::addColumn<QStringList>("picks"); // "picker=typed"
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("expected");

        // The key typed in lower case appears upper case in the bind for F5, KP_INS and MOUSE2,
        // but stays as typed for single letters such as x and j.
        QTest::newRow("rifle, full clips, helmet, two flashbangs, HE")
            << u"buyak"_s
            << QStringList{u"ComboPW=ak"_s, u"ComboPC=full"_s, u"ComboArmor=kevlar vest "_s,
                           u"ComboFlash=2"_s}
            << QStringList{u"CheckHE"_s} << u"f5"_s
            << QStringList{u"alias \"buyak\" \"buy;m4;m1;m3;buy;m6;buyequip;m2;buyequip;m3;m3;"
                           u"buyequip;m4\""_s,
                           u"bind \"F5\" \"buyak\""_s};
        QTest::newRow("both weapons, secondary clips, every check box")
            << u"all"_s
            << QStringList{u"ComboPW=m3"_s, u"ComboSW=usp"_s, u"ComboSC=1"_s,
                           u"ComboArmor=kevlar vest"_s, u"ComboFlash=1"_s}
            << QStringList{u"CheckHE"_s, u"CheckSG"_s, u"CheckDK"_s, u"CheckNVG"_s} << u"kp_ins"_s
            << QStringList{u"alias \"all\" \"buy;m2;m1;buy;m1;m1;buyammo2;buyequip;m1;buyequip;"
                           u"m3;buyequip;m4;buyequip;m5;buyequip;m6;buyequip;m7\""_s,
                           u"bind \"KP_INS\" \"all\""_s};
        QTest::newRow("secondary weapon and primary clips")
            << u"pistol"_s << QStringList{u"ComboSW=glock"_s, u"ComboPC=3"_s} << QStringList()
            << u"x"_s
            << QStringList{u"alias \"pistol\" \"buy;m1;m2;buyammo1;buyammo1;buyammo1\""_s,
                           u"bind \"x\" \"pistol\""_s};
        // With only secondary clips picked, the alias body starts with ';'.
        QTest::newRow("secondary clips alone lead with the separator")
            << u"c2"_s << QStringList{u"ComboSC=6"_s} << QStringList() << u"j"_s
            << QStringList{u"alias \"c2\" \";buyammo2;buyammo2;buyammo2;buyammo2;buyammo2;"
                           u"buyammo2\""_s,
                           u"bind \"j\" \"c2\""_s};
        // A name holding ';' and a quote is written unchanged into both the alias and the bind,
        // and no picks leave an empty alias body.
        QTest::newRow("name and key only, quote and ; kept")
            << u"a;\"b"_s << QStringList() << QStringList() << u"mouse2"_s
            << QStringList{u"alias \"a;\"b\" \"\""_s, u"bind \"MOUSE2\" \"a;\"b\""_s};
    }
    void generateBind() {
        QFETCH(QString, name);
        QFETCH(QStringList, picks);
        QFETCH(QStringList, ticked);
        QFETCH(QString, key);
        QFETCH(QStringList, expected);
        showTab(u"TabSheet6"_s);
        // Existing text shows that the generated lines are appended after it on a new line.
        aliasArea()->setPlainText(u"kept"_s);
        QTest::keyClicks(control<QLineEdit>(u"AlName"_s), name);
        for (const QString &entry : picks) {
            const QStringList parts = entry.split(u'=');
            QVERIFY(pick(parts[0], parts[1]));
        }
        for (const QString &box : ticked)
            click(box);
        QVERIFY(pick(u"ComboAB"_s, key));

        click(u"bbGen"_s);
        // Only the alias scratch area receives output; the script area stays empty and no message
        // appears.
        QCOMPARE(aliasArea()->toPlainText(), u"kept\n"_s + lines(expected));
        // Nothing is merged or replaced: a second click writes the same two lines again.
        click(u"bbGen"_s);
        QCOMPARE(aliasArea()->toPlainText(), u"kept\n"_s + lines(expected + expected));
        QVERIFY(script()->toPlainText().isEmpty());
        QVERIFY(dialogs.messages.isEmpty());
    }

    // Nothing is generated, and the player is told why, in the window's language.
    void generateBindSaysWhyNot_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("russian");
        QTest::addColumn<QString>("said"); // a part of the message
        QTest::newRow("no name") << QString() << u"f5"_s << false << u"name"_s;
        QTest::newRow("no name, in Russian") << QString() << u"f5"_s << true << u"имя"_s;
        QTest::newRow("two words") << u"buy ak"_s << u"f5"_s << false << u"one word"_s;
        QTest::newRow("slash") << u"buy/ak"_s << u"f5"_s << false << u"\"/\""_s;
        QTest::newRow("no key") << u"buyak"_s << QString() << false << u"key"_s;
        QTest::newRow("typed key that is no key name")
            << u"buyak"_s << u"zz"_s << false << u"\"zz\""_s;
    }
    void generateBindSaysWhyNot() {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QFETCH(bool, russian);
        QFETCH(QString, said);
        // bbLang switches the window to Russian, so the refusal must come in Russian.
        if (russian)
            click(u"bbLang"_s);
        showTab(u"TabSheet6"_s);
        // A non-empty area lets the test see that a refusal adds nothing.
        aliasArea()->setPlainText(u"alias \"x\" \"buy;m2;m1\"\nbind \"x\" \"x\"\n"_s);
        const QString before = aliasArea()->toPlainText();
        QTest::keyClicks(control<QLineEdit>(u"AlName"_s), name);
        QVERIFY(pick(u"ComboPW"_s, u"awp"_s));
        // The key is typed, not picked, because rows with an empty or unknown key would fail pick
        // before the generator is reached.
        control<KeyPicker>(u"ComboAB"_s)->setFocus();
        QTest::keyClicks(control<KeyPicker>(u"ComboAB"_s), key);
        click(u"bbGen"_s);
        QCOMPARE(aliasArea()->toPlainText(), before);
        QCOMPARE(dialogs.messages.size(), 1);
        // Only part of the message is checked, ignoring case, so wording around it may change.
        QVERIFY2(dialogs.messages.first().text.contains(said, Qt::CaseInsensitive),
                 qPrintable(dialogs.messages.first().text));
        QCOMPARE(dialogs.messages.first().parent, form);
    }

    // bbErase empties the alias scratch area only: the name, the picks and the script area keep
    // their contents, and erasing an empty area is harmless.
    void clearFieldEmptiesTheScratchAreaOnly() {
        showTab(u"TabSheet6"_s);
        QTest::keyClicks(control<QLineEdit>(u"AlName"_s), u"buy"_s);
        QVERIFY(pick(u"ComboPW"_s, u"scout"_s));
        QVERIFY(pick(u"ComboAB"_s, u"f6"_s));
        click(u"bbGen"_s);
        QVERIFY(!aliasArea()->toPlainText().isEmpty());
        script()->setPlainText(u"bind w +forward"_s);

        click(u"bbErase"_s);
        QVERIFY(aliasArea()->toPlainText().isEmpty());
        QCOMPARE(control<QLineEdit>(u"AlName"_s)->text(), u"buy"_s);
        // The primary weapon picker stays on the entry that typing "scout" selected.
        QCOMPARE(control<KeyPicker>(u"ComboPW"_s)->currentIndex(), 8);
        QCOMPARE(control<KeyPicker>(u"ComboAB"_s)->keyValue(), u"F6"_s);
        QCOMPARE(script()->toPlainText(), u"bind w +forward"_s);
        click(u"bbErase"_s);
        QVERIFY(aliasArea()->toPlainText().isEmpty());
    }

    void insertAliasAppendsTheEightLinesOnEveryClick() {
        QStringList eight;
        for (int n = 1; n <= 8; ++n) {
            // The eight lines map mN to "menuselect N", from m1 up to m8.
            eight << u"alias m%1 \"menuselect %1\""_s.arg(n);
        }
        script()->setPlainText(u"bind w +forward"_s);
        click(u"bbAlias"_s);
        click(u"bbAlias"_s);
        QCOMPARE(script()->toPlainText(), u"bind w +forward\n"_s + lines(eight + eight));
        // One original line, sixteen appended lines and the empty block that follows the final
        // newline.
        QCOMPARE(script()->document()->blockCount(), 1 + 16 + 1);
    }

    // Enter in a field reaches its tab's default button through the window.
    void enterRunsTheTabsCommand() {
        showTab(u"TabSheet6"_s);
        QVERIFY(pick(u"ComboAB"_s, u"f7"_s));
        auto *name = control<QLineEdit>(u"AlName"_s);
        name->setFocus();
        QTest::keyClicks(name, u"nades"_s);
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(aliasArea()->toPlainText(),
                 lines({u"alias \"nades\" \"\""_s, u"bind \"F7\" \"nades\""_s}));

        showTab(u"TabSheet8"_s);
        QVERIFY(pick(u"ComboMsgKey"_s, u"f8"_s));
        auto *message = control<QLineEdit>(u"MsgText"_s);
        message->setFocus();
        QTest::keyClicks(message, u"gg"_s);
        QTest::keyClick(message, Qt::Key_Return);
        QCOMPARE(script()->toPlainText(), lines({u"bind \"F8\" \"say gg\""_s}));
    }

    // The file commands learn of a changed script from the text area's own signals, so every
    // generator must reach them as typing would.
    void generatorsMarkTheScriptChanged_data() {
        // Insert alias needs no setup; the other two tools get what they need to succeed first.
        QTest::addColumn<QString>("tool");
        QTest::newRow("Insert alias") << u"bbAlias"_s;
        QTest::newRow("Insert script") << u"bbSay"_s;
        QTest::newRow("Generate cycle") << u"bbNames"_s;
    }
    void generatorsMarkTheScriptChanged() {
        QFETCH(QString, tool);
        if (tool == u"bbSay"_s) {
            showTab(u"TabSheet8"_s);
            control<QLineEdit>(u"MsgText"_s)->setFocus();
            QTest::keyClicks(control<QLineEdit>(u"MsgText"_s), u"hi"_s);
            QVERIFY(pick(u"ComboMsgKey"_s, u"h"_s));
        } else if (tool == u"bbNames"_s) {
            showTab(u"TabSheet7"_s);
            QVERIFY(fillCycle({u"a"_s, u"b"_s}));
            QVERIFY(pick(u"FwdKey"_s, u"uparrow"_s));
            QVERIFY(pick(u"BwdKey"_s, u"downarrow"_s));
        }
        QTextDocument *document = script()->document();
        // Cleared first so that a modificationChanged signal must come from the tool's edit.
        document->setModified(false);
        QSignalSpy changed(script(), &QPlainTextEdit::textChanged);
        QSignalSpy modified(script(), &QPlainTextEdit::modificationChanged);
        click(tool);
        // Exactly one textChanged means the lines arrive as a single edit.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(modified.count(), 1);
        QVERIFY(document->isModified());
        // Undo is available only when the text was inserted by editing the document; setPlainText
        // would clear the undo history.
        QVERIFY(document->isUndoAvailable());
    }

    // ---- cycle aliases tab ----

    void typingEnablesTheNextField() {
        showTab(u"TabSheet7"_s);
        QVERIFY(fillCycle({u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}));
        // After five values, N6 is the next empty field and is enabled; N7 to N12 are not.
        for (int n = 1; n <= 12; ++n)
            QCOMPARE(field(n)->isEnabled(), n <= 6);

        erase(field(2));
        // N2 is now empty, so N3 is disabled but keeps "c"; N4 to N6 stay enabled because N3 to N5
        // still hold text.
        const QList<bool> expected = {true,  true,  false, true,  true,  true,
                                      false, false, false, false, false, false};
        for (int n = 1; n <= 12; ++n)
            QCOMPARE(field(n)->isEnabled(), expected[n - 1]);
        QCOMPARE(field(3)->text(), u"c"_s);

        // A change made by the program counts like typing.
        field(1)->clear();
        QVERIFY(!field(2)->isEnabled());
        field(1)->setText(u"again"_s);
        QVERIFY(field(2)->isEnabled());
        // N12 has nothing after it; filling every field leaves all twelve enabled.
        field(2)->setText(u"b"_s);
        for (int n = 3; n <= 12; ++n)
            field(n)->setText(u"v"_s);
        for (int n = 1; n <= 12; ++n)
            QVERIFY(field(n)->isEnabled());
    }

    void generateCycle_data() {
        QTest::addColumn<bool>("sensitivity");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("message");

        const QString done = u"Script generated and placed into edit window"_s;
        // In names mode the output opens with a banner line, each alias's Bwd points to the
        // previous alias and Fwd to the next, wrapping at both ends, then a line runs Tname1 and
        // two binds follow; blanks in a name become '%', and Cyrillic is replaced by Latin
        // characters as in the expected lines.
        QTest::newRow("names, blank and Cyrillic")
            << false << QStringList{u"John Smith"_s, u"Вася"_s}
            << QStringList{u"//---name-aliases-by-Dalvorenk's-Quorbind---\\\\"_s,
                           u"alias Tname1 \"name John%Smith;echo My name is John%Smith now;"
                           u"alias Bwd Tname2;alias Fwd Tname2\""_s,
                           u"alias Tname2 \"name Bac9I;echo My name is Bac9I now;alias Bwd "
                           u"Tname1;alias Fwd Tname1\""_s,
                           u"Tname1"_s,
                           u"bind UPARROW Fwd"_s,
                           u"bind DOWNARROW Bwd"_s}
            << done;
        // With three names, Tname1's Bwd wraps to Tname3 and Tname3's Fwd wraps to Tname1.
        QTest::newRow("names, ; and a single slash pass")
            << false << QStringList{u"a;b"_s, u"c/d"_s, u"e"_s}
            << QStringList{u"//---name-aliases-by-Dalvorenk's-Quorbind---\\\\"_s,
                           u"alias Tname1 \"name a;b;echo My name is a;b now;alias Bwd Tname3;"
                           u"alias Fwd Tname2\""_s,
                           u"alias Tname2 \"name c/d;echo My name is c/d now;alias Bwd Tname1;"
                           u"alias Fwd Tname3\""_s,
                           u"alias Tname3 \"name e;echo My name is e now;alias Bwd Tname2;"
                           u"alias Fwd Tname1\""_s,
                           u"Tname1"_s,
                           u"bind UPARROW Fwd"_s,
                           u"bind DOWNARROW Bwd"_s}
            << done;
        // A refusal writes nothing and names the field number and the value in its converted form.
        QTest::newRow("names, slash before Л is refused with no banner")
            << false << QStringList{u"ok"_s, u"x/Л"_s} << QStringList()
            << u"Wrong name in field №2 = x//I"_s;
        QTest::newRow("names, quote refused")
            << false << QStringList{u"say \"hi"_s, u"ok"_s} << QStringList()
            << u"Wrong name in field №1 = say%\"hi"_s;
        // In sensitivity mode there is no banner; outer blanks are trimmed and a comma becomes a
        // point, so " 2,5 " is written as 2.5.
        QTest::newRow("sensitivity, comma with blanks around")
            << true << QStringList{u" 2,5 "_s, u"3"_s}
            << QStringList{u"alias Tsensitivity1 \"sensitivity 2.5;echo My sensitivity is 2.5 "
                           u"now;alias Bwd Tsensitivity2;alias Fwd Tsensitivity2\""_s,
                           u"alias Tsensitivity2 \"sensitivity 3;echo My sensitivity is 3 now;"
                           u"alias Bwd Tsensitivity1;alias Fwd Tsensitivity1\""_s,
                           u"Tsensitivity1"_s, u"bind UPARROW Fwd"_s, u"bind DOWNARROW Bwd"_s}
            << done;
        QTest::newRow("sensitivity, point")
            << true << QStringList{u"1.5"_s, u"2"_s}
            << QStringList{u"alias Tsensitivity1 \"sensitivity 1.5;echo My sensitivity is 1.5 "
                           u"now;alias Bwd Tsensitivity2;alias Fwd Tsensitivity2\""_s,
                           u"alias Tsensitivity2 \"sensitivity 2;echo My sensitivity is 2 now;"
                           u"alias Bwd Tsensitivity1;alias Fwd Tsensitivity1\""_s,
                           u"Tsensitivity1"_s, u"bind UPARROW Fwd"_s, u"bind DOWNARROW Bwd"_s}
            << done;
        // The refused value is reported trimmed: " abc " shows as abc.
        QTest::newRow("sensitivity, not a number")
            << true << QStringList{u"2"_s, u" abc "_s} << QStringList()
            << u"Wrong value in field №2 = abc"_s;
        QTest::newRow("sensitivity, exponent")
            << true << QStringList{u"1e1"_s, u"2"_s} << QStringList()
            << u"Wrong value in field №1 = 1e1"_s;
    }
    void generateCycle() {
        QFETCH(bool, sensitivity);
        QFETCH(QStringList, values);
        QFETCH(QStringList, expected);
        QFETCH(QString, message);
        showTab(u"TabSheet7"_s);
        // RadioButton2 switches the tab to sensitivity mode.
        if (sensitivity)
            click(u"RadioButton2"_s);
        QVERIFY(fillCycle(values));
        QVERIFY(pick(u"FwdKey"_s, u"uparrow"_s));
        QVERIFY(pick(u"BwdKey"_s, u"downarrow"_s));
        script()->setPlainText(u"bind w +forward"_s);

        click(u"bbNames"_s);
        const QString before = u"bind w +forward"_s;
        // The prefill has no final newline, so a successful run adds one before the generated
        // lines; a refusal leaves the text as it was.
        const QString after = expected.isEmpty() ? before : before + u'\n' + lines(expected);
        QCOMPARE(script()->toPlainText(), after);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, message);
        QCOMPARE(dialogs.messages[0].parent, form);
        // The success message comes once the lines are in the script.
        QCOMPARE(dialogs.messages[0].scriptAtThatMoment, after);
    }

    // Nothing is generated, and the player is told what is missing.
    void generateCycleSaysWhatIsMissing_data() {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("fwd");
        QTest::addColumn<QString>("bwd");
        QTest::addColumn<QString>("said");
        QTest::newRow("one value") << QStringList{u"a"_s} << u"w"_s << u"s"_s << u"two"_s;
        // fillCycle with no values types nothing, leaving N1 empty.
        QTest::newRow("nothing typed") << QStringList() << u"w"_s << u"s"_s << u"two"_s;
        QTest::newRow("no forward key")
            << QStringList{u"a"_s, u"b"_s} << QString() << u"s"_s << u"forward"_s;
        QTest::newRow("no back key")
            << QStringList{u"a"_s, u"b"_s} << u"w"_s << QString() << u"back"_s;
    }
    void generateCycleSaysWhatIsMissing() {
        QFETCH(QStringList, values);
        QFETCH(QString, fwd);
        QFETCH(QString, bwd);
        QFETCH(QString, said);
        showTab(u"TabSheet7"_s);
        QVERIFY(fillCycle(values));
        if (!fwd.isEmpty())
            QVERIFY(pick(u"FwdKey"_s, fwd));
        if (!bwd.isEmpty())
            QVERIFY(pick(u"BwdKey"_s, bwd));
        click(u"bbNames"_s);
        QVERIFY(script()->toPlainText().isEmpty());
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages.first().text.contains(said),
                 qPrintable(dialogs.messages.first().text));
    }

    // A typed text that matches no key is refused by name, and focus returns to that picker so the
    // player can correct it.
    void generateCycleRefusesAKeyThatIsNoKey() {
        showTab(u"TabSheet7"_s);
        QVERIFY(fillCycle({u"a"_s, u"b"_s}));
        QVERIFY(pick(u"FwdKey"_s, u"w"_s));
        control<KeyPicker>(u"BwdKey"_s)->setFocus();
        QTest::keyClicks(control<KeyPicker>(u"BwdKey"_s), u"qq"_s);
        click(u"bbNames"_s);
        QVERIFY(script()->toPlainText().isEmpty());
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages.first().text.contains(u"\"qq\""_s));
        QCOMPARE(QApplication::focusWidget(), control<KeyPicker>(u"BwdKey"_s));
    }

    // The chain with a gap (N2 emptied after N1..N5): six fields count, five aliases, the second
    // with an empty value.
    void generateCycleAcrossAGap() {
        showTab(u"TabSheet7"_s);
        QVERIFY(fillCycle({u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}));
        erase(field(2));
        QVERIFY(pick(u"FwdKey"_s, u"mouse1"_s));
        QVERIFY(pick(u"BwdKey"_s, u"mouse2"_s));
        click(u"bbNames"_s);
        const QStringList written = script()->toPlainText().split(u'\n');
        // Banner, five aliases, the Tname1 line, two binds, and the empty piece after the final
        // newline. The empty N2 counts as a value while the empty N6 at the end of the chain does
        // not.
        QCOMPARE(written.size(), 1 + 5 + 3 + 1);
        QCOMPARE(written[2], u"alias Tname2 \"name ;echo My name is  now;alias Bwd Tname1;"
                             u"alias Fwd Tname3\""_s);
        QCOMPARE(written[5], u"alias Tname5 \"name e;echo My name is e now;alias Bwd Tname4;"
                             u"alias Fwd Tname1\""_s);
        QCOMPARE(dialogs.messages.size(), 1);
    }

    void modeButtonsRelabelTheTab_data() {
        QTest::addColumn<bool>("russian");
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("sensitivity");
        QTest::addColumn<QString>("nameField");
        QTest::addColumn<QString>("sensField");
        // Field labels end with a blank; %1 is the field number.
        QTest::newRow("English") << false << u"Cycle names"_s << u"Cycle sensitivity"_s
                                 << u"Name %1 "_s << u"Sens %1 "_s;
        QTest::newRow("Russian") << true << u"Имена"_s << u"Чувствительность мыши"_s << u"Имя %1 "_s
                                 << u"Сенса %1 "_s;
    }
    void modeButtonsRelabelTheTab() {
        QFETCH(bool, russian);
        QFETCH(QString, names);
        QFETCH(QString, sensitivity);
        QFETCH(QString, nameField);
        QFETCH(QString, sensField);
        testing::speak(*form, russian ? u"ru" : u"en");
        showTab(u"TabSheet7"_s);
        QVERIFY(fillCycle({u"kept"_s}));
        auto *heading = control<QLabel>(u"Label85"_s);
        // Label86 to Label97 caption fields N1 to N12, so field n's label is Label(85 + n).
        const auto fieldLabel = [this](int n) {
            return control<QLabel>(u"Label"_s + QString::number(85 + n))->text();
        };

        click(u"RadioButton2"_s);
        QCOMPARE(heading->text(), sensitivity);
        for (int n = 1; n <= 12; ++n)
            QCOMPARE(fieldLabel(n), sensField.arg(n));

        click(u"RadioButton1"_s);
        QCOMPARE(heading->text(), names);
        for (int n = 1; n <= 12; ++n)
            QCOMPARE(fieldLabel(n), nameField.arg(n));
        // Switching modes relabels only: N1 keeps its text and the enabled chain is unchanged.
        QCOMPARE(field(1)->text(), u"kept"_s);
        QVERIFY(field(2)->isEnabled());
        QVERIFY(!field(3)->isEnabled());
    }

    // The language switch selects names mode by program; that must relabel only when the mode
    // really changes.
    void selectingTheModeByProgram() {
        auto *heading = control<QLabel>(u"Label85"_s);
        auto *names = control<QRadioButton>(u"RadioButton1"_s);
        auto *label86 = control<QLabel>(u"Label86"_s);
        heading->setText(u"untouched"_s);
        label86->setText(u"untouched"_s);
        // Checking the already checked names button changes no text, so the "untouched" texts
        // stay.
        names->setChecked(true);
        QCOMPARE(heading->text(), u"untouched"_s);
        QCOMPARE(label86->text(), u"untouched"_s);

        // A real switch to sensitivity relabels at once; the later switch back to names relabels
        // in the window's current language.
        control<QRadioButton>(u"RadioButton2"_s)->setChecked(true);
        QCOMPARE(label86->text(), u"Sens 1 "_s);
        testing::speak(*form, u"ru");
        names->setChecked(true);
        QCOMPARE(heading->text(), u"Имена"_s);
        QCOMPARE(label86->text(), u"Имя 1 "_s);
    }

    // ---- chat tab ----

    void insertScript_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("team");
        QTest::addColumn<QString>("key");
        // For refused rows nothing is written and a message appears on each press.
        QTest::addColumn<QString>("expected"); // empty: refused, nothing written

        QTest::newRow("to all") << u"gl hf"_s << false << u"f9"_s << u"bind \"F9\" \"say gl hf\""_s;
        QTest::newRow("to the team")
            << u"rush B"_s << true << u"kp_5"_s << u"bind \"KP_5\" \"say_team rush B\""_s;
        // The message is written as typed, including its quotes and outer blanks.
        QTest::newRow("quotes and outer blanks kept")
            << u"  say \"hi\" / bye "_s << false << u"'"_s
            << u"bind \"'\" \"say   say \"hi\" / bye \""_s;
        QTest::newRow("empty") << QString() << false << u"f9"_s << QString();
        QTest::newRow("separator") << u"a;b"_s << false << u"f9"_s << QString();
        // Rows with ";" or "//" in the message are refused.
        QTest::newRow("comment") << u"a//b"_s << true << u"f9"_s << QString();
        QTest::newRow("no key") << u"hello"_s << false << QString() << QString();
    }

    // The game would drop the message's first words: nothing is written, and the player is
    // told what the game would send and what works.
    void insertScriptTellsWhyTheGameWouldDropTheMessage() {
        showTab(u"TabSheet8"_s);
        script()->setPlainText(u"bind w +forward\n"_s);
        // Typed with a Russian keyboard layout, which the test keyboard does not have.
        control<QLineEdit>(u"MsgText"_s)->setText(u"Привет gg"_s);
        pick(u"ComboMsgKey"_s, u"f9"_s);
        click(u"bbSay"_s);
        QCOMPARE(script()->toPlainText(), u"bind w +forward\n"_s);
        QCOMPARE(dialogs.messages.size(), 1);
        // The message quotes what the game would send, "gg", and what works, the message with "- "
        // in front.
        QVERIFY(dialogs.messages.first().text.contains(u"\"gg\""_s));
        QVERIFY(dialogs.messages.first().text.contains(u"\"- Привет gg\""_s));
        QCOMPARE(dialogs.messages.first().parent, form);
    }
    void insertScriptRefusalsFollowTheLanguage() {
        showTab(u"TabSheet8"_s);
        QVERIFY(pick(u"ComboMsgKey"_s, u"f9"_s));
        // No text is typed, so both presses are refused: once in English, then, after bbLang, in
        // Russian.
        click(u"bbSay"_s);
        click(u"bbLang"_s);
        click(u"bbSay"_s);
        QCOMPARE(dialogs.messages.size(), 2);
        QCOMPARE(dialogs.messages[0].text, u"Type the message text."_s);
        QCOMPARE(dialogs.messages[1].text, u"Введите текст послания."_s);
        QVERIFY(script()->toPlainText().isEmpty());
    }

    void insertScript() {
        QFETCH(QString, message);
        QFETCH(bool, team);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        showTab(u"TabSheet8"_s);
        script()->setPlainText(u"bind w +forward\n"_s);
        auto *text = control<QLineEdit>(u"MsgText"_s);
        text->setFocus();
        // An empty message types nothing.
        QTest::keyClicks(text, message);
        if (team)
            click(u"CheckTeam"_s);
        if (!key.isEmpty())
            QVERIFY(pick(u"ComboMsgKey"_s, key));

        click(u"bbSay"_s);
        // The second press appends the same line again; a refused press appends nothing.
        const QString once = expected.isEmpty() ? QString() : expected + u'\n';
        QCOMPARE(script()->toPlainText(), u"bind w +forward\n"_s + once);
        click(u"bbSay"_s);
        QCOMPARE(script()->toPlainText(), u"bind w +forward\n"_s + once + once);
        // A refusal is said on each press.
        QCOMPARE(dialogs.messages.size(), expected.isEmpty() ? 2 : 0);
        for (const auto &shown : std::as_const(dialogs.messages))
            QVERIFY(!shown.text.isEmpty());
    }
};

QTEST_MAIN(TestToolCommands)
#include "tst_toolcommands.moc"
