#include "ui/application.h"
#include "ui/keypicker.h"
#include "ui/mainwindow.h"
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

using namespace quorbind;

class TestLanguageClear : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<ProgramWindows> windows;
    MainWindow *form = nullptr;

    template <typename T> T *control(const QString &name) const {
        return testing::control<T>(form, name);
    }

    // What the player reads on the control.
    QString shown(const QString &name) const {
        QWidget *widget = control<QWidget>(name);
        if (auto *label = qobject_cast<QLabel *>(widget))
            return label->text();
        QString text;
        if (auto *box = qobject_cast<QGroupBox *>(widget))
            text = box->title();
        else
            text = qobject_cast<QAbstractButton *>(widget)->text();
        // Buttons and boxes take caption notation: "&&" is one ampersand, "&x" underlines x.
        return text.replace(u"&&"_qs, u"\x01"_qs).remove(u'&').replace(u'\x01', u'&');
    }

    void click(const QString &name) {
        QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton);
    }

    QList<QLineEdit *> cycleFields() const {
        QList<QLineEdit *> fields;
        for (int n = 1; n <= 12; ++n)
            fields << control<QLineEdit>(u"N"_qs + QString::number(n));
        return fields;
    }

    void fillEverything() {
        for (KeyPicker *picker : form->findChildren<KeyPicker *>())
            picker->setCurrentIndex(1);
        for (const char16_t *name : {u"Edit1", u"Edit2", u"AlName", u"MsgText"})
            control<QLineEdit>(QString::fromUtf16(name))->setText(u"text"_qs);
        for (QLineEdit *field : cycleFields())
            QTest::keyClicks(field, u"v"_qs);
        for (QCheckBox *box : form->findChildren<QCheckBox *>())
            box->setChecked(true);
    }

  private Q_SLOTS:
    void init() {
        windows = testing::openWindows(nullptr);
        form = windows->Form1.get();
    }
    void cleanup() {
        windows.reset();
        form = nullptr;
    }

    void pressesSwitchCaptions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("atStart");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("russian");
        QTest::newRow("right panel close")
            << u"bbClose"_qs << u"Close"_qs << u"Exit"_qs << u"Выход"_qs;
        QTest::newRow("main heading")
            << u"Label1"_qs << u"Main Controls"_qs << u"Main Controls"_qs << u"Главные кнопки"_qs;
        QTest::newRow("jump and duck")
            << u"Label19"_qs << u"Jump & duck "_qs << u"Jump & duck"_qs << u"Прыжок с присядом"_qs;
        QTest::newRow("move backward")
            << u"Label15"_qs << u"Move Backward "_qs << u"Move backward "_qs << u"Идти назад "_qs;
        QTest::newRow("attack") << u"Label69"_qs << u"Attack "_qs << u"Attack"_qs << u"Атака"_qs;
        QTest::newRow("buy buttons box")
            << u"GroupBox1"_qs << u"Buy buttons"_qs << u"Buy buttons  "_qs << u"Кнопки покупки "_qs;
        QTest::newRow("cancel reload") << u"Label72"_qs << u"Cancel reload "_qs
                                       << u"Cancel reload"_qs << u"Отмена перезарядки"_qs;
        QTest::newRow("K&M pistol") << u"Label37"_qs << u"K& M .45 Tactical "_qs
                                    << u"K&M .45 Tactical "_qs << u"Ментовский "_qs;
        QTest::newRow("mission box") << u"cbMission"_qs << u"Mission briefing "_qs
                                     << u"Mission Briefing"_qs << u"Цель миссии"_qs;
        QTest::newRow("second buy heading")
            << u"Label50"_qs << u"Buy weapons"_qs << u"Buy weapons "_qs << u"Покупка оружия "_qs;
        QTest::newRow("carabine") << u"Label52"_qs << u"Maverick M4A1 Carbine "_qs
                                  << u"Maverick M4A1 Carabine "_qs << u"ментовка "_qs;
        QTest::newRow("goggles") << u"Label66"_qs << u"NightVision Goggles "_qs
                                 << u"HightVision Goggles "_qs << u"Очки "_qs;
        QTest::newRow("create") << u"bbCompile"_qs << u"Create"_qs << u"Create"_qs << u"Создать"_qs;
        QTest::newRow("generate bind shares create")
            << u"bbGen"_qs << u"Generate bind"_qs << u"Generate bind"_qs << u"Создать"_qs;
        QTest::newRow("clear field")
            << u"bbErase"_qs << u"Clear field"_qs << u"Clear field"_qs << u"Очистить"_qs;
        QTest::newRow("aliases heading") << u"Label75"_qs << u"Compound aliases "_qs
                                         << u"Compund aliases"_qs << u"Сложные скрипты"_qs;
        QTest::newRow("defusal check box")
            << u"CheckDK"_qs << u"Defusal kit"_qs << u"Defusal Kit"_qs << u"Кусачки"_qs;
        QTest::newRow("cycle heading")
            << u"Label85"_qs << u"Cycle names "_qs << u"Cycle names"_qs << u"Имена"_qs;
        QTest::newRow("next value stays English")
            << u"Label98"_qs << u"Next value"_qs << u"Next value"_qs << u"Next value"_qs;
        QTest::newRow("previous value") << u"Label99"_qs << u"Previous value "_qs
                                        << u"Previous value"_qs << u"Previous value"_qs;
        QTest::newRow("flashlight") << u"Label108"_qs << u"FlashLight on/off"_qs
                                    << u"Flashlight on/off"_qs << u"Фонарик"_qs;
        QTest::newRow("team message")
            << u"CheckTeam"_qs << u"Team message"_qs << u"Team message"_qs << u"Сказать команде"_qs;
        QTest::newRow("insert script")
            << u"bbSay"_qs << u"Insert script"_qs << u"Insert script"_qs << u"Вставить"_qs;
        QTest::newRow("bounded key")
            << u"Label111"_qs << u"Bounded key"_qs << u"Bounded key"_qs << u"Кнопка"_qs;
        // Outside the caption set: never touched.
        QTest::newRow("language button")
            << u"bbLang"_qs << u"Language"_qs << u"Language"_qs << u"Language"_qs;
        QTest::newRow("insert alias")
            << u"bbAlias"_qs << u"Insert alias"_qs << u"Insert alias"_qs << u"Insert alias"_qs;
        QTest::newRow("names box")
            << u"GroupBox11"_qs << u"Names "_qs << u"Names "_qs << u"Names "_qs;
    }
    void pressesSwitchCaptions() {
        QFETCH(QString, name);
        QFETCH(QString, atStart);
        QFETCH(QString, english);
        QFETCH(QString, russian);
        QCOMPARE(shown(name), atStart);
        QVERIFY(!form->language().isRussian());
        click(u"bbLang"_qs);
        QVERIFY(form->language().isRussian());
        QCOMPARE(shown(name), russian);
        click(u"bbLang"_qs);
        QVERIFY(!form->language().isRussian());
        QCOMPARE(shown(name), english);
        click(u"bbLang"_qs);
        QCOMPARE(shown(name), russian);
    }

    void pressInSensitivityModeReturnsToNames() {
        control<QRadioButton>(u"RadioButton2"_qs)->click();
        QCOMPARE(shown(u"Label86"_qs), u"Sens 1 "_qs);
        QTest::keyClicks(control<QLineEdit>(u"N1"_qs), u"2,5"_qs);
        click(u"bbLang"_qs);
        QVERIFY(control<QRadioButton>(u"RadioButton1"_qs)->isChecked());
        QCOMPARE(shown(u"Label85"_qs), u"Имена"_qs);
        QCOMPARE(shown(u"Label86"_qs), u"Name 1 "_qs);
        QCOMPARE(shown(u"Label97"_qs), u"Name 12 "_qs);
        QCOMPARE(control<QLineEdit>(u"N1"_qs)->text(), u"2,5"_qs);
        QVERIFY(control<QLineEdit>(u"N2"_qs)->isEnabled());
        QVERIFY(!control<QLineEdit>(u"N3"_qs)->isEnabled());

        control<QRadioButton>(u"RadioButton2"_qs)->click();
        QCOMPARE(shown(u"Label85"_qs), u"Чувствительность мыши"_qs);
        click(u"bbLang"_qs);
        QCOMPARE(shown(u"Label85"_qs), u"Cycle names"_qs);
    }

    void pressInNamesModeRunsNoModeHandler() {
        control<QLabel>(u"Label86"_qs)->setText(u"marker"_qs);
        click(u"bbLang"_qs);
        QCOMPARE(shown(u"Label86"_qs), u"marker"_qs);
    }

    void scriptIsTheSameInBothLanguages() {
        control<KeyPicker>(u"ComboJD"_qs)->setCurrentIndex(32);
        control<QLineEdit>(u"Edit2"_qs)->setText(u"Вася"_qs);
        control<QScrollBar>(u"ScrollBar1"_qs)->setValue(25);
        auto *script = control<QPlainTextEdit>(u"CompileWnd"_qs);
        click(u"bbCompile"_qs);
        const QString before = script->toPlainText();
        script->clear();
        click(u"bbLang"_qs);
        click(u"bbCompile"_qs);
        QCOMPARE(script->toPlainText(), before);
        QCOMPARE(control<KeyPicker>(u"ComboJD"_qs)->keyValue(), u"SPACE"_qs);
        QCOMPARE(control<QScrollBar>(u"ScrollBar1"_qs)->value(), 25);
    }

    void clearAllResetsEveryPickerFieldAndBox() {
        control<QRadioButton>(u"RadioButton2"_qs)->click();
        control<QScrollBar>(u"ScrollBar1"_qs)->setValue(37);
        control<QPlainTextEdit>(u"CompileWnd"_qs)->setPlainText(u"script"_qs);
        control<QPlainTextEdit>(u"AliasWnd"_qs)->setPlainText(u"aliases"_qs);
        click(u"bbLang"_qs);
        control<QRadioButton>(u"RadioButton2"_qs)->click();
        form->pages()->setCurrentIndex(2);
        fillEverything();

        click(u"BitBtn1"_qs);

        const auto pickers = form->findChildren<KeyPicker *>();
        QCOMPARE(pickers.size(), 78);
        for (KeyPicker *picker : pickers) {
            QCOMPARE(picker->currentIndex(), -1);
            QCOMPARE(picker->currentText(), QString());
        }
        for (const char16_t *name : {u"Edit1", u"Edit2", u"AlName", u"MsgText"})
            QVERIFY(control<QLineEdit>(QString::fromUtf16(name))->text().isEmpty());
        const QList<QLineEdit *> fields = cycleFields();
        for (QLineEdit *field : fields) {
            QVERIFY(field->text().isEmpty());
            QCOMPARE(field->isEnabled(), field == fields.first());
        }
        const auto boxes = form->findChildren<QCheckBox *>();
        QCOMPARE(boxes.size(), 10);
        for (QCheckBox *box : boxes)
            QVERIFY(!box->isChecked());
        // What Clear all leaves alone.
        QCOMPARE(control<QPlainTextEdit>(u"CompileWnd"_qs)->toPlainText(), u"script"_qs);
        QCOMPARE(control<QPlainTextEdit>(u"AliasWnd"_qs)->toPlainText(), u"aliases"_qs);
        QVERIFY(control<QRadioButton>(u"RadioButton2"_qs)->isChecked());
        QCOMPARE(shown(u"Label86"_qs), u"Sens 1 "_qs);
        QCOMPARE(control<QScrollBar>(u"ScrollBar1"_qs)->value(), 37);
        QCOMPARE(shown(u"Label112"_qs), QLocale().toString(3.7));
        QVERIFY(form->language().isRussian());
        QCOMPARE(shown(u"bbClose"_qs), u"Выход"_qs);
        QCOMPARE(form->pages()->currentIndex(), 2);
    }

    void clearAllKeepsTextTypedWithoutSelection() {
        auto *picker = control<KeyPicker>(u"ComboForward"_qs);
        QTest::keyClicks(picker, u"zz"_qs);
        QCOMPARE(picker->currentIndex(), -1);
        click(u"BitBtn1"_qs);
        QCOMPARE(picker->currentText(), u"zz"_qs);
        QCOMPARE(picker->keyValue(), QString());
    }

    void clearAllWithAnEmptiedFirstField() {
        const QList<QLineEdit *> fields = cycleFields();
        QTest::keyClicks(fields[0], u"a"_qs);
        QTest::keyClicks(fields[1], u"b"_qs);
        fields[0]->clear(); // the player empties N1: N2 keeps its text but is disabled
        QVERIFY(!fields[1]->isEnabled());
        QVERIFY(fields[2]->isEnabled());
        click(u"BitBtn1"_qs);
        QVERIFY(fields[0]->isEnabled());
        QVERIFY(fields[1]->text().isEmpty());
        QVERIFY(!fields[1]->isEnabled());
        QVERIFY(!fields[2]->isEnabled());
    }

    void escapeRunsClearAllOutsideTheTextAreas_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("clears");
        QTest::newRow("field") << u"Edit2"_qs << 1 << true;
        QTest::newRow("closed picker") << u"ComboSlot1"_qs << 0 << true;
        QTest::newRow("check box") << u"cbHelp"_qs << 2 << true;
        QTest::newRow("message field") << u"MsgText"_qs << 7 << true;
        QTest::newRow("script area") << u"CompileWnd"_qs << 4 << false;
        QTest::newRow("alias area") << u"AliasWnd"_qs << 5 << false;
    }
    void escapeRunsClearAllOutsideTheTextAreas() {
        QFETCH(QString, focus);
        QFETCH(int, tab);
        QFETCH(bool, clears);
        auto *name = control<QLineEdit>(u"AlName"_qs);
        name->setText(u"buy1"_qs);
        auto *script = control<QPlainTextEdit>(u"CompileWnd"_qs);
        script->setPlainText(u"kept"_qs);
        form->pages()->setCurrentIndex(tab);
        QWidget *target = control<QWidget>(focus);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        QCOMPARE(name->text().isEmpty(), clears);
        QCOMPARE(script->toPlainText(), u"kept"_qs);
    }
};

QTEST_MAIN(TestLanguageClear)
#include "tst_languageclear.moc"
