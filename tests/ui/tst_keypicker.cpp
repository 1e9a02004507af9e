/*
 * Tests KeyPicker, an editable combo box over a list of key names. It covers typed completion,
 * Backspace and Enter, leaving the field, unknown text, key capture by Ctrl+K or the context menu,
 * deselect, and setKeyValue. Each test builds a Fixture: a shown, active window with a picker over
 * KeyNames and a second button, with focus in the picker, so clicking the button moves focus away.
 * Tests compare currentIndex, the line edit's text and highlighted part, keyValue and
 * holdsUnknownText. Index numbers such as 10 for F1 or 55 for w are positions in KeyNames, as the
 * comparison with KeyNames().at shows.
 */
#include "model/keynames.h"
#include "ui/form/keypicker.h"
#include "ui/language/language.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

using namespace quorbind;

class TestKeyPicker : public QObject {
    Q_OBJECT
  private:
    // A picker in a shown window with a second control to move the focus to.
    struct Fixture {
        // The window is parent of the layout, picker and button, so all of them are destroyed with
        // the Fixture at the end of each test.
        QWidget window;
        KeyPicker *picker;
        QPushButton *other;
        Fixture() {
            auto *layout = new QVBoxLayout(&window);
            picker = new KeyPicker(u"ComboTest"_s, KeyNames(), &window);
            other = new QPushButton(u"other"_s, &window);
            layout->addWidget(picker);
            layout->addWidget(other);
            window.show();
            QApplication::setActiveWindow(&window);
            (void)QTest::qWaitForWindowActive(&window);
            picker->setFocus();
        }
    };

  private Q_SLOTS:
    void startsEmpty() {
        Fixture f;
        QCOMPARE(f.picker->count(), KeyNames().size());
        QCOMPARE(f.picker->currentIndex(), -1);
        QCOMPARE(f.picker->currentText(), QString());
        QCOMPARE(f.picker->keyValue(), QString());
        // A new picker offers every name, selects none, and shows eight rows when opened.
        QCOMPARE(f.picker->maxVisibleItems(), 8);
        QVERIFY(f.picker->isEditable());
    }

    void typingCompletes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("highlighted");

        // Matching ignores case and completes to the first matching name. "f" shows F1 with the
        // completed "1" highlighted, so the next letter replaces it; "f10" lands on F10 with
        // nothing left highlighted.
        QTest::newRow("f selects F1") << u"f"_s << 10 << u"F1"_s << u"1"_s;
        QTest::newRow("w selects w") << u"w"_s << 55 << u"w"_s << QString();
        QTest::newRow("f1 then 0") << u"f10"_s << 19 << u"F10"_s << QString();
        QTest::newRow("m before MOUSE1") << u"m"_s << 45 << u"m"_s << QString();
        QTest::newRow("mo reaches MOUSE1") << u"mo"_s << 94 << u"MOUSE1"_s << u"USE1"_s;
        QTest::newRow("keypad") << u"kp_u"_s << 92 << u"KP_UPARROW"_s << u"PARROW"_s;
        QTest::newRow("backslash") << u"\\"_s << 66 << u"\\"_s << QString();
        // When no name starts with the text, the index is -1 and the typed text stays. The case of
        // an earlier completion is kept, so "f1x" shows "F1x".
        QTest::newRow("no match is typed") << u"zz"_s << -1 << u"zz"_s << QString();
        QTest::newRow("no match from start") << u"!x"_s << -1 << u"!x"_s << QString();
        QTest::newRow("match lost midway") << u"f1x"_s << -1 << u"F1x"_s << QString();
    }
    void typingCompletes() {
        QFETCH(QString, typed);
        QFETCH(int, index);
        QFETCH(QString, shown);
        QFETCH(QString, highlighted);
        Fixture f;
        QTest::keyClicks(f.picker, typed);
        QCOMPARE(f.picker->currentIndex(), index);
        QCOMPARE(f.picker->lineEdit()->text(), shown);
        QCOMPARE(f.picker->lineEdit()->selectedText(), highlighted);
        // keyValue is the name at currentIndex, or empty when nothing is selected.
        QCOMPARE(f.picker->keyValue(), index < 0 ? QString() : KeyNames().at(index));
    }

    void backspaceLeavesNoEntrySelected_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("onReturn"); // the key the text names, selected on Enter
        // Backspace after "f" removes only the highlighted "1", leaving "F" and no selection.
        // Enter then picks f, because letter case is ignored and an exact name is taken over a
        // longer one.
        QTest::newRow("removes the highlighted part") << u"f"_s << u"F"_s << u"f"_s;
        QTest::newRow("removes the last letter") << u"f10"_s << u"F1"_s << u"F1"_s;
        QTest::newRow("leaves text that is no key") << u"f1x"_s << u"F1"_s << u"F1"_s;
    }
    void backspaceLeavesNoEntrySelected() {
        QFETCH(QString, typed);
        QFETCH(QString, left);
        QFETCH(QString, onReturn);
        Fixture f;
        QTest::keyClicks(f.picker, typed);
        QTest::keyClick(f.picker, Qt::Key_Backspace);
        QCOMPARE(f.picker->lineEdit()->text(), left);
        QCOMPARE(f.picker->currentIndex(), -1);
        // Enter takes the text as the key it names, letter case ignored.
        QTest::keyClick(f.picker, Qt::Key_Return);
        QCOMPARE(f.picker->currentText(), onReturn);
        QCOMPARE(f.picker->keyValue(), onReturn);
        // After Enter the text names a real key, so it is not flagged as unknown.
        QVERIFY(!f.picker->holdsUnknownText());
    }

    // "a" completes to ALT; Backspace drops the completion, and leaving keeps the letter key.
    void exactNameSelectsWhenLeft_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("key");
        // Each of these letters first completes to a longer name. Backspace drops the highlighted
        // part, and moving focus away selects the exact one-letter key.
        for (const QString &letter : {u"a"_s, u"b"_s, u"c"_s, u"e"_s, u"s"_s, u"t"_s})
            QTest::newRow(qPrintable(letter)) << letter << letter;
        QTest::newRow("upper case") << u"E"_s << u"e"_s;
        QTest::newRow("name in lower case") << u"space"_s << u"SPACE"_s;
    }
    void exactNameSelectsWhenLeft() {
        QFETCH(QString, typed);
        QFETCH(QString, key);
        Fixture f;
        QTest::keyClicks(f.picker, typed);
        // Backspace is pressed only when a completion is highlighted; "space" matches SPACE
        // exactly and has none.
        if (f.picker->lineEdit()->hasSelectedText())
            QTest::keyClick(f.picker, Qt::Key_Backspace);
        QTest::mouseClick(f.other, Qt::LeftButton);
        QCOMPARE(f.picker->currentIndex(), KeyNames().indexOf(key));
        QCOMPARE(f.picker->keyValue(), key);
    }

    void typingStillCompletes() {
        Fixture f;
        QTest::keyClicks(f.picker, u"a"_s);
        QCOMPARE(f.picker->keyValue(), u"ALT"_s);
        QTest::mouseClick(f.other, Qt::LeftButton);
        QCOMPARE(f.picker->keyValue(), u"ALT"_s);
        // deselect clears the selection and the text, so the next typing starts from an empty
        // field and completes again.
        f.picker->deselect();
        QTest::keyClicks(f.picker, u"mwheeld"_s);
        QCOMPARE(f.picker->keyValue(), u"MWHEELDOWN"_s);
    }

    void textNamingNoKeyIsShownInvalid() {
        Fixture f;
        QTest::keyClicks(f.picker, u"mwheel"_s);
        // Removing the highlighted completion leaves "MWHEEL", and the added "x" makes "MWHEELx",
        // which names no key.
        QTest::keyClick(f.picker, Qt::Key_Delete); // drops the highlighted completion
        QTest::keyClicks(f.picker, u"x"_s);
        QTest::mouseClick(f.other, Qt::LeftButton);
        // Leaving keeps the unknown text, sets the invalid property and a tooltip quoting the
        // text, and gives an empty keyValue.
        QCOMPARE(f.picker->currentText(), u"MWHEELx"_s);
        QVERIFY(f.picker->holdsUnknownText());
        QVERIFY(f.picker->property("invalid").toBool());
        QVERIFY(f.picker->toolTip().contains(u"\"MWHEELx\""_s));
        QCOMPARE(f.picker->keyValue(), QString());
        const Translation russian(*WindowLanguage().find(u"ru"));
        f.picker->retranslate();
        // After retranslate under the Russian translation the tooltip quotes the text in «».
        QVERIFY(f.picker->toolTip().contains(u"«MWHEELx»"_s));
        // Fixed by clearing.
        f.picker->lineEdit()->selectAll();
        // Clearing the text removes the invalid flag and the tooltip.
        QTest::keyClick(f.picker, Qt::Key_Backspace);
        QVERIFY(!f.picker->holdsUnknownText());
        QVERIFY(!f.picker->property("invalid").toBool());
        QVERIFY(f.picker->toolTip().isEmpty());
    }

    // Ctrl+K, then the next key, button or wheel turn sets the picker.
    void pressAKey_data() {
        // The escape row expects w, the value typed before capture began, so Escape ends capture
        // and leaves the picker unchanged.
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("key");
        QTest::newRow("letter") << u"q"_s << u"q"_s;
        QTest::newRow("shift") << u"shift"_s << u"SHIFT"_s;
        QTest::newRow("keypad 5") << u"kp5"_s << u"KP_5"_s;
        QTest::newRow("f12") << u"f12"_s << u"F12"_s;
        QTest::newRow("middle button") << u"middle"_s << u"MOUSE3"_s;
        QTest::newRow("back button") << u"back"_s << u"MOUSE4"_s;
        QTest::newRow("forward button") << u"forward"_s << u"MOUSE5"_s;
        QTest::newRow("left button") << u"left"_s << u"MOUSE1"_s;
        QTest::newRow("wheel up") << u"wheelup"_s << u"MWHEELUP"_s;
        QTest::newRow("wheel down") << u"wheeldown"_s << u"MWHEELDOWN"_s;
        QTest::newRow("escape gives up") << u"escape"_s << u"w"_s;
    }
    void pressAKey() {
        QFETCH(QString, input);
        QFETCH(QString, key);
        Fixture f;
        // Capture must be enabled first. Typing "w" beforehand gives the escape case a value to
        // keep.
        f.picker->enableKeyCapture();
        QTest::keyClicks(f.picker, u"w"_s);
        QTest::keyClick(f.picker, Qt::Key_K, Qt::ControlModifier);
        QVERIFY(f.picker->isCapturing());
        // Builds a wheel event of one notch, ±120, aimed at the other button. Like the clicks on
        // other below, it shows that capture takes input from outside the picker too.
        const auto wheel = [&](int delta) {
            QWheelEvent turn(QPointF(5, 5), f.other->mapToGlobal(QPointF(5, 5)), {},
                             QPoint(0, delta), Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QApplication::sendEvent(f.other, &turn);
        };
        if (input == u"q")
            QTest::keyClick(f.picker, Qt::Key_Q);
        else if (input == u"shift")
            QTest::keyClick(f.picker, Qt::Key_Shift, Qt::ShiftModifier);
        else if (input == u"kp5")
            QTest::keyClick(f.picker, Qt::Key_5, Qt::KeypadModifier);
        else if (input == u"f12")
            QTest::keyClick(f.picker, Qt::Key_F12);
        else if (input == u"middle")
            QTest::mouseClick(f.other, Qt::MiddleButton);
        else if (input == u"back")
            QTest::mouseClick(f.picker, Qt::BackButton);
        else if (input == u"forward")
            QTest::mouseClick(f.picker, Qt::ForwardButton);
        else if (input == u"left")
            QTest::mouseClick(f.other, Qt::LeftButton);
        else if (input == u"wheelup")
            wheel(120);
        else if (input == u"wheeldown")
            wheel(-120);
        else
            QTest::keyClick(f.picker, Qt::Key_Escape);
        // One input ends the capture.
        QVERIFY(!f.picker->isCapturing());
        QCOMPARE(f.picker->keyValue(), key);
    }

    void pressAKeyIsInTheContextMenu() {
        Fixture f;
        f.picker->enableKeyCapture();
        // The zero-delay timer runs once the context menu is up. It finds the PressKey action in
        // the active popup, triggers it and closes the menu, and QVERIFY failures in it end only
        // the lambda.
        QTimer::singleShot(0, [] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            auto *capture = menu->findChild<QAction *>(u"PressKey"_s);
            QVERIFY(capture);
            capture->trigger();
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                f.picker->lineEdit()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(f.picker->lineEdit(), &event);
        QTRY_VERIFY(f.picker->isCapturing());
        // A right click on the other button while capturing gives MOUSE2.
        QTest::mouseClick(f.other, Qt::RightButton);
        QCOMPARE(f.picker->keyValue(), u"MOUSE2"_s);
    }

    void returnOnUnmatchedTextKeepsNoSelection() {
        Fixture f;
        QTest::keyClicks(f.picker, u"w"_s);
        QCOMPARE(f.picker->currentIndex(), 55);
        QTest::keyClicks(f.picker, u"q"_s);
        QTest::keyClick(f.picker, Qt::Key_Return);
        // "wq" names no key, so Enter leaves nothing selected and marks the text unknown. The
        // unchanged count shows the text was not added to the list.
        QCOMPARE(f.picker->currentIndex(), -1);
        QVERIFY(f.picker->holdsUnknownText());
        QCOMPARE(f.picker->count(), KeyNames().size());
    }

    void deselect() {
        Fixture f;
        QTest::keyClicks(f.picker, u"ctrl"_s);
        QCOMPARE(f.picker->keyValue(), u"CTRL"_s);
        f.picker->deselect();
        QCOMPARE(f.picker->currentIndex(), -1);
        QCOMPARE(f.picker->lineEdit()->text(), QString());

        // Typed text that selected nothing is no value and stays in view.
        QTest::keyClicks(f.picker, u"zz"_s);
        // Typed text that selected nothing survives deselect, but it still gives no keyValue.
        f.picker->deselect();
        QCOMPARE(f.picker->lineEdit()->text(), u"zz"_s);
        QCOMPARE(f.picker->keyValue(), QString());
    }

    void setKeyValueReadsNamesAsTheGameDoes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("held");
        QTest::addColumn<bool>("found");
        QTest::newRow("letter") << u"a"_s << u"a"_s << true;
        // One character is that character: A is a key of its own, which no picker offers.
        QTest::newRow("capital letter") << u"A"_s << QString() << false;
        QTest::newRow("capital F is not f") << u"F"_s << QString() << false;
        QTest::newRow("sign") << u"`"_s << u"`"_s << true;
        // Longer names whatever their case, and the engine's other spelling of ";".
        QTest::newRow("name") << u"SPACE"_s << u"SPACE"_s << true;
        QTest::newRow("name in lower case") << u"space"_s << u"SPACE"_s << true;
        QTest::newRow("name in mixed case") << u"Mouse1"_s << u"MOUSE1"_s << true;
        QTest::newRow("function key") << u"f1"_s << u"F1"_s << true;
        QTest::newRow("semicolon spelled out") << u"semicolon"_s << u";"_s << true;
        QTest::newRow("a key no picker offers") << u"ESCAPE"_s << QString() << false;
        QTest::newRow("no key") << u"nokey"_s << QString() << false;
        // An empty name succeeds and clears the picker.
        QTest::newRow("empty") << QString() << QString() << true;
    }
    void setKeyValueReadsNamesAsTheGameDoes() {
        QFETCH(QString, name);
        QFETCH(QString, held);
        QFETCH(bool, found);
        Fixture f;
        // "w" is typed first, so a failed or empty set shows that it clears the earlier selection
        // and text: held is empty, index -1, text empty.
        QTest::keyClicks(f.picker, u"w"_s);
        QCOMPARE(f.picker->setKeyValue(name), found);
        QCOMPARE(f.picker->keyValue(), held);
        QCOMPARE(f.picker->currentIndex(), held.isEmpty() ? -1 : int(KeyNames().indexOf(held)));
        QCOMPARE(f.picker->currentText(), held);
    }

    void setKeyValueKeepsTextTypedWithoutSelection() {
        Fixture f;
        QTest::keyClicks(f.picker, u"zz"_s);
        // An empty value keeps typed text that selected nothing. A longer name in any case is then
        // shown as the list spells it, "SPACE".
        QVERIFY(f.picker->setKeyValue(QString()));
        QCOMPARE(f.picker->currentText(), u"zz"_s);
        QVERIFY(f.picker->setKeyValue(u"Space"_s));
        QCOMPARE(f.picker->currentText(), u"SPACE"_s);
        QVERIFY(!f.picker->holdsUnknownText());
    }

    void optionListsAreReadByPosition() {
        QWidget window;
        // With a two-entry option list, typing "kevlar vest " selects position 1; the index is the
        // option's place in the list.
        KeyPicker picker(u"ComboArmor"_s, ArmorOptions(), &window);
        QCOMPARE(picker.count(), 2);
        QCOMPARE(picker.currentIndex(), -1);
        QTest::keyClicks(&picker, u"kevlar vest "_s);
        QCOMPARE(picker.currentIndex(), 1);
    }
};

QTEST_MAIN(TestKeyPicker)
#include "tst_keypicker.moc"
