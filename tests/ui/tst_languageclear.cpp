/*
 * Checks two buttons on the main window's right panel. The language button swaps the captions
 * between English and Russian. Clear all (BitBtn1, also reached by Escape) empties the key
 * pickers, the text fields and the check boxes. init gives each test a newly started program, and
 * shown() reads a control's caption as the player sees it. The language tests also pin what a
 * press does to the cycle panel's Names and Sensitivity modes and to its fields, and the Clear all
 * tests list both what is reset and what is left as it was.
 */
#include "ui/app/application.h"
#include "ui/app/mainwindow.h"
#include "ui/form/keypicker.h"
#include "windowtesting.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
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

class TestLanguageClear : public testing::WindowTest {
    Q_OBJECT
  private:
    // What the player reads on the control.
    QString shown(const QString &name) const {
        // The named control must be a label, a group box or a button: any other kind falls through
        // to the QAbstractButton cast, which gives null.
        QWidget *widget = control<QWidget>(name);
        // Labels come back exactly as stored, so an ampersand in a label stays as it is: Label19
        // reads "Jump & duck ".
        if (auto *label = qobject_cast<QLabel *>(widget))
            return label->text();
        // text takes the raw caption of a box or button, and caption notation is then stripped.
        // \x01 holds each "&&" while the lone ampersands are dropped, so "&Close" gives "Close"
        // and "A && B" gives "A & B". The captions must not contain \x01 themselves.
        QString text;
        if (auto *box = qobject_cast<QGroupBox *>(widget))
            text = box->title();
        else
            text = qobject_cast<QAbstractButton *>(widget)->text();
        // Buttons and boxes take caption notation: "&&" is one ampersand, "&x" underlines x.
        return text.replace(u"&&"_s, u"\x01"_s).remove(u'&').replace(u'\x01', u'&');
    }

    void click(const QString &name) {
        // A real left click, so the button's clicked signal and the form's handler run as they do
        // for the player.
        QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton);
    }

    // Returns N1 to N12 in that order; the tests rely on it and take fields[0] or fields.first()
    // as N1.
    QList<QLineEdit *> cycleFields() const {
        QList<QLineEdit *> fields;
        for (int n = 1; n <= 12; ++n)
            fields << control<QLineEdit>(u"N"_s + QString::number(n));
        return fields;
    }

    // Puts something in each kind of control that Clear all is expected to reset, so every check
    // after Clear all sees a change undone.
    void fillEverything() {
        // Index 1 picks the second entry, which moves each picker off its starting index of -1.
        for (KeyPicker *picker : form->findChildren<KeyPicker *>())
            picker->setCurrentIndex(1);
        for (const char16_t *name : {u"Edit1", u"Edit2", u"AlName", u"MsgText"})
            control<QLineEdit>(QString::fromUtf16(name))->setText(u"text"_s);
        // The cycle fields are typed into one after another from N1, as a player would. Each
        // field's text can then enable the next field before it is reached (see
        // clearAllWithAnEmptiedFirstField). Setting the text directly would skip that chain.
        for (QLineEdit *field : cycleFields())
            QTest::keyClicks(field, u"v"_s);
        for (QCheckBox *box : form->findChildren<QCheckBox *>())
            box->setChecked(true);
    }

  private Q_SLOTS:
    // Each test starts from a newly started program that has no dialog answers.
    void init() { startProgram(nullptr); }
    void cleanup() {
        endProgram();
        // form is set to null once the program has ended, so nothing later reaches the window it
        // pointed to.
        form = nullptr;
    }

    // Columns: the control's name, its caption as loaded, its caption after a second press brings
    // English back, and its caption after the first press in Russian. The English set written by
    // the language button differs from the loaded captions in blanks and wording. For example,
    // bbClose starts as "Close" (from "&Close") and comes back as "Exit".
    void pressesSwitchCaptions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("atStart");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("russian");
        QTest::newRow("right panel close") << u"bbClose"_s << u"Close"_s << u"Exit"_s << u"Выход"_s;
        QTest::newRow("main heading")
            << u"Label1"_s << u"Main Controls"_s << u"Main Controls"_s << u"Главные кнопки"_s;
        QTest::newRow("jump and duck")
            << u"Label19"_s << u"Jump & duck "_s << u"Jump & duck"_s << u"Прыжок с присядом"_s;
        QTest::newRow("move backward")
            << u"Label15"_s << u"Move Backward "_s << u"Move backward "_s << u"Идти назад "_s;
        QTest::newRow("attack") << u"Label69"_s << u"Attack "_s << u"Attack"_s << u"Атака"_s;
        QTest::newRow("buy buttons box")
            << u"GroupBox1"_s << u"Buy buttons"_s << u"Buy buttons  "_s << u"Кнопки покупки "_s;
        QTest::newRow("cancel reload")
            << u"Label72"_s << u"Cancel reload "_s << u"Cancel reload"_s << u"Отмена перезарядки"_s;
        QTest::newRow("K&M pistol") << u"Label37"_s << u"K& M .45 Tactical "_s
                                    << u"K&M .45 Tactical "_s << u"Ментовский "_s;
        QTest::newRow("mission box") << u"cbMission"_s << u"Mission briefing "_s
                                     << u"Mission Briefing"_s << u"Цель миссии"_s;
        QTest::newRow("second buy heading")
            << u"Label50"_s << u"Buy weapons"_s << u"Buy weapons "_s << u"Покупка оружия "_s;
        QTest::newRow("carabine") << u"Label52"_s << u"Maverick M4A1 Carbine "_s
                                  << u"Maverick M4A1 Carabine "_s << u"ментовка "_s;
        QTest::newRow("goggles") << u"Label66"_s << u"NightVision Goggles "_s
                                 << u"HightVision Goggles "_s << u"Очки "_s;
        QTest::newRow("create") << u"bbCompile"_s << u"Create"_s << u"Create"_s << u"Создать"_s;
        // bbGen and bbCompile share the Russian caption, so each row checks one control and not
        // that the captions differ.
        QTest::newRow("generate bind shares create")
            << u"bbGen"_s << u"Generate bind"_s << u"Generate bind"_s << u"Создать"_s;
        QTest::newRow("clear field")
            << u"bbErase"_s << u"Clear field"_s << u"Clear field"_s << u"Очистить"_s;
        QTest::newRow("aliases heading") << u"Label75"_s << u"Compound aliases "_s
                                         << u"Compund aliases"_s << u"Сложные скрипты"_s;
        QTest::newRow("defusal check box")
            << u"CheckDK"_s << u"Defusal kit"_s << u"Defusal Kit"_s << u"Кусачки"_s;
        QTest::newRow("cycle heading")
            << u"Label85"_s << u"Cycle names "_s << u"Cycle names"_s << u"Имена"_s;
        QTest::newRow("next value")
            << u"Label98"_s << u"Next value"_s << u"Next value"_s << u"Вперёд"_s;
        QTest::newRow("previous value")
            << u"Label99"_s << u"Previous value "_s << u"Previous value"_s << u"Назад"_s;
        QTest::newRow("flashlight")
            << u"Label108"_s << u"FlashLight on/off"_s << u"Flashlight on/off"_s << u"Фонарик"_s;
        QTest::newRow("team message")
            << u"CheckTeam"_s << u"Team message"_s << u"Team message"_s << u"Сказать команде"_s;
        QTest::newRow("insert script")
            << u"bbSay"_s << u"Insert script"_s << u"Insert script"_s << u"Вставить"_s;
        QTest::newRow("bounded key")
            << u"Label111"_s << u"Bounded key"_s << u"Bounded key"_s << u"Кнопка"_s;
        QTest::newRow("insert alias")
            << u"bbAlias"_s << u"Insert alias"_s << u"Insert alias"_s << u"Вставить скрипт"_s;
        QTest::newRow("names box") << u"GroupBox11"_s << u"Names "_s << u"Names "_s << u"Имена "_s;
        // Outside the caption set: never touched.
        QTest::newRow("language button")
            << u"bbLang"_s << u"Language"_s << u"Language"_s << u"Language"_s;
    }
    void pressesSwitchCaptions() {
        QFETCH(QString, name);
        QFETCH(QString, atStart);
        QFETCH(QString, english);
        QFETCH(QString, russian);
        QCOMPARE(shown(name), atStart);
        QVERIFY(!testing::isRussian(*form));
        // Three presses: the first shows Russian, the second the English set and the third Russian
        // again, so the button keeps toggling.
        click(u"bbLang"_s);
        QVERIFY(testing::isRussian(*form));
        QCOMPARE(shown(name), russian);
        click(u"bbLang"_s);
        QVERIFY(!testing::isRussian(*form));
        QCOMPARE(shown(name), english);
        click(u"bbLang"_s);
        QCOMPARE(shown(name), russian);
    }

    void pressInSensitivityModeReturnsToNames() {
        // RadioButton2 is the cycle panel's Sensitivity mode, whose first field label reads "Sens
        // 1 " in English.
        control<QRadioButton>(u"RadioButton2"_s)->click();
        QCOMPARE(shown(u"Label86"_s), u"Sens 1 "_s);
        // N1 gets text so the test can show that the press keeps it and leaves N2 enabled.
        QTest::keyClicks(control<QLineEdit>(u"N1"_s), u"2,5"_s);
        // A press in Sensitivity mode puts the panel back into Names mode. It also relabels the
        // heading and the field labels in the new language, checked here on the first and last
        // labels.
        click(u"bbLang"_s);
        QVERIFY(control<QRadioButton>(u"RadioButton1"_s)->isChecked());
        QCOMPARE(shown(u"Label85"_s), u"Имена"_s);
        QCOMPARE(shown(u"Label86"_s), u"Имя 1 "_s);
        QCOMPARE(shown(u"Label97"_s), u"Имя 12 "_s);
        QCOMPARE(control<QLineEdit>(u"N1"_s)->text(), u"2,5"_s);
        QVERIFY(control<QLineEdit>(u"N2"_s)->isEnabled());
        QVERIFY(!control<QLineEdit>(u"N3"_s)->isEnabled());

        // Sensitivity mode again, now with a Russian heading. The next press again returns to
        // Names mode, with the English set's heading, which has no trailing blank.
        control<QRadioButton>(u"RadioButton2"_s)->click();
        QCOMPARE(shown(u"Label85"_s), u"Чувствительность мыши"_s);
        click(u"bbLang"_s);
        QCOMPARE(shown(u"Label85"_s), u"Cycle names"_s);
    }

    void pressInNamesModeRelabelsTheFieldsOnly() {
        // The marker shows that the press rewrites the field labels whatever they held, while N1's
        // typed text and the enabled N2 stay.
        control<QLabel>(u"Label86"_s)->setText(u"marker"_s);
        QTest::keyClicks(control<QLineEdit>(u"N1"_s), u"a"_s);
        click(u"bbLang"_s);
        QCOMPARE(shown(u"Label86"_s), u"Имя 1 "_s);
        click(u"bbLang"_s);
        QCOMPARE(shown(u"Label86"_s), u"Name 1 "_s);
        QCOMPARE(control<QLineEdit>(u"N1"_s)->text(), u"a"_s);
        QVERIFY(control<QLineEdit>(u"N2"_s)->isEnabled());
    }

    void scriptIsTheSameInBothLanguages() {
        // Index 32 is expected to hold SPACE, and keyValue() checks it after the switch.
        control<KeyPicker>(u"ComboJD"_s)->setCurrentIndex(32);
        control<QLineEdit>(u"Edit2"_s)->setText(u"Вася"_s);
        control<QScrollBar>(u"ScrollBar1"_s)->setValue(25);
        auto *script = control<QPlainTextEdit>(u"CompileWnd"_s);
        click(u"bbCompile"_s);
        const QString before = script->toPlainText();
        // Create appends to the area, so the area is emptied before the second Create and the
        // whole text can be compared.
        script->clear();
        // The language switch in between must change neither the script nor the picked key nor the
        // bar's 25 tenths.
        click(u"bbLang"_s);
        click(u"bbCompile"_s);
        QCOMPARE(script->toPlainText(), before);
        QCOMPARE(control<KeyPicker>(u"ComboJD"_s)->keyValue(), u"SPACE"_s);
        QCOMPARE(control<QScrollBar>(u"ScrollBar1"_s)->value(), 25);
    }

    void clearAllResetsEveryPickerFieldAndBox() {
        // The form is set up in Russian and Sensitivity mode, with page 2 shown, text in both
        // areas and the bar at 37. Each of these can then be checked as left alone by Clear all.
        control<QRadioButton>(u"RadioButton2"_s)->click();
        control<QScrollBar>(u"ScrollBar1"_s)->setValue(37);
        control<QPlainTextEdit>(u"CompileWnd"_s)->setPlainText(u"script"_s);
        control<QPlainTextEdit>(u"AliasWnd"_s)->setPlainText(u"aliases"_s);
        click(u"bbLang"_s);
        // The language press returned the panel to Names mode, so Sensitivity mode is chosen
        // again.
        control<QRadioButton>(u"RadioButton2"_s)->click();
        form->pages()->setCurrentIndex(2);
        fillEverything();

        // BitBtn1 is Clear all.
        click(u"BitBtn1"_s);

        const auto pickers = form->findChildren<KeyPicker *>();
        // There are 103 pickers, and each goes back to no entry and no text.
        QCOMPARE(pickers.size(), 103);
        for (KeyPicker *picker : pickers) {
            QCOMPARE(picker->currentIndex(), -1);
            QCOMPARE(picker->currentText(), QString());
        }
        for (const char16_t *name : {u"Edit1", u"Edit2", u"AlName", u"MsgText"})
            QVERIFY(control<QLineEdit>(QString::fromUtf16(name))->text().isEmpty());
        const QList<QLineEdit *> fields = cycleFields();
        for (QLineEdit *field : fields) {
            QVERIFY(field->text().isEmpty());
            // With all twelve fields empty, only N1 stays enabled.
            QCOMPARE(field->isEnabled(), field == fields.first());
        }
        const auto boxes = form->findChildren<QCheckBox *>();
        // There are ten check boxes on the form, and all end unticked.
        QCOMPARE(boxes.size(), 10);
        for (QCheckBox *box : boxes)
            QVERIFY(!box->isChecked());
        // What Clear all leaves alone.
        QCOMPARE(control<QPlainTextEdit>(u"CompileWnd"_s)->toPlainText(), u"script"_s);
        QCOMPARE(control<QPlainTextEdit>(u"AliasWnd"_s)->toPlainText(), u"aliases"_s);
        QVERIFY(control<QRadioButton>(u"RadioButton2"_s)->isChecked());
        // Sensitivity mode and its Russian field label survive Clear all.
        QCOMPARE(shown(u"Label86"_s), u"Сенса 1 "_s);
        QCOMPARE(control<QScrollBar>(u"ScrollBar1"_s)->value(), 37);
        // 37 tenths shows as 3.7 in the default locale, so the bar's label is untouched as well.
        QCOMPARE(shown(u"Label112"_s), QLocale().toString(3.7));
        QVERIFY(testing::isRussian(*form));
        QCOMPARE(shown(u"bbClose"_s), u"Выход"_s);
        QCOMPARE(form->pages()->currentIndex(), 2);
    }

    void clearAllKeepsTextTypedWithoutSelection() {
        auto *picker = control<KeyPicker>(u"ComboForward"_s);
        // "zz" matches no entry, so the picker has text but no current index.
        QTest::keyClicks(picker, u"zz"_s);
        QCOMPARE(picker->currentIndex(), -1);
        click(u"BitBtn1"_s);
        // Clear all leaves text typed without a selected entry, and keyValue() shows that the text
        // still stands for no key.
        QCOMPARE(picker->currentText(), u"zz"_s);
        QCOMPARE(picker->keyValue(), QString());
    }

    void clearAllWithAnEmptiedFirstField() {
        const QList<QLineEdit *> fields = cycleFields();
        QTest::keyClicks(fields[0], u"a"_s);
        QTest::keyClicks(fields[1], u"b"_s);
        fields[0]->clear(); // the player empties N1: N2 keeps its text but is disabled
        QVERIFY(!fields[1]->isEnabled());
        // N3 stays enabled because N2 still holds "b".
        QVERIFY(fields[2]->isEnabled());
        click(u"BitBtn1"_s);
        // Clear all empties N2 even while it is disabled, and the enabling is worked out again
        // from the emptied fields, leaving only N1 enabled.
        QVERIFY(fields[0]->isEnabled());
        QVERIFY(fields[1]->text().isEmpty());
        QVERIFY(!fields[1]->isEnabled());
        QVERIFY(!fields[2]->isEnabled());
    }

    // Columns: the control given focus, the page index shown so that control is on screen, and
    // whether Escape runs Clear all. Only the script and alias areas keep Escape for themselves.
    void escapeRunsClearAllOutsideTheTextAreas_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("clears");
        QTest::newRow("field") << u"Edit2"_s << 1 << true;
        QTest::newRow("closed picker") << u"ComboSlot1"_s << 0 << true;
        QTest::newRow("check box") << u"cbHelp"_s << 2 << true;
        QTest::newRow("message field") << u"MsgText"_s << 7 << true;
        QTest::newRow("script area") << u"CompileWnd"_s << 4 << false;
        QTest::newRow("alias area") << u"AliasWnd"_s << 5 << false;
    }
    void escapeRunsClearAllOutsideTheTextAreas() {
        QFETCH(QString, focus);
        QFETCH(int, tab);
        QFETCH(bool, clears);
        // AlName's text is the sign: Clear all empties it, so it ends empty exactly when Clear all
        // ran.
        auto *name = control<QLineEdit>(u"AlName"_s);
        name->setText(u"buy1"_s);
        auto *script = control<QPlainTextEdit>(u"CompileWnd"_s);
        // The script text must survive in every row: Escape in the area leaves it, and Clear all
        // does not touch it.
        script->setPlainText(u"kept"_s);
        form->pages()->setCurrentIndex(tab);
        QWidget *target = control<QWidget>(focus);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        QCOMPARE(name->text().isEmpty(), clears);
        QCOMPARE(script->toPlainText(), u"kept"_s);
    }
};

// QTEST_MAIN builds the application and runs the private slots as tests, with init before each and
// cleanup after it; a slot's _data twin feeds it rows. The moc include below supplies the
// meta-object code that Q_OBJECT needs.
QTEST_MAIN(TestLanguageClear)
#include "tst_languageclear.moc"
