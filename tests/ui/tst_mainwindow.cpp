#include "builder/configbuilder.h"
#include "model/keynames.h"
#include "model/settings.h"
#include "ui/aboutwindow.h"
#include "ui/application.h"
#include "ui/formcontrols.h"
#include "ui/helpwindow.h"
#include "ui/keypicker.h"
#include "ui/mainwindow.h"
#include "windowtesting.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace quorbind;

class TestMainWindow : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<ProgramWindows> windows;
    MainWindow *form = nullptr;

    template <typename T> T *control(const QString &name) const {
        return testing::control<T>(form, name);
    }

    void showTab(const QString &name) {
        QTabWidget *pages = form->pages();
        pages->setCurrentWidget(control<QWidget>(name));
    }

    // Names of the buttons that a key press clicked.
    QStringList pressKey(QWidget *target, Qt::Key key) {
        QStringList clicked;
        QList<QMetaObject::Connection> connections;
        const auto buttons = form->findChildren<QPushButton *>();
        for (QPushButton *button : buttons) {
            connections << connect(button, &QPushButton::clicked, this,
                                   [&clicked, button] { clicked << button->objectName(); });
        }
        QTest::keyClick(target, key);
        for (const auto &connection : connections)
            disconnect(connection);
        return clicked;
    }

  private Q_SLOTS:
    void init() {
        windows = testing::openWindows(nullptr);
        form = windows->Form1.get();
    }
    void cleanup() {
        windows.reset();
        form = nullptr;
        QLocale::setDefault(QLocale::c());
    }

    void startState() {
        QCOMPARE(form->objectName(), u"Form1"_qs);
        QCOMPARE(form->windowTitle(), u"Quorbind v2.04/1.1.0.8(1.3) by Dalvorenk"_qs);
        QVERIFY(form->isVisible());
        QCOMPARE(form->pages()->currentWidget()->objectName(), u"TabSheet5"_qs);
        QCOMPARE(form->pages()->tabText(form->pages()->currentIndex()), u"Config"_qs);
        QVERIFY(!control<QAction>(u"Save1"_qs)->isEnabled());
        for (const char16_t *name : {u"Open1", u"SaveAs1", u"Exit1", u"Help2", u"About1"})
            QVERIFY(control<QAction>(QString::fromUtf16(name))->isEnabled());
        QVERIFY(form->scriptArea()->toPlainText().isEmpty());
        QVERIFY(!form->language().isRussian());
        QCOMPARE(form->sensitivityValue(), 0.0);
        QCOMPARE(control<QScrollBar>(u"ScrollBar1"_qs)->value(), 0);
        QCOMPARE(control<QLabel>(u"Label112"_qs)->text(), QString());
        QVERIFY(control<QRadioButton>(u"RadioButton1"_qs)->isChecked());
        QVERIFY(!control<QRadioButton>(u"RadioButton2"_qs)->isChecked());
        QVERIFY(!control<QLineEdit>(u"Edit1"_qs)->isVisibleTo(form));
        QVERIFY(windows->Form3->isHidden());
        QVERIFY(windows->AboutBox->isHidden());
    }

    void windowHasFixedSize() {
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QCOMPARE(form->centralWidget()->size(), QSize(792, 554));
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(form->pages()->size(), QSize(697, 457));
    }

    void tabsInOrder() {
        const QStringList captions = {u"Main Controls"_qs, u"General Controls"_qs, u"Weapons"_qs,
                                      u"Weapons"_qs,       u"Config"_qs,           u"aliases"_qs,
                                      u"Cycle aliases"_qs, u"Chat && other"_qs};
        QTabWidget *pages = form->pages();
        QCOMPARE(pages->count(), captions.size());
        for (int i = 0; i < pages->count(); ++i) {
            QCOMPARE(pages->widget(i)->objectName(), u"TabSheet"_qs + QString::number(i + 1));
            QCOMPARE(pages->tabText(i), captions[i]);
        }
    }

    void everyPickerStartsEmpty() {
        const auto pickers = form->findChildren<KeyPicker *>();
        QCOMPARE(pickers.size(), 78);
        for (const Action action : allActions()) {
            KeyPicker *picker = control<KeyPicker>(actionControlNames(action).picker.toString());
            QCOMPARE(picker->count(), 96);
            QCOMPARE(picker->itemText(66), u"\\"_qs);
        }
        const QList<std::pair<QString, int>> options = {
            {u"ComboPW"_qs, 12}, {u"ComboSW"_qs, 5},    {u"ComboPC"_qs, 7},
            {u"ComboSC"_qs, 7},  {u"ComboArmor"_qs, 2}, {u"ComboFlash"_qs, 2}};
        for (const auto &[name, entries] : options)
            QCOMPARE(control<KeyPicker>(name)->count(), entries);
        for (KeyPicker *picker : pickers) {
            QCOMPARE(picker->currentIndex(), -1);
            QCOMPARE(picker->currentText(), QString());
            QCOMPARE(picker->maxVisibleItems(), 8);
        }
    }

    void cycleFieldsStartWithOnlyTheFirstEnabled() {
        for (int i = 1; i <= 12; ++i) {
            auto *field = control<QLineEdit>(u"N"_qs + QString::number(i));
            QCOMPARE(field->isEnabled(), i == 1);
            QVERIFY(field->text().isEmpty());
        }
    }

    void everyLabelExistsOnce() {
        for (int i = 1; i <= 112; ++i) {
            const QString name = u"Label"_qs + QString::number(i);
            QCOMPARE(form->findChildren<QLabel *>(name).size(), 1);
        }
    }

    void captionsAsLoaded_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("heading") << u"Label1"_qs << u"Main Controls"_qs;
        QTest::newRow("trailing blank") << u"Label15"_qs << u"Move Backward "_qs;
        QTest::newRow("ampersand in label") << u"Label19"_qs << u"Jump & duck "_qs;
        QTest::newRow("blank after ampersand") << u"Label37"_qs << u"K& M .45 Tactical "_qs;
        QTest::newRow("ampersand between words") << u"Label63"_qs << u"Kevlar Vest&Helmet "_qs;
        QTest::newRow("two-line label, upper") << u"Label29"_qs << u"Rifle - pistol"_qs;
        QTest::newRow("two-line label, lower") << u"Label30"_qs << u"switch"_qs;
        QTest::newRow("second label") << u"Label58"_qs << u"Krieg 550 Commando "_qs;
        QTest::newRow("sensitivity") << u"Label34"_qs << u"Sensitivity "_qs;
        QTest::newRow("cycle heading") << u"Label85"_qs << u"Cycle names "_qs;
        QTest::newRow("field label") << u"Label97"_qs << u"Name 12 "_qs;
        QTest::newRow("previous value") << u"Label99"_qs << u"Previous value "_qs;
        QTest::newRow("message") << u"Label110"_qs << u"Message text:"_qs;
        QTest::newRow("version") << u"Label73"_qs << u"v2.04"_qs;
        QTest::newRow("header") << u"Label84"_qs << u"Quorbind for "_qs;
        QTest::newRow("flashlight") << u"Label108"_qs << u"FlashLight on/off"_qs;
    }
    void captionsAsLoaded() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(control<QLabel>(name)->text(), shown);
    }

    void buttonAndBoxCaptions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("close kind") << u"bbClose"_qs << u"&Close"_qs;
        QTest::newRow("language") << u"bbLang"_qs << u"Language"_qs;
        QTest::newRow("clear all") << u"BitBtn1"_qs << u"Clear all"_qs;
        QTest::newRow("about") << u"Button1"_qs << u"About"_qs;
        QTest::newRow("create") << u"bbCompile"_qs << u"Create"_qs;
        QTest::newRow("generate bind") << u"bbGen"_qs << u"Generate bind"_qs;
        QTest::newRow("generate") << u"bbNames"_qs << u"Generate"_qs;
        QTest::newRow("check box") << u"cbMission"_qs << u"Mission briefing "_qs;
        QTest::newRow("defusal kit") << u"CheckDK"_qs << u"Defusal kit"_qs;
        QTest::newRow("radio") << u"RadioButton1"_qs << u"Names "_qs;
    }
    void buttonAndBoxCaptions() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QCOMPARE(control<QAbstractButton>(name)->text(), caption);
    }

    void groupBoxTitles() {
        QCOMPARE(control<QGroupBox>(u"GroupBox1"_qs)->title(), u"Buy buttons"_qs);
        QCOMPARE(control<QGroupBox>(u"GroupBox4"_qs)->title(), u"Pistols "_qs);
        QCOMPARE(control<QGroupBox>(u"GroupBox11"_qs)->title(), u"Names "_qs);
        QCOMPARE(control<QGroupBox>(u"GroupBox13"_qs)->title(), u"Other"_qs);
    }

    void buttonsCarryTheirKindsGlyph() {
        for (const char16_t *name : {u"bbClose", u"BitBtn1", u"bbCompile", u"bbClear", u"bbAlias",
                                     u"bbGen", u"bbErase", u"bbNames", u"bbSay"})
            QVERIFY2(!control<QPushButton>(QString::fromUtf16(name))->icon().isNull(),
                     qPrintable(QString::fromUtf16(name)));
        QVERIFY(control<QPushButton>(u"bbLang"_qs)->icon().isNull());
    }

    void sensitivityLabelFollowsTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");
        QTest::newRow("comma") << u"de_DE"_qs << 25 << u"2,5"_qs << 2.5;
        QTest::newRow("point") << u"en_US"_qs << 25 << u"2.5"_qs << 2.5;
        QTest::newRow("whole, comma") << u"ru_RU"_qs << 30 << u"3"_qs << 3.0;
        QTest::newRow("whole, point") << u"en_US"_qs << 300 << u"30"_qs << 30.0;
        QTest::newRow("one tenth") << u"en_US"_qs << 1 << u"0.1"_qs << 0.1;
        QTest::newRow("three tenths") << u"de_DE"_qs << 3 << u"0,3"_qs << 0.3;
        QTest::newRow("back to nought") << u"en_US"_qs << 0 << u"0"_qs << 0.0;
    }
    void sensitivityLabelFollowsTheLocale() {
        QFETCH(QString, locale);
        QFETCH(int, position);
        QFETCH(QString, shown);
        QFETCH(double, value);
        QLocale::setDefault(QLocale(locale));
        auto *scrollBar = control<QScrollBar>(u"ScrollBar1"_qs);
        scrollBar->setValue(position == 0 ? 7 : 0);
        scrollBar->setValue(position);
        QCOMPARE(control<QLabel>(u"Label112"_qs)->text(), shown);
        QCOMPARE(form->sensitivityValue(), value);
    }

    void scrollBarStepsByOne() {
        showTab(u"TabSheet2"_qs);
        auto *scrollBar = control<QScrollBar>(u"ScrollBar1"_qs);
        QCOMPARE(scrollBar->minimum(), 0);
        QCOMPARE(scrollBar->maximum(), 300);
        scrollBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(scrollBar->value(), 1);
        scrollBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(scrollBar->value(), 2);
        QCOMPARE(control<QLabel>(u"Label112"_qs)->text(), u"0.2"_qs);
    }

    void createAppendsTheBuildersScript() {
        showTab(u"TabSheet1"_qs);
        QTest::keyClicks(control<KeyPicker>(u"ComboSlot1"_qs), u"1"_qs);
        QTest::keyClicks(control<KeyPicker>(u"ComboForward"_qs), u"w"_qs);
        QTest::keyClicks(control<KeyPicker>(u"ComboAt"_qs), u"mouse1"_qs);
        // Typed text that selects nothing is no setting.
        QTest::keyClicks(control<KeyPicker>(u"ComboJump"_qs), u"zz"_qs);
        control<KeyPicker>(u"ComboP13"_qs)->setCurrentIndex(66);
        control<KeyPicker>(u"ComboHE"_qs)->setCurrentIndex(22);
        control<KeyPicker>(u"ComboMsgKey"_qs)->setCurrentIndex(5);
        control<QCheckBox>(u"cbHelp"_qs)->setChecked(true);
        control<QCheckBox>(u"cbCross"_qs)->setChecked(true);
        control<QCheckBox>(u"CheckHE"_qs)->setChecked(true);
        control<QScrollBar>(u"ScrollBar1"_qs)->setValue(25);
        control<QLineEdit>(u"Edit2"_qs)->setText(u" Игрок "_qs);

        Settings expected;
        expected.keys = {{Action::Slot1, u"1"_qs},        {Action::Forward, u"w"_qs},
                         {Action::Attack, u"MOUSE1"_qs},  {Action::BuyNightHawk, u"\\"_qs},
                         {Action::BuyHeGrenade, u"`"_qs}, {Action::ChatMessageKey, u"6"_qs}};
        expected.ticked = {InfoOption::AutoHelp, InfoOption::ObserverCrosshair};
        expected.sensitivityTenths = 25;
        expected.playerName = u" Игрок "_qs;
        const QStringList lines = buildConfig(expected);

        form->scriptArea()->setPlainText(u"// mine"_qs);
        showTab(u"TabSheet5"_qs);
        QTest::mouseClick(control<QPushButton>(u"bbCompile"_qs), Qt::LeftButton);
        QCOMPARE(form->scriptArea()->toPlainText(), u"// mine\n"_qs + lines.join(u'\n') + u'\n');
        QCOMPARE(QApplication::focusWidget(), form->scriptArea());
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        // A second press appends the same script again after the first.
        QTest::mouseClick(control<QPushButton>(u"bbCompile"_qs), Qt::LeftButton);
        QCOMPARE(form->scriptArea()->toPlainText(),
                 u"// mine\n"_qs + lines.join(u'\n') + u'\n' + lines.join(u'\n') + u'\n');
    }

    void createWithNothingSetWritesTheBareScript() {
        QTest::mouseClick(control<QPushButton>(u"bbCompile"_qs), Qt::LeftButton);
        QCOMPARE(form->scriptArea()->toPlainText(), buildConfig(Settings{}).join(u'\n') + u'\n');
    }

    void clearEmptiesTheScript() {
        form->scriptArea()->setPlainText(u"bind w +forward"_qs);
        QTest::mouseClick(control<QPushButton>(u"bbClear"_qs), Qt::LeftButton);
        QVERIFY(form->scriptArea()->toPlainText().isEmpty());
    }

    void enterAndEscape_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("clicked");
        const int enter = Qt::Key_Return;
        const int esc = Qt::Key_Escape;
        QTest::newRow("Config, tab strip, Enter")
            << u"TabSheet5"_qs << u"tabs"_qs << enter << u"bbCompile"_qs;
        QTest::newRow("Config, keypad Enter")
            << u"TabSheet5"_qs << u"tabs"_qs << int(Qt::Key_Enter) << u"bbCompile"_qs;
        QTest::newRow("Config, tab strip, Esc")
            << u"TabSheet5"_qs << u"tabs"_qs << esc << u"BitBtn1"_qs;
        QTest::newRow("Config, text area, Enter")
            << u"TabSheet5"_qs << u"CompileWnd"_qs << enter << QString();
        QTest::newRow("Config, text area, Esc")
            << u"TabSheet5"_qs << u"CompileWnd"_qs << esc << QString();
        QTest::newRow("Config, focused button, Enter")
            << u"TabSheet5"_qs << u"bbClear"_qs << enter << u"bbClear"_qs;
        QTest::newRow("Config, focused button, Esc")
            << u"TabSheet5"_qs << u"bbCompile"_qs << esc << u"BitBtn1"_qs;
        QTest::newRow("aliases, alias name, Enter")
            << u"TabSheet6"_qs << u"AlName"_qs << enter << u"bbGen"_qs;
        QTest::newRow("aliases, option picker, Enter")
            << u"TabSheet6"_qs << u"ComboPW"_qs << enter << u"bbGen"_qs;
        QTest::newRow("aliases, scratch area, Esc")
            << u"TabSheet6"_qs << u"AliasWnd"_qs << esc << QString();
        QTest::newRow("aliases, focused abort button, Enter")
            << u"TabSheet6"_qs << u"bbErase"_qs << enter << u"bbErase"_qs;
        QTest::newRow("chat, message, Enter")
            << u"TabSheet8"_qs << u"MsgText"_qs << enter << u"bbSay"_qs;
        QTest::newRow("chat, check box, Enter")
            << u"TabSheet8"_qs << u"CheckTeam"_qs << enter << u"bbSay"_qs;
        QTest::newRow("main, picker, Enter")
            << u"TabSheet1"_qs << u"ComboSlot1"_qs << enter << QString();
        QTest::newRow("main, picker, Esc")
            << u"TabSheet1"_qs << u"ComboSlot1"_qs << esc << u"BitBtn1"_qs;
        QTest::newRow("general, name, Esc")
            << u"TabSheet2"_qs << u"Edit2"_qs << esc << u"BitBtn1"_qs;
        QTest::newRow("general, scroll bar, Enter")
            << u"TabSheet2"_qs << u"ScrollBar1"_qs << enter << QString();
        QTest::newRow("weapons, check box, Esc")
            << u"TabSheet3"_qs << u"cbHelp"_qs << esc << u"BitBtn1"_qs;
        QTest::newRow("cycle, field, Enter") << u"TabSheet7"_qs << u"N1"_qs << enter << QString();
        QTest::newRow("cycle, radio button, Esc")
            << u"TabSheet7"_qs << u"RadioButton1"_qs << esc << u"BitBtn1"_qs;
        QTest::newRow("panel, About button, Enter")
            << u"TabSheet1"_qs << u"Button1"_qs << enter << u"Button1"_qs;
    }
    void enterAndEscape() {
        QFETCH(QString, tab);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QString, clicked);
        showTab(tab);
        QWidget *target = focus == u"tabs"_qs ? form->pages()->tabBar() : control<QWidget>(focus);
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
        const QStringList pressed = pressKey(target, Qt::Key(key));
        QCOMPARE(pressed, clicked.isEmpty() ? QStringList() : QStringList{clicked});
    }

    void enterInTheScriptStartsANewLine() {
        QPlainTextEdit *area = form->scriptArea();
        area->setPlainText(u"ab"_qs);
        area->setFocus();
        area->moveCursor(QTextCursor::End);
        QTest::keyClick(area, Qt::Key_Return);
        QCOMPARE(area->toPlainText(), u"ab\n"_qs);
    }

    void anOpenListTakesEnterAndEsc_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("Enter chooses the entry") << int(Qt::Key_Return) << true;
        QTest::newRow("Esc only closes the list") << int(Qt::Key_Escape) << false;
    }
    void anOpenListTakesEnterAndEsc() {
        QFETCH(int, key);
        QFETCH(bool, chosen);
        showTab(u"TabSheet6"_qs);
        auto *picker = control<KeyPicker>(u"ComboPW"_qs);
        picker->setFocus();
        picker->showPopup();
        QVERIFY(QApplication::activePopupWidget());
        QTest::keyClick(picker->view(), Qt::Key_Down);
        const QStringList pressed = pressKey(picker->view(), Qt::Key(key));
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(picker->currentIndex() >= 0, chosen);
        QCOMPARE(pressed, QStringList());
    }

    void exitAndCloseEndTheWindow_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("File, Exit") << true;
        QTest::newRow("Close button") << false;
    }
    void exitAndCloseEndTheWindow() {
        QFETCH(bool, fromMenu);
        form->scriptArea()->setPlainText(u"unsaved"_qs);
        if (fromMenu)
            control<QAction>(u"Exit1"_qs)->trigger();
        else
            QTest::mouseClick(control<QPushButton>(u"bbClose"_qs), Qt::LeftButton);
        QVERIFY(!form->isVisible());
    }

    void secondaryWindowsDoNotKeepTheProgramRunning() {
        QVERIFY(form->testAttribute(Qt::WA_QuitOnClose));
        QVERIFY(!windows->Form3->testAttribute(Qt::WA_QuitOnClose));
        QVERIFY(!windows->AboutBox->testAttribute(Qt::WA_QuitOnClose));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
