#include "model/keynames.h"
#include "ui/keypicker.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

using namespace quorbind;

class TestKeyPicker : public QObject {
    Q_OBJECT
  private:
    // A picker in a shown window with a second control to move the focus to.
    struct Fixture {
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
        QCOMPARE(f.picker->count(), 96);
        QCOMPARE(f.picker->currentIndex(), -1);
        QCOMPARE(f.picker->currentText(), QString());
        QCOMPARE(f.picker->keyValue(), QString());
        QCOMPARE(f.picker->maxVisibleItems(), 8);
        QVERIFY(f.picker->isEditable());
    }

    void typingCompletes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("highlighted");

        QTest::newRow("f selects F1") << u"f"_s << 10 << u"F1"_s << u"1"_s;
        QTest::newRow("w selects w") << u"w"_s << 55 << u"w"_s << QString();
        QTest::newRow("f1 then 0") << u"f10"_s << 19 << u"F10"_s << QString();
        QTest::newRow("m before MOUSE1") << u"m"_s << 45 << u"m"_s << QString();
        QTest::newRow("mo reaches MOUSE1") << u"mo"_s << 94 << u"MOUSE1"_s << u"USE1"_s;
        QTest::newRow("keypad") << u"kp_u"_s << 92 << u"KP_UPARROW"_s << u"PARROW"_s;
        QTest::newRow("backslash") << u"\\"_s << 66 << u"\\"_s << QString();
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
        QCOMPARE(f.picker->keyValue(), index < 0 ? QString() : KeyNames().at(index));
    }

    void backspaceLeavesNoEntrySelected_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::newRow("removes the highlighted part") << u"f"_s << u"F"_s;
        QTest::newRow("removes the last letter") << u"f10"_s << u"F1"_s;
    }
    void backspaceLeavesNoEntrySelected() {
        QFETCH(QString, typed);
        QFETCH(QString, left);
        Fixture f;
        QTest::keyClicks(f.picker, typed);
        QVERIFY(f.picker->currentIndex() >= 0);
        QTest::keyClick(f.picker, Qt::Key_Backspace);
        QCOMPARE(f.picker->lineEdit()->text(), left);
        QCOMPARE(f.picker->currentIndex(), -1);
        // Leaving the picker, or Enter, does not turn the text back into a selection.
        QTest::keyClick(f.picker, Qt::Key_Return);
        f.other->setFocus();
        QCOMPARE(f.picker->currentIndex(), -1);
        QCOMPARE(f.picker->keyValue(), QString());
    }

    void returnOnUnmatchedTextKeepsNoSelection() {
        Fixture f;
        QTest::keyClicks(f.picker, u"w"_s);
        QCOMPARE(f.picker->currentIndex(), 55);
        QTest::keyClicks(f.picker, u"q"_s);
        QTest::keyClick(f.picker, Qt::Key_Return);
        QCOMPARE(f.picker->currentIndex(), -1);
        QCOMPARE(f.picker->count(), 96);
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
        f.picker->deselect();
        QCOMPARE(f.picker->lineEdit()->text(), u"zz"_s);
        QCOMPARE(f.picker->keyValue(), QString());
    }

    void optionListsAreReadByPosition() {
        QWidget window;
        KeyPicker picker(u"ComboArmor"_s, ArmorOptions(), &window);
        QCOMPARE(picker.count(), 2);
        QCOMPARE(picker.currentIndex(), -1);
        QTest::keyClicks(&picker, u"kevlar vest "_s);
        QCOMPARE(picker.currentIndex(), 1);
    }
};

QTEST_MAIN(TestKeyPicker)
#include "tst_keypicker.moc"
